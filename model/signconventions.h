#pragma once
// The sign conventions of the loads and results, in the words the windows, the report and the
// CSV file state them where their numbers are read. The result dialogs' templates carry the same
// lines (their tests hold them to these). Each was checked against the engine: the cap's loads
// and displacements are about the global origin (y up); a pile's head values are the cap's
// actions on the head in the pile's axes; along a pile the lateral solver's moment is EI times
// the curvature of the displacement (plane UV: Mx of Uz, plane UW: Mz of Ux), its shear the
// force on the part below, its soil reaction the spring's force on the pile. At a head Qx, Qz
// and Mz equal the head's Fx, Fz and Mz, while Mx is the head's Mx with the sign turned.
#include <string_view>

namespace signs {

// The cap's actions (the load totals) and its displacements.
inline constexpr std::string_view PileCap =
    "Pile cap: global axes X, Y (up) and Z at the origin; forces and displacements positive along the axes, "
    "moments and rotations right-handed about them.";

// The cap's displacement at each point of its plan.
inline constexpr std::string_view CapPoints =
    "Displacements of the cap's points in the global axes X, Y (up) and Z, positive along the axes.";

// Each pile head's displacements and the cap's actions on it. Mx alone reads against the tables
// along the piles: both lines say so, where the engineer meets the two numbers. No comma: the
// line heads the CSV file of the pile tops as a comment of one field.
inline constexpr std::string_view PileTop =
    "Pile top: each head's displacements and the cap's actions on it in the pile's local axes (y down the pile: "
    "Fy positive in compression); moments and rotations right-handed about the axes. Mx is the cap's moment on the "
    "head: the tables along the piles show the pile's internal moment there with the opposite sign.";

// The results along the piles: displacements and the internal forces of each pile as a beam.
inline constexpr std::string_view AlongPile =
    "Along each pile in its local axes (y down from the head): U, Q (on the pile below) and SR (soil on pile) "
    "positive along +x and +z; +Mx stretches the -z face, +Mz the -x face; Fy positive in compression. At the head "
    "Mx is the pile's internal moment: Pile Top Results show the cap's moment on the head, with the opposite sign.";

// One quantity along the piles in the words of the line above, for a picture that shows that
// quantity alone: the results plot above its values and the 3D view's caption.
namespace along {
inline constexpr std::string_view Ux = "Ux: displacement along the pile's local +x";
inline constexpr std::string_view Uz = "Uz: displacement along the pile's local +z";
inline constexpr std::string_view Uxz = "Uxz: the resultant of Ux and Uz, never negative";
inline constexpr std::string_view Mx = "Mx: a positive moment stretches the pile's -z face";
inline constexpr std::string_view Mz = "Mz: a positive moment stretches the pile's -x face";
inline constexpr std::string_view Mxz = "Mxz: the resultant of Mx and Mz, never negative";
inline constexpr std::string_view Qx = "Qx: force on the pile below, along its local +x";
inline constexpr std::string_view Qz = "Qz: force on the pile below, along its local +z";
inline constexpr std::string_view Qxz = "Qxz: the resultant of Qx and Qz, never negative";
inline constexpr std::string_view SRx = "SRx: the soil's force on the pile, along its local +x";
inline constexpr std::string_view SRz = "SRz: the soil's force on the pile, along its local +z";
inline constexpr std::string_view SRxz = "SRxz: the resultant of SRx and SRz, never negative";
inline constexpr std::string_view Fy = "Fy: axial force, positive in compression";
}  // namespace along

// The curves of each pile head (settlement and uplift against compression and tension, rotation
// against torque): the engine makes them as magnitudes and reads them at the size of the head's
// movement, the tension curve for an uplift. Short: the line runs across the top of a plot.
inline constexpr std::string_view HeadCurves =
    "Pile-head curves in magnitudes: all positive, whichever way the head moves or turns.";

// The p-y curves of a pile's nodes: magnitudes; along the pile the soil reaction SR has the sign
// against the displacement U.
inline constexpr std::string_view PyCurves =
    "P-y curves in magnitudes: p and y both positive; the soil's p acts against y.";

// The load cases on the cap.
inline constexpr std::string_view Loads =
    "Loads in global axes: Fx, Fy and Fz positive along X, Y (up) and Z, so that a load pressing the cap down is "
    "a negative Fy; Mx, My and Mz right-handed about X, Y and Z.";

}  // namespace signs

#pragma once
// The ranges of the pile and section values: those the fields of the pile dialogs ("Define Pile
// Length and Position", "Pile Layout Input", the layout table and wizard, "Pile to Cap
// Connection") and of "Define Section" take, one range per value with the field's label and unit.
// The dialogs set them on their fields (input/pilefieldranges), and the check before a run holds
// every stored pile and section to them, so that a project file cannot start a run the dialogs
// would never have let through.
#include <string>
#include <string_view>

struct PileValueRange {
    const char* label;  // the field's label
    const char* unit;   // the unit shown beside it
    double low, high;   // both allowed
};

// The piles.
inline constexpr PileValueRange PILEXRANGE{"X Position", "(m)", -999.0, 999.0};
inline constexpr PileValueRange PILEZRANGE{"Z Position", "(m)", -999.0, 999.0};
inline constexpr PileValueRange PILELENGTHRANGE{"Pile Length, L", "(m)", 0.5, 200.0};
inline constexpr PileValueRange PILEXBATTERRANGE{"Batter in XY Plane, Xb", "(-)", -1.0, 1.0};
inline constexpr PileValueRange PILEZBATTERRANGE{"Batter in ZY Plane, Zb", "(-)", -1.0, 1.0};
inline constexpr PileValueRange PILETOPLEVELRANGE{"Pile Top Level", "(m)", -9999.0, 9999.0};
inline constexpr PileValueRange HEADSPRINGRANGE{"Rot Spring", "(kN.m/rad)", 0.1, 1.79E+308};

// The sections: the four dimension rows (their labels are the shape's, model/sectionshapes.h),
// the properties a user-defined section is given, and the modulus.
inline constexpr PileValueRange SECTIONDIMENSIONRANGES[4] = {
    {"", "(m)", 0.01, 5.0}, {"", "(m)", 0.01, 5.0}, {"", "(m)", 0.005, 10.0}, {"", "(m)", 0.005, 10.0}};
// The widths in x and z a section is analysed with follow from its first or second dimension row
// (model/sectionshapes.h), and keep their range.
inline constexpr PileValueRange SECTIONWIDTHRANGES[2] = {
    {"Width in x", "(m)", SECTIONDIMENSIONRANGES[0].low, SECTIONDIMENSIONRANGES[0].high},
    {"Width in z", "(m)", SECTIONDIMENSIONRANGES[1].low, SECTIONDIMENSIONRANGES[1].high}};
inline constexpr PileValueRange PERIMETERRANGE{"Perimeter, Ls", "(m)", 1.0E-10, 40.0};
inline constexpr PileValueRange AREARANGE{"Section Area, Ab", "(m^2)", 1.0E-10, 100.0};
inline constexpr PileValueRange IXXRANGE{"Moment of Inertia, Ixx", "(m^4)", 5.0E-10, 1000.0};
inline constexpr PileValueRange IZZRANGE{"Moment of Inertia, Izz", "(m^4)", 5.0E-10, 1000.0};
inline constexpr PileValueRange MODULUSRANGE{"Young's Modulus, E", "(kPa)", 100.0, 9.0E+08};

bool withinRange(const PileValueRange& r, double value);

// "Pile 3, Pile Length, L (m): 300. Enter a number from 0.5 to 200.": the pile or section, the
// field (`label` given for a dimension row, whose label is its shape's), what it holds and what
// the field would take.
std::string outOfRangeText(const PileValueRange& r, std::string_view where, double value,
                           std::string_view label = {});

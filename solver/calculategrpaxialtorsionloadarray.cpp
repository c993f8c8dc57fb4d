/*
 * Fills the group's head-curve tables, giving each pile a load-settlement curve in tension, one in
 * compression and a torque-twist curve. The axial curves come first, through temporary arrays, and
 * the torque curve is then summed from node torques twist by twist. A pile that fails is left with
 * zero rows and the loop moves on, while the outcome keeps the first failure. The tables are
 * cleared at the start, so nothing from an earlier pass survives.
 */
#include "solver/calculategrpaxialtorsionloadarray.h"

#include <initializer_list>

#include "soil/calculatepiletorsion.h"
#include "soil/engineprogress.h"
#include "solver/pileaxlsolvergrp.h"

namespace {

constexpr double TWISTMAX = 0.2;  // rad, the last point of every torque-twist curve

}  // namespace

HeadCurveOutcome CALCULATEGRPAXIALTORSIONLOADARRAY(GroupWorkArrays& run) {
    for (auto* a : {&run.MODE3DISPC, &run.MODE3FORCEC, &run.MODE3DISPT, &run.MODE3FORCET,
                    &run.MODE4TWIST, &run.MODE4TORQUE})
        a->fill(0.0);

    HeadCurveOutcome outcome;
    const int n = run.POINTS;
    // Two points are the least that span a curve, and the twist spacing below divides by n - 1;
    // the upper bound is the size of the temporary arrays.
    if (n < 2 || n > HEADCURVEPOINTS) {
        outcome.pile = run.PN > 0 ? 1 : 0;
        outcome.message = "A pile-head curve needs 2 to " + std::to_string(HEADCURVEPOINTS) + " points";
        return outcome;
    }
    // Later failures do not replace the first one, so the message names the lowest-numbered pile
    // that failed.
    auto fail = [&](int pile, const std::string& why) {
        if (outcome.ok()) {
            outcome.pile = pile;
            outcome.message = "Pile " + std::to_string(pile) + ": " + why;
        }
    };

    // The layer data are shared: every pile is evaluated in the same soil profile.
    const int* LAYERTYPE = run.LT.at(1);
    const int* WATERTABLE = run.LW.at(1);
    const double* LAYERTHK = run.LTHK.at(1);
    const double* PYPARA = run.SOILPROP.column(1);
    const double tension = 1.0, compression = -1.0;

    vl::Array1<double, HEADCURVEPOINTS> TMODE3DISPT, TMODE3FORCET, TMODE3DISPC, TMODE3FORCEC;
    vl::Array1<double, MAXNODES> TORQUE;

    for (int I = 1; I <= run.PN; ++I) {
        DISPLAYSTEPINFOGRP(I, 0, 0, 0.0, 0.0);

        const int s = run.PTG(I);
        // The section number indexes the section arrays just below, so it is checked before any of
        // them is read.
        if (s < 1 || s > run.PS || s > MAXSECTIONS) {
            fail(I, "its section " + std::to_string(s) + " is not defined");
            continue;
        }
        const int installation = run.PTS(s), shape = run.STS(s);
        const double L = run.PLG(I), D = run.PDXS(s), E = run.PES(s);

        AxialStatus status = PILEAXLSOLVERGRP(run.NE, run.NSTEP, n, installation, L, D, E, run.P1S(s),
                                              run.P2S(s), run.P3S(s), run.P4S(s), run.PLN, LAYERTYPE, shape,
                                              WATERTABLE, LAYERTHK, PYPARA, tension, TMODE3FORCET.at(1),
                                              TMODE3DISPT.at(1));
        if (status == AxialStatus::Ok)
            status = PILEAXLSOLVERGRP(run.NE, run.NSTEP, n, installation, L, D, E, run.P1S(s), run.P2S(s),
                                      run.P3S(s), run.P4S(s), run.PLN, LAYERTYPE, shape, WATERTABLE,
                                      LAYERTHK, PYPARA, compression, TMODE3FORCEC.at(1), TMODE3DISPC.at(1));
        // Nothing of this pile has been stored yet, so its rows keep the zeros of the initial
        // fill, even if the tension curve succeeded.
        if (status != AxialStatus::Ok) {
            fail(I, axialStatusText(status));
            continue;
        }
        for (int J = 1; J <= n; ++J) {
            run.MODE3DISPT(I, J) = TMODE3DISPT(J);
            run.MODE3FORCET(I, J) = TMODE3FORCET(J);
            run.MODE3DISPC(I, J) = TMODE3DISPC(J);
            run.MODE3FORCEC(I, J) = TMODE3FORCEC(J);
        }

        // Torque-twist curve: the pile's torque at a twist is the sum of its node torques.
        for (int J = 1; J <= n; ++J) {
            // Twists are evenly spaced from zero: with 11 points the step is 0.02 rad, so point 6
            // is at 0.1 and point 11 at 0.2.
            const double twist = ((J - 1) * TWISTMAX) / (n - 1);
            status = CALCULATEPILETORSION(run.NE, D, L, installation, shape, run.PLN, LAYERTYPE, WATERTABLE,
                                          LAYERTHK, PYPARA, twist, TORQUE.at(1));
            if (status != AxialStatus::Ok) break;
            double torque = 0.0;
            for (int node = 1; node <= run.NE + 1; ++node) torque += TORQUE(node);
            run.MODE4TWIST(I, J) = twist;
            run.MODE4TORQUE(I, J) = torque;
        }
        if (status != AxialStatus::Ok) {
            // The axial curves and perhaps some torque points are already stored, so all six rows
            // are cleared; a pile has either all its curves or none.
            for (auto* a : {&run.MODE3DISPC, &run.MODE3FORCEC, &run.MODE3DISPT, &run.MODE3FORCET,
                            &run.MODE4TWIST, &run.MODE4TORQUE})
                for (int J = 1; J <= n; ++J) (*a)(I, J) = 0.0;
            fail(I, axialStatusText(status));
        }
    }
    return outcome;
}

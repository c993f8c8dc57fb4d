/*
 * Makes the axial and torsional head curves that the group solution later reads off. Piles are
 * first grouped by section and length, then the first of each group is computed on the thread pool
 * into its own table rows, and finally those rows are copied to the piles like it. The order
 * matters, since a copy needs its source row complete. Failures are kept per pile, so one bad pile
 * does not stop the others.
 */
#include "solver/group/calculategrpaxialtorsionloadarray.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "soil/calculatepiletorsion.h"
#include "soil/engineprogress.h"
#include "soil/pileaxlsolvergrp.h"
#include "toolkit/base/threadpool.h"

namespace {

constexpr double TWISTMAX = 0.2;  // rad, the last point of every torque-twist curve

}  // namespace

HeadCurveOutcome pileAxialTorsionCurves(const GroupWorkArrays& run, int I, int NE, int n, PileCurveTable& MODE3DISPC,
                                        PileCurveTable& MODE3FORCEC, PileCurveTable& MODE3DISPT,
                                        PileCurveTable& MODE3FORCET, PileCurveTable& MODE4TWIST,
                                        PileCurveTable& MODE4TORQUE) {
    HeadCurveOutcome outcome;
    // Clears all six curves of the pile, including axial ones already stored when the torsion part
    // fails, so a failed pile never keeps half a set.
    auto fail = [&](const std::string& why) {
        for (auto* a : {&MODE3DISPC, &MODE3FORCEC, &MODE3DISPT, &MODE3FORCET, &MODE4TWIST, &MODE4TORQUE})
            for (int J = 1; J <= n; ++J) (*a)(I, J) = 0.0;
        outcome.pile = I;
        outcome.message = "Pile " + std::to_string(I) + ": " + why;
        return outcome;
    };

    const int s = run.PTG(I);
    // This must come before any read by section, because s indexes the section arrays just below.
    if (s < 1 || s > run.PS || s > MAXSECTIONS) return fail("its section " + std::to_string(s) + " is not defined");
    const int installation = run.PTS(s), shape = run.STS(s);
    const double L = run.PLG(I), D = run.PDXS(s), E = run.PES(s);
    const int* LAYERTYPE = run.LT.at(1);
    const int* WATERTABLE = run.LW.at(1);
    const double* LAYERTHK = run.LTHK.at(1);
    const double* PYPARA = run.SOILPROP.column(1);
    const double tension = 1.0, compression = -1.0;

    // The solver fills these one-pile arrays, and the tables receive them once both directions
    // have succeeded.
    vl::Array1<double, HEADCURVEPOINTS> TMODE3DISPT, TMODE3FORCET, TMODE3DISPC, TMODE3FORCEC;
    vl::Array1<double, MAXNODES> TORQUE;
    AxialStatus status = PILEAXLSOLVERGRP(NE, run.NSTEP, n, installation, L, D, E, run.P1S(s), run.P2S(s),
                                          run.P3S(s), run.P4S(s), run.PLN, LAYERTYPE, shape, WATERTABLE, LAYERTHK,
                                          PYPARA, tension, TMODE3FORCET.at(1), TMODE3DISPT.at(1));
    // Compression is tried after tension has succeeded, so status keeps the first failure for the
    // message.
    if (status == AxialStatus::Ok)
        status = PILEAXLSOLVERGRP(NE, run.NSTEP, n, installation, L, D, E, run.P1S(s), run.P2S(s), run.P3S(s),
                                  run.P4S(s), run.PLN, LAYERTYPE, shape, WATERTABLE, LAYERTHK, PYPARA, compression,
                                  TMODE3FORCEC.at(1), TMODE3DISPC.at(1));
    if (status != AxialStatus::Ok) return fail(axialStatusText(status));
    for (int J = 1; J <= n; ++J) {
        MODE3DISPT(I, J) = TMODE3DISPT(J);
        MODE3FORCET(I, J) = TMODE3FORCET(J);
        MODE3DISPC(I, J) = TMODE3DISPC(J);
        MODE3FORCEC(I, J) = TMODE3FORCEC(J);
    }

    // Torque-twist curve: the pile's torque at a twist is the sum of its node torques.
    for (int J = 1; J <= n; ++J) {
        // With n = 21 the step is 0.01 rad: J = 1 gives 0, J = 11 gives 0.1 and J = 21 gives 0.2.
        // A single point would divide by zero.
        const double twist = ((J - 1) * TWISTMAX) / (n - 1);
        status = CALCULATEPILETORSION(NE, D, L, installation, shape, run.PLN, LAYERTYPE, WATERTABLE, LAYERTHK,
                                      PYPARA, twist, TORQUE.at(1));
        if (status != AxialStatus::Ok) return fail(axialStatusText(status));
        double torque = 0.0;
        for (int node = 1; node <= NE + 1; ++node) torque += TORQUE(node);
        MODE4TWIST(I, J) = twist;
        MODE4TORQUE(I, J) = torque;
    }
    return outcome;
}

HeadCurveOutcome CALCULATEGRPAXIALTORSIONLOADARRAY(GroupWorkArrays& run) {
    for (auto* a : {&run.MODE3DISPC, &run.MODE3FORCEC, &run.MODE3DISPT, &run.MODE3FORCET,
                    &run.MODE4TWIST, &run.MODE4TORQUE})
        a->fill(0.0);

    HeadCurveOutcome outcome;
    const int n = run.POINTS;
    // More points would overrun the one-pile arrays. The fault concerns the whole run but is
    // reported under pile 1; with no piles the number stays 0, which ok() reads as success.
    if (n < 2 || n > HEADCURVEPOINTS) {
        outcome.pile = run.PN > 0 ? 1 : 0;
        outcome.message = "A pile-head curve needs 2 to " + std::to_string(HEADCURVEPOINTS) + " points";
        return outcome;
    }
    // The piles run on the thread pool, each writing only its own rows; the progress goes out
    // from this thread in pile order, and the first failure is the one of the lowest pile.
    const int PN = std::max(run.PN, 0);
    // A pile's curves follow from its section and length alone: piles alike in both take the
    // curves of the first of them, made once. That pile also fails first where they fail.
    std::vector<int> source(static_cast<std::size_t>(PN));
    std::map<std::pair<int, std::uint64_t>, int> first;
    for (int item = 0; item < PN; ++item) {
        // The length is compared bit for bit, so piles whose lengths differ in the last digit get
        // curves of their own.
        const std::pair<int, std::uint64_t> key{run.PTG(item + 1), std::bit_cast<std::uint64_t>(run.PLG(item + 1))};
        // emplace keeps an entry that is already there, so the lowest item of a group stays its
        // source. Three piles of which the first and third are alike give 0, 1, 0.
        source[static_cast<std::size_t>(item)] = first.emplace(key, item).first->second;
    }
    std::vector<HeadCurveOutcome> piles(static_cast<std::size_t>(PN));
    vl::parallelFor(
        PN,
        [&](int item, int) {
            // A pile with another source leaves its rows and its outcome untouched here; its
            // default outcome counts as success.
            if (source[static_cast<std::size_t>(item)] != item) return;
            piles[static_cast<std::size_t>(item)] =
                pileAxialTorsionCurves(run, item + 1, run.NE, n, run.MODE3DISPC, run.MODE3FORCEC, run.MODE3DISPT,
                                       run.MODE3FORCET, run.MODE4TWIST, run.MODE4TORQUE);
        },
        [](int item) { DISPLAYSTEPINFOGRP(item + 1, 0, 0, 0.1, 0.1); });
    // Runs after the parallel loop, when the source rows are complete. The rows of a failed source
    // are zero, and its copies become zero too.
    for (int item = 0; item < PN; ++item) {
        const int from = source[static_cast<std::size_t>(item)] + 1, to = item + 1;
        if (from == to) continue;
        for (auto* a : {&run.MODE3DISPC, &run.MODE3FORCEC, &run.MODE3DISPT, &run.MODE3FORCET, &run.MODE4TWIST,
                        &run.MODE4TORQUE})
            for (int J = 1; J <= n; ++J) (*a)(to, J) = (*a)(from, J);
    }
    // The scan goes upward, so the lowest failed pile is returned; copies of it are not named.
    for (const HeadCurveOutcome& pile : piles)
        if (!pile.ok()) return pile;
    return outcome;
}

/*
 * Evaluates the piles one by one for the cap displacement D and stores their full state in the
 * group tables. For a pile, solvePileHead fills the result r and the work set w, which are copied
 * out at once because the next pile reuses both. The axial force along the shaft then follows from
 * the head displacement just found. Failures are gathered in pile order and do not stop the loop.
 */
#include "solver/calculatepiletopreaction.h"

#include <algorithm>
#include <initializer_list>

#include "solver/pileaxlsolverdispheadtopaforce.h"

void CALCULATEPILETOPREACTION(const PileHeadInputs& in, const Vector6& D, PileHeadWork& w,
                              GroupWorkArrays& results, PileSolveFailures& failures) {
    const GroupWorkArrays& m = in.run;
    const int PN = m.PN;
    const int nodes = std::clamp(m.NE + 1, 1, MAXNODES);

    // Entries that a skipped pile or a short node count leaves unwritten below must read as zero,
    // not as values of an earlier call.
    results.DISPPILEG.fill(0.0);
    results.FORCEPILEG.fill(0.0);
    for (auto* a : {&results.PILEDISPUVG, &results.PILEROTUVG, &results.PILEBMUVG, &results.PILESFUVG,
                    &results.PILESRUVG, &results.PILEDISPUWG, &results.PILEROTUWG, &results.PILEBMUWG,
                    &results.PILESFUWG, &results.PILESRUWG, &results.PAFORCEG})
        a->fill(0.0);
    failures.clear();

    PileHeadResult r;
    for (int k = 1; k <= PN; ++k) {
        solvePileHead(k, in, D, w, r);
        for (int j = 1; j <= 6; ++j) {
            results.DISPPILEG(k, j) = r.PILEDEFOR(j);
            results.FORCEPILEG(k, j) = r.PILEFORCEL(j);
        }
        for (int j = 1; j <= nodes; ++j) {
            results.PILEDISPUVG(k, j) = w.PILEDISPUV(j);
            results.PILEROTUVG(k, j) = w.PILEROTUV(j);
            results.PILEBMUVG(k, j) = w.PILEBMUV(j);
            results.PILESFUVG(k, j) = w.PILESFUV(j);
            results.PILESRUVG(k, j) = w.PILESRUV(j);
            results.PILEDISPUWG(k, j) = w.PILEDISPUW(j);
            results.PILEROTUWG(k, j) = w.PILEROTUW(j);
            results.PILEBMUWG(k, j) = w.PILEBMUW(j);
            results.PILESFUWG(k, j) = w.PILESFUW(j);
            results.PILESRUWG(k, j) = w.PILESRUW(j);
        }
        if (lateralSolveFailed(r.statusUV)) failures.add(k, PileSolvePart::lateralUV, r.statusUV);
        if (lateralSolveFailed(r.statusUW)) failures.add(k, PileSolvePart::lateralUW, r.statusUW);

        // Axial force along the pile for its head displacement: compression with the toe's end
        // bearing, uplift without it and with the sign of the uplift force.
        const int s = m.PTG(k);
        if (s < 1 || s > m.PS || s > MAXSECTIONS) continue;  // already listed by its lateral planes
        const double DISPV0 = r.PILEDEFOR(1);
        const bool compression = DISPV0 >= 0.0;
        const double direction = compression ? -1.0 : 1.0;
        const AxialStatus status = PILEAXLSOLVERDISPHEADTOPAFORCE(
            m.NE, m.NSTEP, m.POINTS, m.PTS(s), m.PLG(k), m.PDXS(s), m.PES(s), m.P1S(s), m.P2S(s), m.P3S(s),
            m.P4S(s), m.PLN, m.LT.at(1), m.STS(s), m.LW.at(1), m.LTHK.at(1), m.SOILPROP.column(1), direction,
            DISPV0, w.PAFORCE.at(1));
        if (status != AxialStatus::Ok) failures.add(k, PileSolvePart::axialForce, static_cast<int>(status));
        // Copying here would give this pile whatever PAFORCE already held, such as the forces of
        // the pile before it. Other failures still copy the array.
        if (status == AxialStatus::BadElementCount) continue;  // nothing written
        // A solver value of 120 is stored as -120 in uplift. A head displacement of exactly zero
        // counts as compression and keeps the sign.
        for (int j = 1; j <= nodes; ++j) results.PAFORCEG(k, j) = compression ? w.PAFORCE(j) : -w.PAFORCE(j);
    }
}

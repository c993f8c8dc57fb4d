/*
 * Evaluates each pile once at the given cap displacement and stores its head values and node
 * profiles in the result tables. The tables are cleared first, then a parallel pass runs
 * solvePileHead for the lateral planes and head forces, followed by an axial solve driven by the
 * head displacement it returned. Each thread's work arrays are reused from pile to pile, so a
 * pile's rows are copied out before its pass ends. A final serial loop turns the stored statuses
 * into the failure list.
 */
#include "solver/group/calculatepiletopreaction.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "soil/pileaxlsolverdispheadtopaforce.h"

void CALCULATEPILETOPREACTION(const PileHeadInputs& in, const Vector6& D, PileHeadWorkSet& work,
                              GroupWorkArrays& results, PileSolveFailures& failures) {
    const GroupWorkArrays& m = in.run;
    const int PN = m.PN;
    const int nodes = std::clamp(m.NE + 1, 1, MAXNODES);

    // The early returns in the pile loop rely on this clearing: a pile that leaves before its
    // axial force is copied keeps a zero row.
    results.DISPPILEG.fill(0.0);
    results.FORCEPILEG.fill(0.0);
    for (auto* a : {&results.PILEDISPUVG, &results.PILEROTUVG, &results.PILEBMUVG, &results.PILESFUVG,
                    &results.PILESRUVG, &results.PILEDISPUWG, &results.PILEROTUWG, &results.PILEBMUWG,
                    &results.PILESFUWG, &results.PILESRUWG, &results.PAFORCEG})
        a->fill(0.0);
    failures.clear();

    // The piles run on the thread pool, each writing only its own rows; what failed is kept per
    // pile and listed afterwards in pile order.
    constexpr int NOAXIALSOLVE = -1;
    // One status slot per pile, so the threads never touch the shared failure list.
    auto statusUV = std::make_unique<PileCodeArray>(), statusUW = std::make_unique<PileCodeArray>();
    auto statusAxial = std::make_unique<PileCodeArray>();
    work.prepare();
    vl::parallelFor(PN, [&](int item, int slot) {
        const int k = item + 1;
        PileHeadWork& w = work[slot];
        PileHeadResult r;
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
        (*statusUV)(k) = r.statusUV;
        (*statusUW)(k) = r.statusUW;
        (*statusAxial)(k) = NOAXIALSOLVE;

        // Axial force along the pile for its head displacement: compression with the toe's end
        // bearing, uplift without it and with the sign of the uplift force.
        const int s = m.PTG(k);
        if (s < 1 || s > m.PS || s > MAXSECTIONS) return;  // already listed by its lateral planes
        // Component 1 is the axial head displacement. Zero counts as compression, matching the
        // curve choice in solvePileHead.
        const double DISPV0 = r.PILEDEFOR(1);
        const bool compression = DISPV0 >= 0.0;
        const double direction = compression ? -1.0 : 1.0;
        const AxialStatus status = PILEAXLSOLVERDISPHEADTOPAFORCE(
            m.NE, m.NSTEP, m.POINTS, m.PTS(s), m.PLG(k), m.PDXS(s), m.PES(s), m.P1S(s), m.P2S(s), m.P3S(s),
            m.P4S(s), m.PLN, m.LT.at(1), m.STS(s), m.LW.at(1), m.LTHK.at(1), m.SOILPROP.column(1), direction,
            DISPV0, w.PAFORCE.at(1));
        (*statusAxial)(k) = static_cast<int>(status);
        if (status == AxialStatus::BadElementCount) return;  // nothing written
        // Uplift values are negated to match the negative axial head force: with a head
        // displacement of -0.002, direction is 1.0 and a solver value of 250 is stored as -250.
        for (int j = 1; j <= nodes; ++j) results.PAFORCEG(k, j) = compression ? w.PAFORCE(j) : -w.PAFORCE(j);
    });

    for (int k = 1; k <= PN; ++k) {
        // A plane skipped for negligible head motion has status 0 and is not listed.
        if (lateralSolveFailed((*statusUV)(k))) failures.add(k, PileSolvePart::lateralUV, (*statusUV)(k));
        if (lateralSolveFailed((*statusUW)(k))) failures.add(k, PileSolvePart::lateralUW, (*statusUW)(k));
        const int axial = (*statusAxial)(k);
        if (axial != NOAXIALSOLVE && axial != static_cast<int>(AxialStatus::Ok))
            failures.add(k, PileSolvePart::axialForce, axial);
    }
}

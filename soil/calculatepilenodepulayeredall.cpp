#include "soil/calculatepilenodepulayeredall.h"

#include "model/capacities.h"
#include "soil/calculatepilenodepulayered.h"
#include "soil/engineprogress.h"
#include "toolkit/base/threadpool.h"

bool CALCULATEPILENODEPULAYEREDALL(const int& NE, const int& NP, const int* PILETYPEG, const double* PILELG,
                                   const int& NSEC, const double* PILEDSECTION, const int& NL, const int* LAYERTYPE,
                                   const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                                   const int& LOADTYPEOPTION, const int& /*cycles*/, const double* PMG,
                                   double* PUPG, double* PURG, double* YREFG, double* EDEPTHG, double* SIGMAVG,
                                   double* NDPYPROPG) {
    if (NE < 1 || NE + 1 > MAXNODES || NP < 0 || NP > MAXPILES) return false;
    const int N = NE + 1;
    bool acceptable = NL >= 0 && NL <= MAXLAYERS && NSEC >= 0 && NSEC <= MAXSECTIONS;
    for (int I = 1; I <= NP && acceptable; ++I)
        if (PILETYPEG[I - 1] < 1 || PILETYPEG[I - 1] > NSEC) acceptable = false;
    if (!acceptable) {
        for (int i = 0; i < NP * N; ++i) PUPG[i] = PURG[i] = YREFG[i] = EDEPTHG[i] = SIGMAVG[i] = 0.0;
        for (int i = 0; i < NP * PYPARAROWS * N; ++i) NDPYPROPG[i] = 0.0;
        return false;
    }
    // From here on every entry of every output is written, pile by pile.

    // A pile of the same width, length and multiplier as an earlier one takes that pile's rows.
    int sameAs[MAXPILES];
    for (int I = 1; I <= NP; ++I) {
        const double PILEL = PILELG[I - 1];
        const double PILED = PILEDSECTION[PILETYPEG[I - 1] - 1];
        int same = 0;
        for (int K = 1; K < I && same == 0; ++K)
            if (PILEDSECTION[PILETYPEG[K - 1] - 1] == PILED && PILELG[K - 1] == PILEL && PMG[K - 1] == PMG[I - 1])
                same = K;
        sameAs[I - 1] = same;
    }

    auto at = [NP](int I, int J) { return (I - 1) + (J - 1) * NP; };

    // The other piles on the thread pool, each in its own work values and writing only its own
    // rows; the progress goes out from this thread in pile order.
    vl::parallelFor(
        NP,
        [&](int item, int) {
            const int I = item + 1;
            if (sameAs[item] > 0) return;
            // The pile's node values; no slope or batter correction in the group analysis.
            double PM[MAXLAYERS];
            double PUP[MAXNODES], PUR[MAXNODES], YREF[MAXNODES], EDEPTH[MAXNODES], SIGMAV[MAXNODES];
            double NDPYPROP[MAXNODES * PYPARAROWS];
            const double PILEB = 0.0, PILEGS = 0.0, LH = 0.0;
            const double PILEL = PILELG[I - 1];
            const double PILED = PILEDSECTION[PILETYPEG[I - 1] - 1];
            for (int L = 0; L < NL; ++L) PM[L] = PMG[I - 1];
            CALCULATEPILENODEPULAYERED(NE, PILED, PILEL, PILEB, PILEGS, LOADTYPEOPTION, NL, LAYERTYPE, WATERTABLE,
                                       LAYERTHK, PYPARA, LH, PM, EDEPTH, NDPYPROP, PUP, PUR, YREF, SIGMAV);
            for (int J = 1; J <= N; ++J) {
                PUPG[at(I, J)] = PUP[J - 1];
                EDEPTHG[at(I, J)] = EDEPTH[J - 1];
                PURG[at(I, J)] = PUR[J - 1];
                YREFG[at(I, J)] = YREF[J - 1];
                SIGMAVG[at(I, J)] = SIGMAV[J - 1];
                for (int K = 1; K <= PYPARAROWS; ++K)
                    NDPYPROPG[at(I, PYPARAROWS * (J - 1) + K)] = NDPYPROP[(J - 1) + (K - 1) * N];
            }
        },
        [](int item) { DISPLAYSTEPINFOGRP(item + 1, -1, -1, 0.1, 0.1); });

    // The piles that share rows, node by node so that the copies run along the storage.
    for (int J = 1; J <= N; ++J) {
        for (int I = 1; I <= NP; ++I) {
            const int same = sameAs[I - 1];
            if (same == 0) continue;
            PUPG[at(I, J)] = PUPG[at(same, J)];
            PURG[at(I, J)] = PURG[at(same, J)];
            YREFG[at(I, J)] = YREFG[at(same, J)];
            EDEPTHG[at(I, J)] = EDEPTHG[at(same, J)];
            SIGMAVG[at(I, J)] = SIGMAVG[at(same, J)];
        }
    }
    for (int c = 1; c <= PYPARAROWS * N; ++c)
        for (int I = 1; I <= NP; ++I)
            if (sameAs[I - 1] > 0) NDPYPROPG[at(I, c)] = NDPYPROPG[at(sameAs[I - 1], c)];
    return true;
}

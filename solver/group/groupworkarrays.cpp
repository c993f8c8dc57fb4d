/*
 * Resets a run's arrays, cap vectors, outcome flag and failure list to a neutral start; the
 * options and counts, such as PN, keep their values.
 */
#include "solver/group/groupworkarrays.h"

#include <initializer_list>

void GroupWorkArrays::clear() {
    // Pointers let the loop fill the members themselves; one list holds one array type, so integer
    // arrays are filled apart.
    for (auto* a : {&PXG, &PZG, &PAG, &PBG, &PLG, &PMXX, &PMZZ, &PILEHBCSPRINGARRAY}) a->fill(0.0);
    PTG.fill(0);
    PILEHBCARRAY.fill(0);
    PTS.fill(0);
    STS.fill(0);
    for (auto* a : {&PDXS, &PDZS, &PIXXS, &PIZZS, &PES, &P1S, &P2S, &P3S, &P4S, &P5S}) a->fill(0.0);
    LTHK.fill(0.0);
    LT.fill(0);
    LW.fill(0);
    SOILPROP.fill(0.0);
    // A factor of 1.0 leaves a resistance unscaled; 0.0 would cancel it.
    for (auto* a : {&PMG, &PYG, &TZG}) a->fill(1.0);
    DISPPILEG.fill(0.0);
    FORCEPILEG.fill(0.0);
    for (auto* a : {&PUPXG, &PURXG, &YREFXG, &EDEPTHXG, &SIGMAVXG, &PUPZG, &PURZG, &YREFZG, &EDEPTHZG,
                    &SIGMAVZG, &PILEDISPUVG, &PILEROTUVG, &PILEBMUVG, &PILESFUVG, &PILESRUVG,
                    &PILEDISPUWG, &PILEROTUWG, &PILEBMUWG, &PILESFUWG, &PILESRUWG, &PAFORCEG})
        a->fill(0.0);
    for (auto* a : {&MODE3DISPC, &MODE3FORCEC, &MODE3DISPT, &MODE3FORCET, &MODE4TWIST, &MODE4TORQUE})
        a->fill(0.0);
    // Taken by reference, since otherwise only copies would be zeroed.
    for (double& v : CAPFORCE) v = 0.0;
    for (double& v : CAPDISP) v = 0.0;
    FLAGGRP = 0;
    FAILEDSOLVES.clear();
}

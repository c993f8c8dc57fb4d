/*
 * Sizes the run's arrays from NE, PN, PS, PLN and POINTS, which must hold their final values
 * before the call, since changing one later resizes nothing.
 */
#include "solver/groupworkarrays.h"

void GroupWorkArrays::allocate() {
    const int nodes = NE + 1;
    for (auto* a : {&PXG, &PZG, &PAG, &PBG, &PLG, &PMXX, &PMZZ, &PILEHBCSPRINGARRAY}) a->resize(PN);
    PTG.resize(PN);
    PILEHBCARRAY.resize(PN);
    PTS.resize(PS);
    STS.resize(PS);
    for (auto* a : {&PDXS, &PDZS, &PIXXS, &PIZZS, &PES, &P1S, &P2S, &P3S, &P4S, &P5S}) a->resize(PS);
    LTHK.resize(PLN);
    LT.resize(PLN);
    LW.resize(PLN);
    SOILPROP.resize(8, PLN);
    for (auto* a : {&PMG, &PYG, &TZG}) a->resize(PN, 1.0);
    DISPPILEG.resize(PN, 6);
    FORCEPILEG.resize(PN, 6);
    for (auto* a : {&PUPXG, &PURXG, &YREFXG, &EDEPTHXG, &SIGMAVXG, &PUPZG, &PURZG, &YREFZG, &EDEPTHZG,
                    &SIGMAVZG, &PILEDISPUVG, &PILEROTUVG, &PILEBMUVG, &PILESFUVG, &PILESRUVG,
                    &PILEDISPUWG, &PILEROTUWG, &PILEBMUWG, &PILESFUWG, &PILESRUWG, &PAFORCEG})
        a->resize(PN, nodes);
    for (auto* a : {&MODE3DISPC, &MODE3FORCEC, &MODE3DISPT, &MODE3FORCET, &MODE4TWIST, &MODE4TORQUE})
        a->resize(PN, POINTS);
    // CAPDISP is a plain member array that no resize touches, so it is cleared by hand; CAPFORCE
    // and FAILEDSOLVES keep what they hold.
    for (double& v : CAPDISP) v = 0.0;
    FLAGGRP = 0;
}

#pragma once
// The pile of the axial head-curve and force-profile tests.
#include "soil/pileaxlsolverdispheadtopaforce.h"
#include "soil/pileaxlsolvergrp.h"

constexpr int N = 50;  // points per curve, as the group analysis asks

// A driven concrete pile, 0.6 m across and 20 m long, in one dry sand layer (φ 35°, γ 18).
struct SandPile {
    int NE = 40, installation = 1, shape = 1, NL = 1;
    double PL = 20.0, D = 0.6, E = 2.5e7;
    double P[4] = {0.6, 0, 0, 0};
    int type[1] = {3};
    int water[1] = {0};
    double thk[1] = {30.0};
    double pypara[8] = {18, 35, 0, 0, 0, 31, 0, 0};

    AxialStatus curve(double direction, double* load, double* disp, int n = N) {
        return PILEAXLSOLVERGRP(NE, 150, n, installation, PL, D, E, P[0], P[1], P[2], P[3], NL, type,
                                shape, water, thk, pypara, direction, load, disp);
    }
    AxialStatus profile(double direction, double head, double* PAFORCE) {
        return PILEAXLSOLVERDISPHEADTOPAFORCE(NE, 150, N, installation, PL, D, E, P[0], P[1], P[2], P[3],
                                              NL, type, shape, water, thk, pypara, direction, head, PAFORCE);
    }
};

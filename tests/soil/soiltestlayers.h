#pragma once
// A soil profile for the tests, laid out as the model holds it (8 p-y values per layer).
#include "model/capacities.h"

#include <array>

struct TestLayers {
    int n = 0;
    int type[MAXLAYERS] = {};
    int water[MAXLAYERS] = {};
    double thk[MAXLAYERS] = {};
    double pypara[PYPARAROWS * MAXLAYERS] = {};
    double pm[MAXLAYERS] = {};

    // row: unit weight, strength, p3, p4, p5, model code, strength increment, modulus increment
    TestLayers& add(int soilClass, int belowWater, double thickness, std::array<double, 8> row, double pmult = 1.0) {
        type[n] = soilClass;
        water[n] = belowWater;
        thk[n] = thickness;
        for (int k = 0; k < 8; ++k) pypara[n * PYPARAROWS + k] = row[k];
        pm[n] = pmult;
        ++n;
        return *this;
    }
};

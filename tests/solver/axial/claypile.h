#pragma once
// The pile of the single-pile axial route's tests.

constexpr double PI = 3.141592653589793;

// A bored pile of 1 m diameter and 20 m in one clay layer of su = 50 kPa: unit shaft friction
// 0.55 su and end bearing 9 su times the toe area.
struct ClayPile {
    int NE = 100;
    double L = 20.0, D = 1.0, E = 2.5e7;
    int LT[1] = {2}, LW[1] = {0};
    double THK[1] = {30.0};
    double PYPARA[8] = {18.0, 50.0, 0.01, 0.5, 0.0, 21.0, 0.0, 0.0};
    double su = 50.0;
    double EA() const { return E * PI * D * D / 4.0; }
    double shaftCapacity() const { return 0.55 * su * PI * D * L; }
    double endBearing() const { return 9.0 * su * PI * D * D / 4.0; }
    // The t-z curve of bored piles in clay is straight up to 0.12 % of the width, with
    // 0.593157 of the ultimate friction there; per metre of pile that is this spring.
    double springPerMetre() const { return 0.55 * su * (0.593157 / (0.0012 * D)) * PI * D; }
};

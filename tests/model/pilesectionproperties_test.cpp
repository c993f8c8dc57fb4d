/*
 * Checks the perimeter, gross and net area and the two second moments of area that one function
 * computes from a shape code and five dimensions. A table of hand-worked sections covers shapes 1
 * to 8, the octagon is compared again with an integration over its vertices, and shape codes
 * outside the known ones must leave the outputs as they were.
 */
#include "model/pilesectionproperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct SectionCase {
    const char* name;
    int shape;
    // Dimensions in the order the function takes them. For the user-defined shape the last four
    // come back as perimeter, area, ixx and izz, and the first, 9.9, shows up nowhere.
    double p[5];
    double perimeter, gross, net, ixx, izz;
};

// Reference values from the section formulas worked by hand.
const SectionCase kCases[] = {
    {"circle", 1, {0.6, 0, 0, 0, 0}, 1.8849555921538759, 0.2827433388230814, 0.2827433388230814,
     0.0063617251235193305, 0.0063617251235193305},
    {"rectangle", 2, {0.5, 0.6, 0, 0, 0}, 2.2, 0.3, 0.3, 0.009, 0.00625},
    {"rectangle turned", 7, {0.5, 0.6, 0, 0, 0}, 2.2, 0.3, 0.3, 0.00625, 0.009},
    {"H section", 4, {0.5, 0.6, 0.05, 0.05, 0}, 2.2, 0.3, 0.075, 0.0043125, 0.001046875},
    {"H section turned", 8, {0.5, 0.6, 0.05, 0.05, 0}, 2.2, 0.3, 0.075, 0.001046875, 0.0043125},
    {"pipe", 5, {0.6, 0.52, 0, 0, 0}, 1.8849555921538759, 0.2827433388230814, 0.07037167544041133,
     0.002772644012352207, 0.002772644012352207},
    // Octagon 0.6 m across flats: 0.0547 × 0.6⁴.
    {"octagon", 3, {0.6, 0, 0, 0, 0}, 1.9882250993908563, 0.2982337649086285, 0.2982337649086285,
     0.00708912, 0.00708912},
    {"user defined", 6, {9.9, 2.5, 0.4, 0.011, 0.022}, 2.5, 0.4, 0.4, 0.011, 0.022},
};

TEST(PileSectionProperties, ShapesByHand) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // No property can be negative, so an output left unwritten fails its comparison.
        double per = -1, gross = -1, net = -1, ixx = -1, izz = -1;
        PILESECTIONPROPERTIES(c.shape, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], per, gross, net, ixx, izz);
        EXPECT_NEAR(per, c.perimeter, 1e-12);
        EXPECT_NEAR(gross, c.gross, 1e-12);
        EXPECT_NEAR(net, c.net, 1e-12);
        EXPECT_NEAR(ixx, c.ixx, 1e-12);
        EXPECT_NEAR(izz, c.izz, 1e-12);
    }
}

// Second moment about the x axis of a polygon, from its vertices (Green's theorem).
double polygonIxx(const double (*v)[2], int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double* a = v[i];
        // The modulo closes the polygon: the last vertex pairs with the first.
        const double* b = v[(i + 1) % n];
        const double cross = a[0] * b[1] - b[0] * a[1];
        sum += cross * (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]);
    }
    // The sum is negative for clockwise vertices; fabs makes the direction irrelevant.
    return std::fabs(sum) / 12.0;
}

TEST(PileSectionProperties, OctagonMatchesItsVertices) {
    const double D = 0.6;
    // Regular octagon with flats facing the axes: circumradius R = (D/2) / cos(22.5°).
    const double R = 0.5 * D / std::cos(std::numbers::pi / 8);
    double v[8][2];
    for (int k = 0; k < 8; ++k) {
        // Starting at 22.5° puts the vertices beside the axes, so the flats cross them.
        const double a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
        v[k][0] = R * std::cos(a);
        v[k][1] = R * std::sin(a);
    }
    const double exact = polygonIxx(v, 8);
    double per, gross, net, ixx, izz;
    PILESECTIONPROPERTIES(3, D, 0, 0, 0, 0, per, gross, net, ixx, izz);
    EXPECT_NEAR(ixx, exact, 1e-3 * exact);  // 0.0547 is the coefficient rounded to three figures
    // About 0.00709 against 0.00636.
    EXPECT_GT(ixx, std::numbers::pi * std::pow(D, 4) / 64);  // stiffer than the inscribed circle
}

TEST(PileSectionProperties, UnknownShapeLeavesOutputs) {
    for (int shape : {0, 9, -3}) {
        // Five different values, so a swap would show as well as a write.
        double per = 1, gross = 2, net = 3, ixx = 4, izz = 5;
        PILESECTIONPROPERTIES(shape, 0.6, 0.5, 0.1, 0.1, 0.1, per, gross, net, ixx, izz);
        EXPECT_EQ(per, 1);
        EXPECT_EQ(gross, 2);
        EXPECT_EQ(net, 3);
        EXPECT_EQ(ixx, 4);
        EXPECT_EQ(izz, 5);
    }
}

}  // namespace

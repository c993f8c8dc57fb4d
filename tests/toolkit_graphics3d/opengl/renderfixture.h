#pragma once
// A started toolkit with the main window open (600 x 400 pixels of client) and two memory
// bitmaps standing in for the bitmap table, a 3D model with a few helpers to fill it, and the
// colour classes pictures are checked by.
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/graphicstest.h"

class Render : public harness::GraphicsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stand-in bitmap n (1 or 2) made anew with the size and fill colour; null destroys it.
    plat::Surface* makeBitmap(int n, int width, int height, int fill = 0xFFFFFF);
};

// A model of room for a few parts, seen from (0, 0, 10) towards the origin with y up, in a
// parallel projection of half-width 2 (so a 64 x 48 picture shows x -2..2 and y -1.5..1.5, 16
// pixels to a unit) and material 2 red.
void startModel();
// Adds a square of the current part at depth z: counter-clockwise seen from +z unless `clockwise`.
void square(float x0, float y0, float x1, float y1, float z, bool clockwise = false, bool twoSided = false);
// A polygon of the current part through the points (x, y, z) in order.
void polygon(const std::vector<std::array<float, 3>>& points);
void polyline(const std::vector<std::array<float, 3>>& points);

using harness::Tone;
using harness::toneOf;
std::string toneName(Tone t);
// Pixels of the surface around (x, y) (a 3 x 3 block) with the tone.
int tonesNear(const plat::Surface& s, int x, int y, Tone t);

#pragma once
// Dialogs 143 (pile-head curves) and 103 (p-y curves) loaded from the program's resources with
// the memory bitmaps of their pictures made as the shell makes them at a project's opening, and
// the p-y plot bound to the p-y dialog, over a new project whose results the tests set.
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"

struct Dialog;
struct Field;
struct GridRecord;

class ResultCurves : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // `piles` piles whose head curves rise evenly over their 50 points to a share 1 / p of
    // pile 1's for pile p. Pile 1: compression to 37 mm and 2000 kN, tension to 10 mm and
    // 800 kN, torsion to 0.002 rad and 300 kN.m.
    static void headCurves(int piles);
    // Point j (1..50, fractional between points) of pile p's curve: settlement or twist, force.
    static float compressionX(int p, float j) { return 37.0f * (j - 1) / 49 / p; }
    static float compressionY(int p, float j) { return 2000.0f * (j - 1) / 49 / p; }

    // Is a pixel of the colour within two pixels of a point in the last plot's units?
    static bool near(int bitmap, float x, float y, int colour);
    static bool anywhere(int bitmap, int colour);
    static std::vector<int> pixels(int bitmap);
    // The picture a field shows.
    static int fieldPixel(int dialog, int field, int x, int y);

    static Dialog& dialog(int id);
    static Field& field(int dialog, int id);
    static GridRecord& grid(int dialog, int id);
    static std::string cell(int dialog, int grid, int column, int row);
};

#pragma once
// Dialog 140 loaded from the program's resources over a new project whose results the tests
// set: a group of piles of one length with every node result zero, soil from the new project.
#include <string>

#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"

struct Field;

class ResultsDialog : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // `piles` piles of `length` m under the pile-top level `top`, NE elements, results zero.
    static void group(int piles, double length, double top = 0, int elements = 10);
    // The plot of quantity k drawn as the shell draws it, into a memory bitmap of the picture
    // field's size; the plot's units stay in force for pixelAt.
    void draw(int k);
    // The bitmap's pixel at a point in the plot's user units.
    int pixelAt(float x, float y) const;
    // Is a pixel of the colour within two pixels of the point?
    bool near(float x, float y, int colour) const;

    static Field& field(int id);
    static int tickOf(int pile);
    static std::string cell(int grid, int column, int row);
    static std::string heading(int grid, int column);

    int bitmap = 0;
};

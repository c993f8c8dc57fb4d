#pragma once
// The ground profile drawn as the shell draws it: dialog 130 loaded from the program's
// resources, a memory bitmap of its picture field's size, and a sample project of three layers
// (the top one null), a water table, twelve battered piles and three load cases.
#include "tests/input/soildialogfixture.h"

class GroundProfile : public SoilDialog {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample project: a 2 m null fill, 8 m of soft clay below the water table and 20 m of
    // dense sand; piles 24 m long at a pile-top level of 10 m, the outer columns battered.
    static void sampleProject();
    // Draws with highlight 0 and makes the field the drawable, its units the picture's.
    static void draw();
    // A pixel of the bitmap at a point in the picture's user units.
    static int pixelAt(float x, float y);
};

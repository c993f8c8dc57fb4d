#pragma once
// The pile layout dialogs as the shell keeps them: dialogs 133 and 185 loaded hidden, panel 182
// filled, the graphics layer bound and the pile picture's bitmap made, over the model of a new
// project (four piles at (+-1.8, +-1.8) of one circular section 0.6 m wide).
#include <vector>

#include "tests/input/soildialogfixture.h"

class LayoutDialogs : public SoilDialog {
protected:
    void SetUp() override;
    void TearDown() override;

    // n piles 1.5 m apart along X (pile i at x = 1.5 (i - 1), z = 0), each 20 m long.
    static void rowOfPiles(int n);
    // The pixel (x, y) of field `id` of `dialog` as drawn, or of a memory bitmap.
    static int drawnPixel(int dialog, int id, int x, int y);
    static int bitmapPixel(int number, int x, int y);
    // The centre of the pixels of one colour in a drawn field, outside the top left corner where
    // the plot's arrows stand; {-1, -1} when there are none.
    struct Point {
        double x, y;
    };
    static Point centreOf(int dialog, int id, int colour);
    // Every pixel of a drawn field, row by row.
    static std::vector<int> pixelsOf(int dialog, int id);
};

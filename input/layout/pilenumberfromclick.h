#pragma once
// The pile under a click on a plan of the layout (dialog 133's plan, the plan of the pile cap
// results). A click arrives as a pixel of the plan's picture; the plan drawn there last tells
// the units of that pixel, whatever the toolkit drew after it.

// Where a plan stands in its picture: its user units over a bitmap of width x height pixels,
// shown from the corner of picture field `field` of dialog `dialog` unstretched; width 0 while
// the picture shows no plan.
struct PlanPicture {
    float left = 0, bottom = 0, right = 0, top = 0;
    int width = 0, height = 0;
    int dialog = 0, field = 0;
};

// The plan point at the centre of pixel (px, py) of the picture, rows counted from the top;
// false while the picture shows no plan or the pixel lies outside it.
bool planPointOfPixel(const PlanPicture& plan, int px, int py, float& x, float& y);

// NUM: the first pile, in number order, whose pick ellipse holds plan point (X, Y), in metres
// with X to the right and global Z negated; 0 for none. Every pile's ellipse is the toolkit's
// (IGrInsideEllipse) about its head in the current drawable: across, 0.045 x (the X extent of
// the heads + 4 x the first dimension of pile 1's section), whatever the plans draw (for the new
// project's four piles 3.6 apart with 0.6 m sections, 0.27); up and down, that times the
// drawable's width over its height.
void PILENUMBERFROMCLICK(const float& X, const float& Y, int& NUM);

// The pile under pixel (px, py) of a plan's picture, 0 for none: the picture becomes the current
// drawable, as it is once the plan was drawn, so that the pick takes its proportions.
int pileAtPlanPixel(const PlanPicture& plan, int px, int py);

#pragma once
// The dimensioned sketches of the eight section shapes, drawn into field 1140 of the current
// dialog. They show which dimension each number field means; they read no model data, so every
// section of a shape gets the same sketch. Each clears the field and draws it whole and leaves
// the field the drawing target; without field 1140 (the toolkit reports the failed selection)
// nothing is drawn.
void DRAWCIRCULARSECTION();
void DRAWRECTANGULARSECTION();
void DRAWRECTANGULARSECTION2();  // the rectangle with its axes turned (x down, z to the left)
void DRAWOCTANGONALSECTION();
void DRAWHSECTION();
void DRAWHSECTION2();  // the H section with its axes turned
void DRAWPIPESECTION();
void DRAWGENERALSECTION();

// The sketch of section shape `code` (1 to 8); any other code draws nothing.
void drawSectionSketch(int code);

// The outlines in sketch units, filled anew for each drawing: the octagon's 8 vertices and the
// H section's 12, starting at the left.
void fillOctagonVertices(float x[8], float y[8]);
void fillHSectionVertices(float x[12], float y[12]);

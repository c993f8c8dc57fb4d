#pragma once
// The segment list of dialog 137: a segment added, deleted or shown. The pile has 1 to 10
// segments; Add refuses an eleventh and Delete the last one, and a segment number outside
// 1..PILESEGNUM is neither shown nor deleted, whatever the button states say.

// Appends a copy of the last segment, selects it and shows it.
void ADDPILESEGMENT();
// Deletes segment `segment`: the segments below move up one, and the segment now in its place
// (the new last one when the last was deleted) is shown.
void DELETEPILESEGMENT(int segment);
// Shows segment `segment` in the fields of dialog 137, with the fields of the bending stiffness
// option NONLINEARPILE, the Add and Delete states by the count, and the picture with the
// segment highlighted. Changes no model data.
void DISPLAYPILESEGMENT(int segment);

// Rebuilds list 1147 of dialog 137 with the numbers 1 to PILESEGNUM ("(I2)") and `selected`
// chosen.
void rebuildSegmentList(int selected);

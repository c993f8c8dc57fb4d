#pragma once
// The small steps that closes, buttons, field changes and redraws share after a stored change.

// Makes dialog N current and hides it; it stays loaded (a hidden one stays hidden).
void hideDialog(int dialog);
// The input tree rebuilt from the model.
void refreshInputTree();
// The ground profile of dialog 130 redrawn with no layer highlighted (130 becomes current).
void refreshGroundProfile();
// The cap displacement contour of dialog 158 drawn again, of the displacement whose option is
// on (nothing while none is).
void refreshCapContours();
// The kind of pile-head curves dialog 143 shows: 1 the axial load-settlement curves while their
// option is on, else 2 the torque-rotation curve. Dialog 143 becomes current.
int headCurveKindShown();
// The 3D pane made the current window.
void select3DPane();
// The 3D view of the undeformed model built and shown.
void refreshUndeformed3DView();
// The 3D view built as it shows now (the deformed group while results are shown) and shown.
void refreshCurrent3DView();
// The model compared with its project file (by its full path); a difference withdraws the
// results.
void checkInputChange();
// Results belong to the model that produced them: when the project holds results and the model's
// input no longer matches its project file, the results are withdrawn (greyed, the undeformed
// model shown, none saved); so are they after a store of input the file does not hold (the
// layers' p-multipliers), whose note is taken here. Nothing happens without results or without
// a change.
void withdrawStaleResults();

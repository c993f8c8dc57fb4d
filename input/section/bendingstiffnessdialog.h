#pragma once
// The bending stiffness input: dialog 134 "Advanced Bending Stiffness Option" chooses the
// linear or nonlinear option, dialog 137 "Bending Stiffness Input" edits the pile's segments.
// The segments live in memory only; the analysis reads none of them. The shell keeps its own
// part: the input step (23 while dialog 134 is up, 26 while dialog 137 is), and the change
// check after dialog 134 closes.

// Fills dialog 137 from the segments: the list of segment numbers, segment 1 chosen and shown.
void LOADBENDINGSTIFFNESSDIALOG();
// Stores the fields of dialog 137 into the segment chosen in its list (a blank field keeps the
// stored value; no choice stores nothing) and sets PL to the sum of the segment lengths.
void SAVENONLINEARBENDINGPROPS();

// Loads and shows dialog 134 semi-modeless with the radio button of NONLINEARPILE on. The
// shell's openBendingStiffnessOption sets the input step first, which its close needs.
void showBendingStiffnessOption();
// Dialog 134 closed or confirmed: hides it and sets NONLINEARPILE from its radio buttons.
void closeBendingStiffnessOption();
// Loads and shows dialog 137 semi-modeless, fills it and draws the picture with no segment
// highlighted.
void openBendingStiffnessInput();
// Dialog 137 closed: hides it and stores the chosen segment.
void closeBendingStiffnessInput();

// A push button of dialog 134 or 137: the edit buttons (1161, 1034) open dialog 137, OK (1252)
// closes dialog 134, and Add (1165), Delete (1162), Save (1145) and Default (1215) act on the
// segments. Returns false for an id these dialogs do not react to.
bool bendingStiffnessButton(int button);
// A field of dialog 137 changed: a new choice in the segment list shows that segment, discarding
// what was typed for the one left. Returns false for an id the dialog does not react to.
bool bendingStiffnessFieldChanged(int field);

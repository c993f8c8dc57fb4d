#pragma once
// What the shell calls for the soil layer dialog: its opening, its field changes, its tab
// changes and its buttons. The shell keeps its own part: the input step (31 while the dialog is
// open, 72 after it closes) and the redraws of the ground profile, the input tree and the 3D
// view after OK and closing.

// Loads and shows dialog 120 with page 121 in front and fills it for layer SELECTEDLAYER.
void openSoilLayerDialog();

// A field of the dialog or its pages changed. The shell dispatches by the control id alone, so
// 1016 is the water-table box of page 121 and the p-y default box of page 122 alike. Returns
// false for an id the dialog does not react to.
bool soilLayerFieldChanged(int field);

// The tab field turned to `page` (121 or 122): the layer selected in the list is stored; without
// a selection a message says so and nothing is stored.
void soilLayerTabChanged(int page);

// A push button of dialog 120. Add (1099) stores the selected layer and appends a new one;
// Insert (1100) puts a new layer above the selected one and Delete (1101) removes it, both
// without storing; each shows the new or next layer with the list and buttons rebuilt. Apply
// (1353), OK (1097) or the close request (2) store the selected layer and show it again with the
// list rebuilt; OK and closing also hide the dialog. Returns true when the dialog was hidden.
bool soilLayerButton(int button);

// Rebuilds the layer list with entry `selected` chosen, sets SELECTEDLAYER to it and sets the
// Add, Insert and Delete buttons by the layer count.
void rebuildSoilLayerList(int selected);

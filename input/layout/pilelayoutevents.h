#pragma once
// What the shell calls for the pile layout dialogs: their push buttons, their field changes and
// the two dialogs it shows for them. The dialogs share control ids, so the shell passes the
// dialog that sent the event. The shell keeps its own part: the 3D view rebuilt after every
// change of the layout (Add, Delete, and the stores of Apply, OK and closing) and the input tree.

// A push button (or the close box, 2) of panel 182, dialog 184 or dialog 133. Returns false for
// a button these dialogs leave to other parts (Table, Wizard, Copy Graph).
bool pileLayoutButton(int dialog, int button);

// A field of panel 182, dialog 184 or dialog 133 changed. Returns false for a field that has no
// reaction.
bool pileLayoutFieldChanged(int dialog, int field);

// A double click on pixel (px, py) of picture 1141 of dialog 133, rows from the top: the pile
// under it on the plan as drawn becomes CURRENTITEMNUM (0 when there is none, or when the
// picture shows the sketch) and, when there is one, dialog 133 shows it and the plan is drawn
// again with it marked.
void pileLayoutPlanClicked(int px, int py);

// "Display" and "Show Pile Layout" (1524) and the command "Display Pile Layout": the layout plot
// dialog 185 shown modeless and drawn.
void showLayoutPlot();

// "Show Coordinate System" (1339): the picture of the global and local axes, modeless.
void showCoordinateSystem();

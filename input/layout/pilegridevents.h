#pragma once
// What the shell calls for the layout table (166), the layout wizard (186) with its spacing
// table (187) and the pile-to-cap connections (135): the commands that open them, their push
// buttons and closes, and their field changes. The shell keeps its own part after a change of
// the layout or the connections: the input tree, the 3D view and the comparison with the file.

// "Pile Length and Layout", "Table" (1525) and "Table Layout Input" (1483): the table filled and
// shown semi-modeless.
void openLayoutTable();
// "Pile Length and Layout Wizard" and "Wizard Layout Input" (1505): the wizard, semi-modeless.
void openLayoutWizard();
// "Pile To Cap Connection": the connection dialog filled and shown.
void openPileTopConnection();

// A push button (or the close box, 2) of 166, 186, 187 or 135, or the table and wizard buttons
// of 182 and 133. Returns false for any other.
bool pileGridButton(int dialog, int button);

// A field of 186 or 135 changed; for a grid, the cell's column and row. Returns false for a
// field that has no reaction.
bool pileGridFieldChanged(int dialog, int field, int column = 0, int row = 0);

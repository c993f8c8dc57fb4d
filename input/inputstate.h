#pragma once
// What the input dialogs share with the shell: the layer and spacing the dialogs work on, the
// memory bitmaps of the ground profile and the pile picture, and the two readings every input
// dialog makes of its fields.

// The layer whose values the soil layer dialog shows; 1 at start and for every project opened.
extern int CURRENTLAYER;
// Memory bitmaps the ground profile and the pile picture are drawn into; -1 none yet.
extern int GROUNDPROFILEBITMAP;
extern int PILEPICTUREBITMAP;
// The direction the spacing dialog edits.
extern int SPACINGDIRECTION;
// The pile the pile dialogs last chose or stored; 1 at start and for every project opened.
extern int CURRENTITEMNUM;

// Puts the shared state back as it is for a new or opened project.
void resetInputState();

// The chosen entry of a list, combo box or grid menu of the current dialog as an item number:
// 0 when nothing valid is chosen or no dialog is current.
int chosenItemNumber(int field);

// The tick of a check box of the current dialog: 1 ticked, 0 otherwise.
int checkBoxState(int field);

// Reads a numeric field of the current dialog. A blank field gives false and leaves `value` as
// it was, so that a caller stores nothing rather than the toolkit's undefined value.
bool readNumberField(int field, double& value);

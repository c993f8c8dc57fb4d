#pragma once
// What the 3D pane shows: the deformed group with one result quantity (the Deformations 3D and
// Forces 3D menus), or the model with one of its three display options (the View menu). Each
// puts the view check mark on its own menu entry and takes it off the other thirteen.

// Carries out command `command` when it is one of them; false (nothing done) for any other.
bool view3dChoiceCommand(int command);
// The view check mark on `command`'s entry of the main menu, none on the others of the group.
void setViewCheck(int command);

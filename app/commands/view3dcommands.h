#pragma once
// The commands of the 3D pane. What it shows: the deformed group with one result quantity (the
// Deformations 3D and Forces 3D menus), or the model with one of its three display options (the
// View menu); each puts the view check mark on its own menu entry and takes it off the other
// thirteen. How it shows it: the display settings, the four presets and the reset, the moves,
// Zoom In and Out, and the Pan, Rotate and Select tools that the drags of the pane use.

// Carries out command `command` when it is one of the 3D pane's or a picture copy (`window`:
// the window whose menu sent it); false (nothing done) for any other.
bool view3dCommand(int command, int window);
// Carries out `command` when it chooses what the pane shows; false for any other.
bool view3dChoiceCommand(int command);
// The view check mark on the entry of the main menu that names what the pane shows: the
// deformed group's quantity while results are shown (RESULTSDISPLAY 1), else the model's display
// option; none on the others of the group. The commands that change what is shown mark it here;
// only the OK of the "Analyze" dialog marks "Deformed Shape" whatever the run gave. The root
// window is current afterwards.
void markShownView();
// The view check mark on `command`, an entry of the group, and off the other thirteen. The root
// window is current afterwards.
void markViewEntry(int command);
// The undeformed model built and shown in the 3D pane, its entry marked, when the results go:
// withdrawn, unlocked or failed. The 3D pane is current while it is built.
void showUndeformedModel();

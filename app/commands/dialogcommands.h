#pragma once
// The commands that open a dialog: the input dialogs of the Define menu, the input summaries of
// the Project menu, the result dialogs, plots and tables of the Result Graph menu and the
// toolbar, the two pictures of the 3D view's context menu, About, and Print. Each sets the input
// step of its dialog where its close reads one, fills the dialog and shows it; what happens in
// the dialog afterwards arrives through the main loop.

// Runs the action of a menu command id (a toolbar button already turned into its menu entry's
// id). False for an id that is not one of these.
bool dialogCommand(int command);

#pragma once
// How the shell opens a dialog for a command or a button: one row of steps, run in this order.

struct DialogOpening {
    int id = 0;      // the command or button
    int step = 0;    // the input step set (0 keeps it)
    int loaded = 0;  // the dialog the shell loads first (0: the filler loads it)
    int icon = 0;    // the loaded dialog's icon (0: none given)
    void (*fill)() = nullptr;
    // In place of fill, a filler that may find nothing to show (a pile's table when no pile is
    // chosen): it says whether it filled the dialog, which is shown only then, so that a table
    // loaded before never comes up with another pile's numbers.
    bool (*fillIfAny)() = nullptr;
    int shown = 0;   // the dialog the shell then shows (0: the filler shows it)
    int mode = 0;    // its DialogShowMode
    // The dialog shown before it is filled: a picture drawn or fields put once it is up.
    bool showFirst = false;
};

// Runs the steps. A dialog the shell loads whose resource is missing opens nothing; a dialog to
// show that the filler did not load, or did not fill, is not shown (another dialog would be
// current, or an older content).
void openDialog(const DialogOpening& o);

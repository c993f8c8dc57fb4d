#pragma once
// How the shell opens a dialog for a command or a button: one row of steps, run in this order.

struct DialogOpening {
    int id;      // the command or button
    int step;    // the input step set (0 keeps it)
    int loaded;  // the dialog the shell loads first (0: the filler loads it)
    int icon;    // the loaded dialog's icon (0: none given)
    void (*fill)();
    int shown;   // the dialog the shell then shows (0: the filler shows it)
    int mode;    // its show mode: 2 modeless, 3 semi-modeless
};

// Runs the steps. A dialog the shell loads whose resource is missing opens nothing; a dialog to
// show that the filler did not load is not shown (another dialog would be current).
void openDialog(const DialogOpening& o);

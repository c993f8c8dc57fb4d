#pragma once
// How the shell opens a dialog for a command or a button: one row of steps, run in this order.

struct DialogOpening {
    int id = 0;      // the command or button
    int step = 0;    // the input step set (0 keeps it)
    int loaded = 0;  // the dialog the shell loads first (0: the filler loads it)
    int icon = 0;    // the loaded dialog's icon (0: none given)
    void (*fill)() = nullptr;
    int shown = 0;   // the dialog the shell then shows (0: the filler shows it)
    int mode = 0;    // its DialogShowMode
};

// Runs the steps. A dialog the shell loads whose resource is missing opens nothing; a dialog to
// show that the filler did not load is not shown (another dialog would be current).
void openDialog(const DialogOpening& o);

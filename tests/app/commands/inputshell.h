#pragma once
// The shell with a project open and the dialog events of the input dialogs sent as the main
// loop sends them; the names of the steps the handlers run are kept in order.
#include <string>
#include <vector>

#include "tests/app/shellfixture.h"

class InputShell : public Shell {
protected:
    void SetUp() override;
    void TearDown() override;

    // A push button (or, with id 2, the close box) of a dialog.
    static void press(int dialog, int control);
    static void close(int dialog) { press(dialog, 2); }
    // The dialog loaded and shown modeless, as the user would have it before closing it; false
    // when the resources have no such dialog.
    static bool showDialog(int dialog);
    // Whether the dialog is loaded and shown, and the mode it was shown in (0: not shown).
    static bool shown(int dialog);
    static int showMode(int dialog);
    // The steps run since the last call, and forgotten.
    std::vector<std::string> takeSteps();

    std::vector<std::string> steps;
};

#pragma once
// The shell with a project open and the dialog events of the input dialogs sent as the main
// loop sends them; the names of the steps the handlers run are kept in order.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/shellfixture.h"

// What a push button or a close did, as the user and the model see it.
struct Effects {
    std::vector<int> hidden, shown;  // dialogs hidden, and dialogs shown that were not
    int step = 0;                    // INPUTSTEP afterwards
    bool check = false;              // the model was compared with its project file
    bool tree = false;               // the input tree was rebuilt
    bool profile = false;            // the ground profile was drawn again
    bool pane = false;               // the 3D pane is the current window
    std::string view;                // the 3D view built and shown: "undeformed", "deformed" or none
    bool operator==(const Effects&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Effects& e);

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
    // Runs the action and tells what it did. The model matches its project file before it (so that
    // a change check finds a change only the action made), the input tree is empty, the ground
    // profile's picture blank, the main window current and results shown deformed (so that a 3D
    // view "as it shows now" is told from the undeformed one).
    static Effects watch(const std::function<void()>& action);
    // Every top-level dialog hidden, as before the user opens the one a case starts from.
    static void hideAll();
    // What a case stores: arranged in the dialogs before the action, checked in the model after.
    struct Model {
        std::function<void()> arrange, verify;
    };
    // A count of the model that the action changes by `by`.
    static Model grows(int& count, int by);
    // The dialog opened, and filled from the model, as the user opens it; the input step is left
    // as opening sets it.
    static void openAsTheUserDoes(int dialog);

    std::vector<std::string> steps;
};

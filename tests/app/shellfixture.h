#pragma once
// The shell started on a test's command line, over the program's resources and the list-panel
// stand-ins, with every hook of the shell doing nothing until a test binds it.
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"

class Shell : public harness::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // startVellisont with these command-line arguments after the program's name.
    static void start(const std::vector<std::string>& arguments = {});
    // A project file of the new-project model written by the program's writer; with results it
    // holds the (zero) results of an analysis.
    static void writeProject(const std::string& name, bool withResults = false);

    // A menu or toolbar command, and a push button, as the main loop hands them over. The button's
    // message names its dialog: by default the one the user can press it in (the shown dialog
    // that holds it, else the one loaded dialog that does).
    static void command(int id);
    static void button(int id, int dialog = 0);
    // The dialog a field's message comes from, found as above; a test where that is not one
    // dialog names the sender itself (0: no loaded dialog holds the field).
    static int senderOf(int field);
    // The enabled state (1, 0) of a command on window n; -1 when the window does not hold it.
    static int enabledOn(int n, int commandId);
    // Whether the start dialog is loaded and shown.
    static bool startDialogShown();
    // The debug file's lines so far.
    static std::vector<std::string> debugLines();
};

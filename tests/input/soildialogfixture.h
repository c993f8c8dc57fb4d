#pragma once
// The soil layer dialog as the shell opens it (loaded from the program's resources, shown,
// page 121 chosen, filled) over the model of a new project.
#include <string>

#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"
#include "toolkit/dialogs/table/dialogrecord.h"

class SoilDialog : public ProgramTest {
protected:
    void SetUp() override;

    // Opens the dialog on layer `layer` (SELECTEDLAYER) with the shell's steps.
    void open(int layer = 1);
    static Field& fieldOf(int dialog, int id);
    // The user's edits, as the dialog layer records them.
    static void type(int dialog, int id, const std::string& text);
    static void tick(int dialog, int id, int state);
    static void choose(int dialog, int id, int entry);
    // A layer of the model turned into another class and model, without the dialog.
    static void setLayer(int layer, int soilClass, int code, int pyDefault = 1, int stiffnessDefault = 1);
    static std::string trimmedText(int dialog, int id);
};

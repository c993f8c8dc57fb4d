#pragma once
// The p-y curve output's entry point and how it reads the pile chosen in its dialog without
// knowing about windows: the program binds the toolkit's dialog routines here, tests bind a
// fake. With nothing bound no pile is chosen and the output keeps the curves it has. This is the
// dialog's side, not the engine's: it moves up beside the dialog once the program's input
// dialogs exist, and the engine's CALCULATEPYDISPPU(PN) stays below.
class PyCurveOutputDialog {
public:
    virtual ~PyCurveOutputDialog() = default;
    // Makes the loaded dialog `dialog` the current one.
    virtual void WDialogSelect(int dialog) = 0;
    // The number (from 1) of the option chosen in the combo box `field` of the current dialog.
    virtual void WDialogGetMenu(int field, int& option) = 0;
};

void setPyCurveOutputDialog(PyCurveOutputDialog* dialog);
PyCurveOutputDialog* pyCurveOutputDialog();

// The dialog "P-Y Curves Output" and its combo box "Pile Number".
constexpr int PYCURVEOUTPUTDIALOG = 103;
constexpr int PYCURVEPILENUMBERFIELD = 1348;

// The curves of the pile chosen in the "Pile Number" box of "P-Y Curves Output":
// CALCULATEPYDISPPU(PN) of soil/calculatepydisppu.h with that pile, 0 when none can be read.
void CALCULATEPYDISPPU();

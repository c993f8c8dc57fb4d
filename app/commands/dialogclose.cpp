#include "app/commands/dialogclose.h"

#include <array>
#include <vector>

#include "app/commands/shellsteps.h"
#include "app/ruderi.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/piletopconnection.h"
#include "input/load/distributedloadtable.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadoptions.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/sectioninput.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "toolkit/core/wcursorshape.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/wmessageget.h"

namespace {

constexpr int CloseRequest = 2;
// The Loads dialog, which shows the pages of codes 41 to 44 on its tabs.
constexpr int LoadsDialog = 110;

// One input step: the dialogs whose close runs its action, the action, the code the close
// leaves, and whether a close that leaves this code compares the model with its file.
struct InputStep {
    int code;
    std::array<int, 2> dialogs;
    std::vector<ShellStep> action;
    int codeAfter;
    bool checks;
};

const ShellStep hideClosed{"hide the closed dialog", hideSender};

const std::vector<InputStep> inputSteps = {
    // The start dialog stands for "no project": closing it without a choice ends the program.
    {10, {139}, {{"hide 139", hideStep<139>}, {"end the program", [](int) { requestProgramEnd(); }}}, 10, false},
    {11, {101}, {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, 101}, {"hide 101", hideStep<101>}}, 11, true},
    {12,
     {104},
     {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, 104}, {"hide 104", hideStep<104>}, inputTreeStep},
     12,
     true},
    {21,
     {124},
     {{"hide 124; SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG", routineStep<closeSectionPropertyPanel>, 124}},
     21,
     true},
    {22, {133}, {}, 22, true},
    {23, {134}, {{"hide 134; NONLINEARPILE", routineStep<closeBendingStiffnessOption>, 134}}, 23, true},
    {24,
     {135},
     {{"hide 135", hideStep<135>},
      {"SAVEPILETOPCONNECTIONINFO", routineStep<SAVEPILETOPCONNECTIONINFO>, 135},
      groundProfileStep},
     24,
     true},
    {26, {137}, {{"hide 137; SAVENONLINEARBENDINGPROPS", routineStep<closeBendingStiffnessInput>, 137}}, 23, true},
    {27, {154}, {{"hide 154", hideStep<154>}}, 22, true},
    {28, {147}, {{"hide 147", hideStep<147>}}, 501, false},
    {31,
     {120},
     {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120",
       [](int) { soilLayerButton(CloseRequest); }, 120},
      pane3DStep,
      groundProfileStep,
      inputTreeStep},
     72,
     true},
    // The loads picture after the loads: it shows what was stored.
    {41,
     {126, LoadsDialog},
     {hideClosed, {"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, 126}, groundProfileStep,
      inputTreeStep},
     41,
     true},
    {42,
     {125, LoadsDialog},
     {{"SAVECYCLELOADPARA", routineStep<SAVECYCLELOADPARA>, 125}, hideClosed, groundProfileStep},
     42,
     true},
    {43,
     {112, LoadsDialog},
     {{"SAVEDISTRIBUTEDLOADPARA", routineStep<SAVEDISTRIBUTEDLOADPARA>, 112}, pane3DStep, hideClosed},
     43,
     true},
    {44, {151, LoadsDialog}, {hideClosed, {"SAVEVELLISONTOPTION", routineStep<SAVEVELLISONTOPTION>, 151}}, 44, true},
    {45,
     {131},
     {{"hide 131", hideStep<131>}, pane3DStep, {"SAVEDISTRIBUTEDLOADPARA", routineStep<SAVEDISTRIBUTEDLOADPARA>, 112}},
     43,
     true},
    {46, {127}, {{"hide 127", hideStep<127>}, {"SAVEPMGROUPPARA", routineStep<SAVEPMGROUPPARA>, 123}}, 44, true},
    {50, {105}, {{"hide 105", hideStep<105>}}, 50, false},
    {51, {140}, {{"hide 140", hideStep<140>}}, 51, false},
    {53, {103}, {}, 53, false},
    {54, {143}, {}, 54, false},
    {61, {146}, {{"hide 146", hideStep<146>}}, 61, false},
    {62, {108}, {{"hide 108", hideStep<108>}}, 62, false},
    {63, {160}, {{"hide 160", hideStep<160>}}, 63, false},
    {71,
     {161},
     {{"hide 161", hideStep<161>},
      {"SAVEDISPLAYSETTINGDIALOG", [](int) { shellHooks().SAVEDISPLAYSETTINGDIALOG(); }, 161},
      pane3DStep,
      undeformedViewStep,
      groundProfileStep},
     72,
     false},
    {72, {IDD_PROFILE}, {{"hide 130", hideStep<IDD_PROFILE>}}, 72, false},
    {501, {156, 147}, {{"hide 147", hideStep<147>}}, 501, false},
    {502, {158}, {{"hide 158", hideStep<158>}}, 502, false},
};

// What the close of a dialog does by its number alone, before and after the code's action.
struct DialogClose {
    int dialog;
    std::vector<ShellStep> steps;
};

const std::vector<DialogClose> beforeTheCode = {
    {103, {hideClosed}},
    {142, {hideClosed}},
    {143, {hideClosed}},
    {156, {hideClosed}},
    {174, {hideClosed}},
    {176, {hideClosed}},
    {178, {hideClosed}},
    {180, {hideClosed}},
    {133,
     {{"hide 133; SAVEPILELENGTH", [](int d) { pileLayoutButton(d, CloseRequest); }},
      pane3DStep,
      undeformedViewStep}},
    {135, {{"hide 135; SAVEPILETOPCONNECTIONINPUT", [](int d) { pileGridButton(d, CloseRequest); }}}},
    {163,
     {{"hide 163", hideStep<163>},
      {"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>},
      inputTreeStep,
      pane3DStep,
      undeformedViewStep}},
};

const std::vector<DialogClose> afterTheCode = {
    {140, {hideClosed}},
    {183, {{"SAVEPILESECTION; hide 183", routineStep<closeDefineSection>}, inputTreeStep}},
    {184,
     {{"SAVEPILEPOS; hide 184; PLOTPILELAYOUT", [](int d) { pileLayoutButton(d, CloseRequest); }},
      currentViewStep}},
    {185, {hideClosed}},
    {166,
     {{"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", [](int d) { pileGridButton(d, CloseRequest); }},
      currentViewStep}},
    {186,
     {{"hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST; show 185; PLOTPILELAYOUT",
       [](int d) { pileGridButton(d, CloseRequest); }},
      currentViewStep}},
    {187, {{"SAVEPILELAYOUTSPACING; hide 187", [](int d) { pileGridButton(d, CloseRequest); }}}},
};

void closeByDialog(const std::vector<DialogClose>& table, int dialog) {
    for (const DialogClose& c : table)
        if (c.dialog == dialog) {
            runShellSteps(c.steps, dialog);
            return;
        }
}

const InputStep* inputStepOf(int code) {
    for (const InputStep& s : inputSteps)
        if (s.code == code) return &s;
    return nullptr;
}

bool closes(const InputStep& s, int dialog) {
    return dialog != 0 && (s.dialogs[0] == dialog || s.dialogs[1] == dialog);
}

}  // namespace

void dialogCloseDispatch(MessageRecordType& record) {
    const int closed = record.win;
    closeByDialog(beforeTheCode, closed);
    // From the first close on, an empty field reads 0 rather than the toolkit's undefined value.
    WUndefinedValues(0, 0.0f, 0.0);
    WCursorShape(0);
    // The code's action belongs to its own dialog; any other close only hides what was closed
    // (the action would store or hide another dialog than the one the user closed).
    if (const InputStep* s = inputStepOf(INPUTSTEP); s && closes(*s, closed)) {
        runShellSteps(s->action, closed);
        INPUTSTEP = s->codeAfter;
    } else {
        runShellSteps(std::span(&hideClosed, 1), closed);
    }
    closeByDialog(afterTheCode, closed);
    if (const InputStep* s = inputStepOf(INPUTSTEP); s && s->checks)
        runShellSteps(std::span(&changeCheckStep, 1), closed);
}

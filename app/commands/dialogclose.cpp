#include "app/commands/dialogclose.h"

#include <vector>

#include "app/commands/shellsteps.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/piletopconnection.h"
#include "input/load/distributedloadtable.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "input/load/pycurveoutput.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/sectionids.h"
#include "input/section/sectioninput.h"
#include "input/section/sectionpropertypanel.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "view3d/view3dids.h"

namespace {

constexpr int CloseRequest = 2;

// One input step: the dialogs whose close runs its action, the action, the code the close
// leaves (0: the one the action leaves), and whether a close that leaves this code compares the
// model with its file.
struct InputStep {
    int code;
    Senders dialogs;
    std::vector<ShellStep> action;
    int codeAfter;
    bool checks;
};

const ShellStep hideClosed{"hide the closed dialog", hideSender};

// A refused distributed load table keeps the closed dialog up with what was typed; the table
// keeps its code, so that its next close stores again. The page's close selects the 3D pane
// between its store and its hide.
bool distributedPageStored = false;
void storeDistributedPage(int) { distributedPageStored = SAVEDISTRIBUTEDLOADPARA(); }
void hideStoredDistributedPage(int closed) {
    if (distributedPageStored) hideDialog(closed);
}
void storeDistributedTable(int) {
    if (!SAVEDISTRIBUTEDLOADPARA()) return;
    hideDialog(loads::DistributedTable);
    INPUTSTEP = 43;
}

const std::vector<InputStep> inputSteps = {
    // Closed without a choice, the start dialog leaves the bare main window, whose close box ends
    // the program.
    {10, {IDD_START}, {{"hide 139", hideStep<IDD_START>}}, 10, false},
    {11,
     {projectdialogs::TitleDialog},
     {{"SAVETITLEINFO", routineStep<SAVETITLEINFO>, projectdialogs::TitleDialog},
      {"hide 101", hideStep<projectdialogs::TitleDialog>}},
     11,
     true},
    {12,
     {projectdialogs::OptionsDialog},
     {{"SAVEOPTIONINFO", routineStep<SAVEOPTIONINFO>, projectdialogs::OptionsDialog},
      {"hide 104", hideStep<projectdialogs::OptionsDialog>},
      inputTreeStep},
     12,
     true},
    {21,
     {section::SectionPropertyPanel},
     {{"hide 124; SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG", routineStep<closeSectionPropertyPanel>,
       section::SectionPropertyPanel}},
     21,
     true},
    {22, {pilelayout::PileLayoutDialog}, {}, 22, true},
    {23,
     {section::BendingOptionDialog},
     {{"hide 134; NONLINEARPILE", routineStep<closeBendingStiffnessOption>, section::BendingOptionDialog}},
     23,
     true},
    {24,
     {pilelayout::ConnectionDialog},
     {{"hide 135", hideStep<pilelayout::ConnectionDialog>},
      {"SAVEPILETOPCONNECTIONINFO", routineStep<SAVEPILETOPCONNECTIONINFO>, pilelayout::ConnectionDialog},
      groundProfileStep},
     24,
     true},
    // Closing "Section Input" stores the section property panel as the panel's own close does.
    {25,
     {section::SectionInputDialog},
     {{"hide 136", hideStep<section::SectionInputDialog>},
      {"CLOSESECTIONPROPERTYDIALOG", routineStep<CLOSESECTIONPROPERTYDIALOG>, section::SectionPropertyPanel}},
     21,
     true},
    {26,
     {section::BendingInputDialog},
     {{"hide 137; SAVENONLINEARBENDINGPROPS", routineStep<closeBendingStiffnessInput>, section::BendingInputDialog}},
     23,
     true},
    {27, {pilelayout::CoordinateSystemDialog}, {{"hide 154", hideStep<pilelayout::CoordinateSystemDialog>}}, 22, true},
    {28, {pilecapresults::SummaryDialog}, {{"hide 147", hideStep<pilecapresults::SummaryDialog>}}, 501, false},
    {31,
     {soillayer::SoilLayerDialog},
     {{"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120",
       [](int) { soilLayerButton(CloseRequest); }, soillayer::SoilLayerDialog},
      pane3DStep,
      groundProfileStep,
      inputTreeStep},
     72,
     true},
    // The loads picture after the loads: the profile dialog may be up beside them, and it must
    // show what was stored.
    {41,
     {loads::LoadCasePage, loads::LoadsDialog},
     {hideClosed,
      {"SAVEVELLISONTLOADCASE", routineStep<SAVEVELLISONTLOADCASE>, loads::LoadCasePage},
      groundProfileStep,
      inputTreeStep},
     41,
     true},
    {42,
     {loads::CyclicPage, loads::LoadsDialog},
     {{"SAVECYCLELOADPARA", routineStep<SAVECYCLELOADPARA>, loads::CyclicPage}, hideClosed, groundProfileStep},
     42,
     true},
    {43,
     {loads::DistributedPage, loads::LoadsDialog},
     {{"SAVEDISTRIBUTEDLOADPARA", storeDistributedPage},
      pane3DStep,
      {"hide the closed dialog", hideStoredDistributedPage}},
     43,
     true},
    // The group factors dialog and the group-effect page share their code. Each close stores
    // its own dialog: the page's close storing the group factors would write what that hidden
    // dialog showed last (another project's, perhaps) over the piles' factors.
    {44,
     {groupfactors::GroupFactorsDialog},
     {hideClosed, {"SAVEVELLISONTOPTION", routineStep<SAVEVELLISONTOPTION>, groupfactors::GroupFactorsDialog}},
     44,
     true},
    {44,
     {loads::GroupEffectPage, loads::LoadsDialog},
     {hideClosed, {"SAVEPMGROUPPARA", routineStep<SAVEPMGROUPPARA>, loads::GroupEffectPage}},
     44,
     true},
    {45, {loads::DistributedTable}, {{"SAVEDISTRIBUTEDLOADPARA; hide 131", storeDistributedTable}, pane3DStep}, 0, true},
    {46,
     {loads::PMultiplierTable},
     {{"hide 127", hideStep<loads::PMultiplierTable>},
      {"SAVEPMGROUPPARA", routineStep<SAVEPMGROUPPARA>, loads::GroupEffectPage}},
     44,
     true},
    {50, {IDD_ANALYZE}, {{"hide 105", hideStep<IDD_ANALYZE>}}, 50, false},
    {51, {resultsdialog::DialogId}, {{"hide 140", hideStep<resultsdialog::DialogId>}}, 51, false},
    {53, {pycurveoutput::PyCurvesDialog}, {}, 53, false},
    {54, {headcurves::DialogId}, {}, 54, false},
    {61, {IDD_ABOUT}, {{"hide 146", hideStep<IDD_ABOUT>}}, 61, false},
    {62, {inputsummary::SoilSummaryDialog}, {{"hide 108", hideStep<inputsummary::SoilSummaryDialog>}}, 62, false},
    {63, {inputsummary::PileSummaryDialog}, {{"hide 160", hideStep<inputsummary::PileSummaryDialog>}}, 63, false},
    {71,
     {view3d::DisplayOptionsDialog},
     {{"hide 161", hideStep<view3d::DisplayOptionsDialog>},
      {"SAVEDISPLAYSETTINGDIALOG", [](int) { shellHooks().SAVEDISPLAYSETTINGDIALOG(); }, view3d::DisplayOptionsDialog},
      pane3DStep,
      undeformedViewStep,
      groundProfileStep},
     72,
     false},
    {72, {profile::Dialog}, {{"hide 130", hideStep<profile::Dialog>}}, 72, false},
    {501,
     {pilecapresults::CapDialog, pilecapresults::SummaryDialog},
     {{"hide 147", hideStep<pilecapresults::SummaryDialog>}},
     501,
     false},
    {502, {pilecapresults::ContourDialog}, {{"hide 158", hideStep<pilecapresults::ContourDialog>}}, 502, false},
};

// What the close of a dialog does by its number alone, before and after the code's action.
struct DialogClose {
    int dialog;
    std::vector<ShellStep> steps;
    // Its steps decide whether the dialog goes (the wizard asks first, and stays when that
    // question is cancelled): no other step hides it.
    bool hidesItself = false;
};

const std::vector<DialogClose> beforeTheCode = {
    {pycurveoutput::PyCurvesDialog, {hideClosed}},
    {resulttables::CurveTableDialog, {hideClosed}},
    {headcurves::DialogId, {hideClosed}},
    {pilecapresults::CapDialog, {hideClosed}},
    {resulttables::NodeTableDialog, {hideClosed}},
    {inputsummary::LoadSummaryDialog, {hideClosed}},
    {resulttables::HeadTableDialog, {hideClosed}},
    {headcurves::TableDialog, {hideClosed}},
    // The store's warning of heads too close brings the dialog back to be mended.
    {pilelayout::PileLayoutDialog,
     {{"hide 133; SAVEPILELENGTH", [](int d) { pileLayoutButton(d, CloseRequest); }}, pane3DStep, undeformedViewStep},
     true},
    {pilelayout::ConnectionDialog,
     {{"hide 135; SAVEPILETOPCONNECTIONINPUT", [](int d) { pileGridButton(d, CloseRequest); }}}},
    {loads::LoadCaseTable,
     {{"hide 163", hideStep<loads::LoadCaseTable>},
      {"SAVEPILELOADTABLEINPUT", routineStep<SAVEPILELOADTABLEINPUT>},
      inputTreeStep,
      pane3DStep,
      undeformedViewStep}},
};

const std::vector<DialogClose> afterTheCode = {
    {resultsdialog::DialogId, {hideClosed}},
    // A refused store keeps the dialog up with what was typed.
    {section::DefineSectionDialog,
     {{"SAVEPILESECTION; hide 183", routineStep<closeDefineSection>}, inputTreeStep},
     true},
    {pilelayout::PilePositionDialog,
     {{"SAVEPILEPOS; hide 184; PLOTPILELAYOUT", [](int d) { pileLayoutButton(d, CloseRequest); }}, currentViewStep}},
    {pilelayout::LayoutPlotDialog, {hideClosed}},
    {pilelayout::LayoutTableDialog,
     {{"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", [](int d) { pileGridButton(d, CloseRequest); }},
      currentViewStep}},
    {pilelayout::LayoutWizardDialog,
     {{"hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST; show 185; PLOTPILELAYOUT",
       [](int d) { pileGridButton(d, CloseRequest); }},
      currentViewStep},
     true},
    {pilelayout::SpacingDialog, {{"SAVEPILELAYOUTSPACING; hide 187", [](int d) { pileGridButton(d, CloseRequest); }}}},
};

bool hidesItself(int dialog) {
    for (const auto* table : {&beforeTheCode, &afterTheCode})
        for (const DialogClose& c : *table)
            if (c.dialog == dialog) return c.hidesItself;
    return false;
}

// The dialog that fills a window (the 3D view's pane) goes only with its window: Escape in it
// closes nothing.
bool fillsAWindow(int dialog) {
    const Dialog* d = findDialogById(dialog);
    return d && d->record.combinedWindow;
}

void closeByDialog(const std::vector<DialogClose>& table, int dialog) {
    for (const DialogClose& c : table)
        if (c.dialog == dialog) {
            runShellSteps(c.steps, dialog);
            return;
        }
}

// Escape within a tab page closes the dialog that holds the page, as its close box does: a page
// is neither closed nor hidden alone.
int holderOf(int dialog) {
    const Dialog* d = findDialogById(dialog);
    while (d && pageOwner(*d)) d = pageOwner(*d);
    return d ? d->record.dialogId : dialog;
}

const InputStep* inputStepOf(int code) {
    for (const InputStep& s : inputSteps)
        if (s.code == code) return &s;
    return nullptr;
}

// The step of the code whose dialogs include the one closed (a code may name several).
const InputStep* inputStepClosing(int code, int closed) {
    for (const InputStep& s : inputSteps)
        if (s.code == code && sentBy(s.dialogs, closed)) return &s;
    return nullptr;
}

}  // namespace

void dialogCloseDispatch(MessageRecordType& record) {
    const int closed = holderOf(record.win);
    closeByDialog(beforeTheCode, closed);
    // From the first close on, an empty field reads 0 rather than the toolkit's undefined value.
    WUndefinedValues(0, 0.0f, 0.0);
    WCursorShape(0);
    // The code's action belongs to its own dialog; any other close only hides what was closed
    // (the action would store or hide another dialog than the one the user closed).
    if (const InputStep* s = inputStepClosing(INPUTSTEP, closed)) {
        runShellSteps(s->action, closed);
        if (s->codeAfter != 0) INPUTSTEP = s->codeAfter;
    } else if (!hidesItself(closed) && !fillsAWindow(closed)) {
        runShellSteps(std::span(&hideClosed, 1), closed);
    }
    closeByDialog(afterTheCode, closed);
    if (const InputStep* s = inputStepOf(INPUTSTEP); s && s->checks)
        runShellSteps(std::span(&changeCheckStep, 1), closed);
}

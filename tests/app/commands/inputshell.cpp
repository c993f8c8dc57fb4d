/*
 * Puts a project and its dialogs into a known state, sends button presses straight to the
 * dispatcher and reports what changed. A case hides everything, opens its dialog by the route a
 * user would take, arranges values, and then lets watch run the press. watch resets what it
 * measures, swaps some shell hooks for recorders, runs the action and compares the state before
 * and after. The handlers work on global model, dialog and window state, so the opening must come
 * before watch takes its snapshot, or the opening would count as an effect.
 */
#include "tests/app/commands/inputshell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "app/commands/bendingstiffnessoption.h"
#include "app/commands/shellbuttons.h"
#include "app/commands/shellsteps.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/load/loadsdialog.h"
#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"
#include "platform/windows/eventloop.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void InputShell::SetUp() {
    Shell::SetUp();
    writeProject("small.grp");
    start({"small.grp"});
    // Set after start, so the steps run while the project opens are not recorded.
    setShellStepObserver([this](std::string_view name) { steps.emplace_back(name); });
}

void InputShell::TearDown() {
    // The observer holds this fixture's pointer, so it goes before the shell is torn down.
    setShellStepObserver(nullptr);
    Shell::TearDown();
}

// Calls the dispatcher directly, without the message loop, so the effects are complete on return.
void InputShell::press(int dialog, int control) {
    MessageRecordType r;
    r.win = dialog;
    r.value1 = control;
    pushButtonDispatch(r);
}

bool InputShell::showDialog(int dialog) {
    WDialogLoad(dialog);
    if (!findDialogById(dialog)) return false;
    WDialogSelect(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 2);
    return true;
}

bool InputShell::shown(int dialog) {
    const Dialog* d = findDialogById(dialog);
    return d && d->record.shown;
}

int InputShell::showMode(int dialog) { return shown(dialog) ? findDialogById(dialog)->record.showType : 0; }

std::vector<std::string> InputShell::takeSteps() {
    std::vector<std::string> taken;
    taken.swap(steps);
    return taken;
}

// Makes a failed comparison readable, for example "hidden { 120 } shown { } step 72 tree profile
// pane view undeformed".
std::ostream& operator<<(std::ostream& out, const Effects& e) {
    const auto list = [&out](const char* name, const std::vector<int>& ids) {
        out << name << " {";
        for (int id : ids) out << " " << id;
        out << " } ";
    };
    list("hidden", e.hidden);
    list("shown", e.shown);
    out << "step " << e.step << (e.check ? " check" : "") << (e.tree ? " tree" : "") << (e.profile ? " profile" : "")
        << (e.pane ? " pane" : "");
    if (!e.view.empty()) out << " view " << e.view;
    return out;
}

namespace {

// The top-level dialogs shown now.
std::vector<int> shownDialogs() {
    std::vector<int> ids;
    for (int slot = 1; slot <= dialogCount(); ++slot)
        if (const Dialog* d = dialogAtSlot(slot); d && d->record.shown && !d->isChild())
            ids.push_back(d->record.dialogId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Each comparison is recognised by its "CID =" text in the debug lines. These accumulate, so
// callers compare two counts.
int changeChecks(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("CID =") != std::string::npos;
    }));
}

constexpr int Blank = 0xFF00FF;  // no colour of the ground profile
constexpr int InputTreeDialog = 225, InputTreeField = 1556;

}  // namespace

void InputShell::hideAll() {
    // The ids are a copy taken before the first hide, so hiding does not disturb the loop.
    for (int id : shownDialogs()) {
        WDialogSelect(id);
        WDialogHide();
    }
}

Effects InputShell::watch(const std::function<void()>& action) {
    SAVEINPUTBINARYFILE(INPUTFILENAME.trimmed());
    Dialog* treeDialog = findDialogById(InputTreeDialog);
    Field* tree = treeDialog ? treeDialog->field(InputTreeField) : nullptr;
    if (tree) tree->treeItems.clear();
    WBitmapClear(GROUNDPROFILEBITMAP, std::nullopt, std::nullopt, std::nullopt, std::nullopt, Blank);
    WindowSelect(0);
    RESULTSDISPLAY = 1;
    std::string view;
    ShellHooks& h = shellHooks();
    // The recorders refer to the local view string, so the whole hook set is put back before this
    // function returns.
    const ShellHooks kept = h;
    h.BUILDVELLISONT3DVIEW = [&view] { view = "undeformed"; };
    h.BUILDDEFORMEDVELLISONT3DVIEW = [&view] { view = "deformed"; };
    h.VELLISONT3DVIEW = [&view] { view += " shown"; };
    const std::vector<int> before = shownDialogs();
    const int checks = changeChecks(debugLines());

    action();

    h = kept;
    Effects e;
    const std::vector<int> after = shownDialogs();
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(e.hidden));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(e.shown));
    e.step = INPUTSTEP;
    e.check = changeChecks(debugLines()) > checks;
    e.tree = tree && !tree->treeItems.empty();
    const plat::Surface* profile = selectableBitmap(GROUNDPROFILEBITMAP);
    // The whole bitmap was filled with Blank, so one corner pixel tells whether it was drawn
    // again.
    e.profile = profile && profile->pixel(0, 0) != Blank;
    e.pane = WindowTable.currentWindow == VIEW3DPANE;
    // Built and then shown: anything else is no view the user sees.
    if (view == "undeformed shown" || view == "deformed shown") e.view = view.substr(0, view.find(' '));
    else e.view = view;
    return e;
}

InputShell::Model InputShell::grows(int& count, int by) {
    // Both closures share one number, filled when arrange runs, not when grows is called. A table
    // of cases is built before its first row runs, and earlier rows may change the same count.
    // With 5 at arrange and by -1, verify expects 4. The count is held by reference and must
    // outlive the closures.
    auto before = std::make_shared<int>();
    return {[&count, before] { *before = count; }, [&count, before, by] { EXPECT_EQ(count, *before + by); }};
}

void InputShell::openAsTheUserDoes(int dialog) {
    const std::map<int, int> commands = {{101, 40043}, {104, 40005}, {120, 40007}, {135, 40036},
                                         {163, 40008}, {151, 40055}, {166, 40029}, {186, 40093}};
    // Dialogs reached through another dialog's button leave that one open too: 137 comes up over
    // 134, and 187 over 186. Callers that need a fixed input step set it afterwards, since these
    // routes may change it.
    if (auto c = commands.find(dialog); c != commands.end()) {
        command(c->second);
    } else if (dialog == 126 || dialog == 125 || dialog == 112 || dialog == 123) {
        openLoadsDialog(dialog);
    } else if (dialog == 183) {
        press(223, 1522);
    } else if (dialog == 184) {
        press(182, 1519);
    } else if (dialog == 187) {
        command(40093);
        press(186, 1540);
    } else if (dialog == 134) {
        openBendingStiffnessOption();
    } else if (dialog == 137) {
        openBendingStiffnessOption();
        press(134, 1161);
    } else if (dialog == 131) {
        openLoadsDialog(112);
        press(112, 1112);
    } else if (dialog == 127) {
        openLoadsDialog(123);
        press(123, 1111);
    } else if (dialog != 223 && dialog != 182) {
        showDialog(dialog);  // the panels 223 and 182 stand in the main window
    }
}

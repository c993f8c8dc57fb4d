/*
 * Runs the program inside the test process. SetUp puts the toolkit, hooks and resource catalogue
 * into a known state, start runs the program's start-up on a made-up command line, and command and
 * button then hand message records straight to the dispatchers. These settings are process-wide,
 * so TearDown puts them back for the next test.
 */
#include "tests/app/shellfixture.h"

#include <fstream>
#include <stdexcept>

#include "app/commands/commanddispatch.h"
#include "app/commands/shellbuttons.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "model/defaultnewinputfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace res {
extern const Catalogue testAppResources;
}

void Shell::SetUp() {
    // Throwing turns a process exit into an exception, such as "exit 3" for code 3, so the test
    // run outlives it.
    vl::setProcessExitHandler([](int code) { throw std::runtime_error("exit " + std::to_string(code)); });
    res::useCatalogue(&res::testAppResources);
    resetToolkitStart();
    resetShellHooks();
    // The debug file of this test's directory.
    YYDebugFileName("");
}

void Shell::TearDown() {
    // Windows close first, and the events still pending run before the hooks and catalogue are
    // reset.
    WindowCloseAll();
    plat::processPendingEvents();
    resetShellHooks();
    res::useCatalogue(nullptr);
    vl::setCommandLine({});
    vl::setProcessExitHandler(nullptr);
    harness::GuiTest::TearDown();
}

void Shell::start(const std::vector<std::string>& arguments) {
    // The program's name takes the first place, so {"Sample.grp"} becomes {"vellisont",
    // "Sample.grp"}.
    std::vector<std::string> line{"vellisont"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    vl::setCommandLine(line);
    startVellisont();
    plat::processPendingEvents();
}

void Shell::writeProject(const std::string& name, bool withResults) {
    DEFAULTNEWINPUTFILE();
    RESULTSFLAG = withResults ? 1 : 0;
    if (!SAVEINPUTBINARYFILE(name).ok) throw std::runtime_error("cannot write " + name);
    // The model is global: the defaults are set again so the test doesn't go on with the state
    // just written. A failed write throws before this.
    DEFAULTNEWINPUTFILE();
}

void Shell::command(int id) {
    MessageRecordType r;
    r.value1 = id;
    COMMANDDISPATCH(r);
}

void Shell::button(int id, int dialog) {
    MessageRecordType r;
    r.win = dialog != 0 ? dialog : senderOf(id);
    r.value1 = id;
    pushButtonDispatch(r);
}

int Shell::senderOf(int field) {
    std::vector<int> shown, loaded;
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* d = dialogAtSlot(slot);
        if (!d || !d->field(field)) continue;
        loaded.push_back(d->record.dialogId);
        if (d->record.shown) shown.push_back(d->record.dialogId);
    }
    // Shown dialogs outrank loaded ones: with 105 and 181 holding the field and only 181 shown,
    // the answer is 181. Two candidates record a failure, yet 0 is still returned.
    const std::vector<int>& from = shown.empty() ? loaded : shown;
    if (from.size() == 1) return from.front();
    if (from.size() > 1) ADD_FAILURE() << "field " << field << " is in dialogs " << from[0] << " and " << from[1];
    return 0;
}

int Shell::enabledOn(int n, int commandId) {
    // Window n stays selected afterwards.
    WindowSelect(n);
    int state = 0, error = 0;
    YYMenuStateGet(commandId, 1, state, error);
    return error ? -1 : state;
}

bool Shell::startDialogShown() {
    const Dialog* d = findDialogById(139);
    return d && d->record.shown;
}

std::vector<std::string> Shell::debugLines() { return harness::debugFileLines(); }

#include "tests/app/commands/inputshell.h"

#include <optional>

#include "app/commands/shellbuttons.h"
#include "app/commands/shellsteps.h"
#include "platform/windows/eventloop.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void InputShell::SetUp() {
    Shell::SetUp();
    writeProject("small.grp");
    start({"small.grp"});
    setShellStepObserver([this](std::string_view name) { steps.emplace_back(name); });
}

void InputShell::TearDown() {
    setShellStepObserver(nullptr);
    Shell::TearDown();
}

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

/*
 * Runs a dialog while the other windows are held, then puts back the input states, the platform's
 * dialog owner and the focus. runModal is the core: it records the states in an InputStateFound,
 * disables the windows, calls the dialog and undoes it all in turn. The message boxes go through
 * it too, with the modal refresh begun before and ended after it.
 */
#include "toolkit/core/commondialogs/modaldiscipline.h"

#include <algorithm>
#include <string>

#include "platform/dialogs/answers.h"
#include "platform/dialogs/dialogowner.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

InputStateFound::InputStateFound() {
    for (int n = 0; n <= kMaxChildWindow; ++n) {
        // An empty window number is stored as a null frame, which giveBack skips.
        plat::Frame* f = WindowTable.frame(n).get();
        frames_.emplace_back(f, f && f->isEnabled());
    }
}

void InputStateFound::giveBack() const {
    blocked_.restore();
    // A window may have been closed or its number reused while the dialog ran, so the pointer is
    // compared with the table's before it is used.
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (const auto& [f, enabled] = frames_[static_cast<std::size_t>(n)]; f && WindowTable.frame(n).get() == f)
            f->setEnabled(enabled);
}

void runModal(const std::function<void()>& dialog, bool owned) {
    plat::Widget* owner = owned ? dialogHooks().owner() : nullptr;
    plat::FocusKeeper focus;
    // Must come before modalDisable, or the states given back would be the disabled ones.
    const InputStateFound found;
    dialogHooks().modalDisable(owner, 1);
    // Kept so that a dialog run from inside another one hands the outer owner back.
    plat::Widget* previousOwner = plat::dialogOwner();
    plat::setDialogOwner(owner);
    dialog();
    plat::setDialogOwner(previousOwner);
    found.giveBack();
    if (!owner) return;
    const int n = windowOfWidget(owner);
    // Only a child window is activated again: window 0 and a window without a parent are passed
    // over.
    if (n > 0 && WindowTable.parentWindow(n) >= 0) YYWindowActivate(owner);
    focus.restoreInside(*owner);
}

void modalRefreshBegin() { dialogHooks().modalSnapshot(1, -1); }
void modalRefreshEnd() { dialogHooks().modalSnapshot(0, -1); }

namespace {

int showMessageBox(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title,
                   bool owned) {
    plat::MessageBoxRequest r;
    r.text = std::string(text);
    r.title = std::string(title);
    switch (buttonSet) {
        case 1: r.buttons = {plat::ButtonOk, plat::ButtonCancel}; break;
        case 2: r.buttons = {plat::ButtonRetry, plat::ButtonCancel}; break;
        case 3: r.buttons = {plat::ButtonYes, plat::ButtonNo}; break;
        case 4: r.buttons = {plat::ButtonYes, plat::ButtonNo, plat::ButtonCancel}; break;
        case 5: r.buttons = {plat::ButtonAbort, plat::ButtonRetry, plat::ButtonIgnore}; break;
        default: r.buttons = {plat::ButtonOk}; break;
    }
    // Positions count from 1 and are held within the buttons: for Yes and No, 0 gives Yes and 5
    // gives No.
    const std::size_t at = static_cast<std::size_t>(std::clamp(defaultPosition, 1, static_cast<int>(r.buttons.size())) - 1);
    r.defaultButton = r.buttons[at];
    switch (icon) {
        case 1: r.icon = plat::MessageIcon::Stop; break;
        case 2: r.icon = plat::MessageIcon::Question; break;
        case 3: r.icon = plat::MessageIcon::Exclamation; break;
        case 4: r.icon = plat::MessageIcon::Information; break;
        default: r.icon = plat::MessageIcon::None; break;
    }
    int answer = -1;
    modalRefreshBegin();
    runModal([&] { answer = plat::answers().messageBox(r); }, owned);
    modalRefreshEnd();
    // An answer of 0 or less becomes -1, as when the box never set one.
    return answer > 0 ? answer : -1;
}

}  // namespace

int showMessageBoxModal(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title) {
    return showMessageBox(buttonSet, icon, defaultPosition, text, title, true);
}

int showMessageBoxUnowned(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title) {
    return showMessageBox(buttonSet, icon, defaultPosition, text, title, false);
}

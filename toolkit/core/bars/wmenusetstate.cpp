/*
 * Reads and changes single menu items by command id while the program runs. Each operation looks
 * the id up in the addressed menu, which gives the popup holding the item and its position there,
 * and then acts on that popup. States are shared with the toolbar buttons of the same id in the
 * window's five slots. While a floating menu is prepared, the window's toolbars and menu bar are
 * left alone. The inner functions hand back an error code, which the WMenu functions report.
 */
#include "toolkit/core/bars/wmenusetstate.h"

#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/bartable.h"

namespace {

// An item's text as the menu takes it: up to its first zero character, without trailing blanks.
std::string itemText(std::string_view text) { return std::string(vl::platformText(text)); }

// The addressed window's menu record slot for prompt counts: 51 while a floating menu is prepared.
int& promptCount() {
    // Returned by reference so that callers count up and down in the record itself. The count has
    // to follow each prompt that is added or removed.
    return FloatingMenu.prepared ? FloatingMenu.promptCount : BarTable.menus(addressedWindow()).promptCount;
}

// The addressed menu's item with the command id (its position in holder); error BadMenuItem when
// none.
int addressedItem(int commandId, plat::PopupMenu*& holder, int& error) {
    error = 0;
    // The holder may be a submenu, and it is meaningful only when the position returned is not
    // negative.
    const int at = YYMenuFindItem(addressedMenu(), commandId, holder);
    if (at < 0) error = ToolkitError::BadMenuItem;
    return at;
}

// After an item of the top level came or went, the bar that shows the menu shows it again.
void redrawTopLevel(const plat::PopupMenu* holder, plat::PopupMenu* menu) {
    // Entries inside a popup are not on the bar, so only a change in the menu itself needs a
    // refresh. A prepared floating menu has no bar.
    if (holder != menu || FloatingMenu.prepared) return;
    const int t = menuFrameWindow(addressedWindow());
    if (BarTable.menus(t).bar && shownMenu(t) == menu) BarTable.menus(t).bar->refresh();
}

}  // namespace

// Leaves state untouched when the id is found nowhere, so callers give it a value first. The menu
// item decides if there is one; buttons are asked only when the menu lacks the id.
void YYMenuStateGet(int commandId, int property, int& state, int& error) {
    error = 0;
    plat::PopupMenu* holder = nullptr;
    const int at = YYMenuFindItem(addressedMenu(), commandId, holder);
    if (at >= 0) {
        state = (property == 1 ? holder->isEnabled(at) : holder->isChecked(at)) ? 1 : 0;
        return;
    }
    bool found = false;
    if (!FloatingMenu.prepared) {
        const int n = addressedWindow();
        for (int slot = 0; slot < 5; ++slot) {
            plat::ToolBar* bar = toolbarOf(n, slot);
            for (int k = 0; bar && k < bar->buttonCount(); ++k)
                if (bar->buttonId(k) == commandId) {
                    // The search goes on after a match, so with several buttons of this id the
                    // last one gives the state.
                    state = (property == 1 ? bar->isButtonEnabled(k) : bar->isPressed(k)) ? 1 : 0;
                    found = true;
                }
        }
    }
    if (!found) error = ToolkitError::BadMenuItem;
}

// Sets the menu item and the matching buttons alike. A missing menu item counts as an error at
// first, and a button found later withdraws it, so a command that exists only on a toolbar
// succeeds.
void YYMenuStateSet(int commandId, int property, int state, int& error) {
    error = 0;
    plat::PopupMenu* holder = nullptr;
    const int at = YYMenuFindItem(addressedMenu(), commandId, holder);
    if (at >= 0) {
        if (property == 1) holder->setEnabled(at, state == 1);
        else holder->setChecked(at, state == 1);
        if (property == 1 && !FloatingMenu.prepared) YYMenuBarRedraw(commandId, addressedWindow());
    } else {
        error = ToolkitError::BadMenuItem;
    }
    // For a floating menu the work ends here, with the error standing if it lacks the item.
    if (FloatingMenu.prepared) return;
    const int n = addressedWindow();
    for (int slot = 0; slot < 5; ++slot) {
        plat::ToolBar* bar = toolbarOf(n, slot);
        bool has = false;
        for (int k = 0; bar && k < bar->buttonCount(); ++k) {
            if (bar->buttonId(k) != commandId) continue;
            if (property == 1) bar->setButtonEnabled(k, state == 1);
            else bar->setPressed(k, state == 1);
            has = true;
        }
        // Each bar repaints once, after all its matching buttons have changed.
        if (has) {
            error = 0;
            bar->repaintNow();
        }
    }
}

void WMenuSetState(int commandId, int property, int state) {
    int error = 0;
    // Property 1 is enabled and 2 is checked or pressed; other values are refused before anything
    // is looked up.
    if ((state != 0 && state != 1) || (property != 1 && property != 2)) {
        error = ToolkitError::BadMenuProperty;
    } else {
        int now = 0;
        // An unknown id already fails in this query, and then nothing is set.
        YYMenuStateGet(commandId, property, now, error);
        // An item already in the state is left alone, its buttons too.
        if (!error && now != state) YYMenuStateSet(commandId, property, state, error);
    }
    if (error) YYErrorReport(error, "WMenuSetState");
}

void YYMenuStringSet(int commandId, int& error, std::string_view text) {
    plat::PopupMenu* holder = nullptr;
    const int at = addressedItem(commandId, holder, error);
    if (at < 0) return;
    holder->setText(at, itemText(text));
    // The text of a prepared floating menu is on no bar, so only a window's menu is redrawn.
    if (!FloatingMenu.prepared) YYMenuBarRedraw(commandId, addressedWindow());
}

void WMenuSetString(int commandId, std::string_view text) {
    int error = 0;
    YYMenuStringSet(commandId, error, text);
    if (error) YYErrorReport(error, "WMenuSetString");
}

void YYMenuItemDelete(int commandId, int& error) {
    plat::PopupMenu* holder = nullptr;
    plat::PopupMenu* menu = addressedMenu();
    const int at = addressedItem(commandId, holder, error);
    if (at < 0) return;
    std::string prompt;
    // The prompt is asked for before the removal, because afterwards the position would name the
    // next item or none.
    if (holder->prompt(at, prompt)) --promptCount();
    holder->remove(at);
    redrawTopLevel(holder, menu);
}

void YYMenuItemInsert(int referenceId, int offset, int newId, int& error, std::string_view text) {
    plat::PopupMenu* holder = nullptr;
    plat::PopupMenu* menu = addressedMenu();
    const int at = addressedItem(referenceId, holder, error);
    if (at < 0) return;
    // Offset 1 gives the reference item's own position and 2 the one after it: for an item at 3
    // that is 3 and 4. Offset 0 on the first item would give -1 and is raised to 0.
    const int pos = std::max(0, at + offset - 1);
    // Id 0 stands for a separator, and the text is then ignored.
    if (newId == 0) holder->insertSeparator(pos);
    else holder->insertItem(pos, newId, itemText(text));
    redrawTopLevel(holder, menu);
}

void YYMenuItemPromptSet(int commandId, int& error, std::string_view text) {
    plat::PopupMenu* holder = nullptr;
    const int at = addressedItem(commandId, holder, error);
    if (at < 0) return;
    std::string old;
    // Whether a prompt was there decides the count: replacing one leaves it as it is, and clearing
    // an item without one does not lower it.
    const bool had = holder->prompt(at, old);
    if (text.empty()) {
        holder->clearPrompt(at);
        if (had) --promptCount();
    } else {
        // Stored as given, without the trimming that item texts go through.
        holder->setPrompt(at, std::string(text));
        if (!had) ++promptCount();
    }
}

/*
 * Shows help for the highlighted menu item in a status bar while a menu is open. YYMenuBarProc
 * turns the bar's events into three steps: YYMenuLoopStart puts the status bar into simple mode if
 * there may be something to show, YYMenuPromptShow replaces the text at each highlight, and
 * YYMenuLoopEnd restores the normal parts. The status bar and the menu's owner are looked up
 * separately, as they can belong to different windows. System menu texts are fixed and bypass this
 * search.
 */
#include "toolkit/core/bars/menuprompts.h"

#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"

namespace {

plat::StatusBar* promptBar(int n) {
    const int s = YYStatusBarOwner(n);
    return s >= 0 ? statusBarOf(s) : nullptr;
}

// text is left alone when the id is missing; an entry with an empty text still counts as found and
// ends the search.
bool lookUp(const res::Menu* m, int commandId, std::string& text) {
    if (!m) return false;
    for (const res::MenuPrompt& p : m->menuPrompts())
        if (p.id == commandId) {
            text = p.text;
            return true;
        }
    return false;
}

// The toolkit window whose menu the frame of window n shows.
int menuOwner(int n) {
    // Falls back to n itself when the frame shows no menu or one that no window owns.
    const int owner = shownMenuOwner(menuFrameWindow(n));
    return owner >= 0 ? owner : n;
}

void showSimple(plat::StatusBar& bar, const std::string& text) {
    bar.setSimpleText(text);
    bar.repaintNow();
}

}  // namespace

// A popup counts as the menu of n, whereas the menu bar may be showing the menu of a pane, so the
// owner is looked up.
void YYMenuLoopStart(int n, bool popup) {
    plat::StatusBar* bar = promptBar(n);
    if (!bar) return;
    const int owner = popup ? n : menuOwner(n);
    const WindowMenuRecord& m = BarTable.menus(owner);
    const WindowRecord* r = windowRecord(owner);
    // A floating menu prepared and not yet shown counts with its prompts for the menu bar too.
    const bool texts = m.strings || m.promptCount > 0 || FloatingMenu.strings || (popup && FloatingMenu.promptCount > 0) ||
                       (r && (r->kind == KindEditor || r->kind == KindGrid));
    // Leaving here keeps the parts visible, and YYMenuPromptShow then does nothing for this loop
    // because the bar is not in simple mode.
    if (!texts) return;
    bar->setSimple(true);
    showSimple(*bar, "");
}

// The order is the item's own prompt, then for an editor its hints, then the menu strings, then
// for other windows their menuHelp, and at last an empty text.
void YYMenuPromptShow(int n, int commandId, bool popupTitle, bool floating) {
    plat::StatusBar* bar = promptBar(n);
    if (!bar || !bar->isSimple()) return;
    const int owner = floating ? FloatingMenu.window : menuOwner(n);
    plat::PopupMenu* menu = floating ? FloatingMenu.menu.get() : shownMenu(menuFrameWindow(n));
    const res::Menu* own = BarTable.menus(owner).strings;
    const res::Menu* popup = FloatingMenu.strings;
    std::string text;
    // The menu strings' prompt of an id.
    const auto stringsPrompt = [&](int id) {
        // Both string tables are searched in either case; only a floating menu from the two-stage
        // preparation puts the floating strings ahead, which matters when an id occurs in both.
        if (floating && FloatingMenu.twoStage) return lookUp(popup, id, text) || lookUp(own, id, text);
        return lookUp(own, id, text) || lookUp(popup, id, text);
    };
    plat::PopupMenu* holder = nullptr;
    // Id 0 is not searched for, so it can match neither an item nor a string; holder is set only
    // when at is 0 or more.
    const int at = commandId != 0 ? YYMenuFindItem(menu, commandId, holder) : -1;
    const bool ownPrompt = at >= 0 && holder->prompt(at, text);
    // A text editor's hints come before the menu strings, which hold the program's menu behind the
    // editor's; a grid window asks its own help only where the strings hold nothing.
    WindowRecord* r = windowRecord(owner);
    const bool editorFirst = r && r->kind == KindEditor;
    if (!ownPrompt && editorFirst) {
        if (r->menuHelp(owner, commandId)) {
            bar->repaintNow();
            return;
        }
        // A popup title without a hint of the editor's shows nothing, not the program's prompt.
        if (popupTitle) {
            showSimple(*bar, "");
            return;
        }
    }
    const bool found = ownPrompt || (commandId != 0 && stringsPrompt(commandId));
    // A true result means menuHelp has dealt with the text, so it must not be overwritten below.
    if (!found && !editorFirst && r && r->menuHelp(owner, commandId)) return;
    // The empty text removes the prompt of the item highlighted before.
    showSimple(*bar, found ? text : "");
}

void YYMenuLoopEnd(int n) {
    if (plat::StatusBar* bar = promptBar(n)) bar->setSimple(false);
}

void YYMenuBarProc(plat::Widget& bar, const plat::Event& e) {
    const int n = bar.tag();
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return;
    switch (e.kind) {
        case plat::EventKind::Command: YYFrameWindowProc(*WindowTable.frame(n), e); break;
        case plat::EventKind::MenuLoop:
            if (e.visible) YYMenuLoopStart(n, false);
            else YYMenuLoopEnd(n);
            break;
        case plat::EventKind::MenuHover: YYMenuPromptShow(n, e.id, e.button == 1, false); break;
        case plat::EventKind::MenuPopup: {
            // The event goes to the window that commands are directed to, which need not be the
            // one whose frame carries the bar.
            const int target = YYCommandTarget(n);
            if (WindowRecord* r = windowRecord(target)) r->menuPopupOpening(target, e.id);
            break;
        }
        default: break;
    }
}

std::string YYSystemMenuPrompt(int command) {
    switch (command) {
        case SystemRestore: return "Restore the window to normal size";
        case SystemMove: return "Change the window position";
        case SystemSize: return "Change the window size";
        case SystemMinimize: return "Reduce the window to an icon";
        case SystemMaximize: return "Enlarge the window to full size";
        case SystemClose: return "Close the window";
        default: return "";
    }
}

// Enters simple mode by itself, without YYMenuLoopStart, and leaves it on; YYMenuLoopEnd is what
// switches it off.
void YYSystemMenuPromptShow(int n, int command) {
    plat::StatusBar* bar = promptBar(n);
    if (!bar) return;
    bar->setSimple(true);
    showSimple(*bar, YYSystemMenuPrompt(command));
}

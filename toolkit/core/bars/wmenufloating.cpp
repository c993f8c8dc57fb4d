#include "toolkit/core/bars/wmenufloating.h"

#include <span>
#include <string>

#include "platform/dialogs/answers.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/menuprompts.h"
#include "toolkit/core/bars/wmenu.h"

namespace {

// Option bit 1: screen pixels; otherwise WindowUnits across the menu window's client.
plat::Point screenPoint(int x, int y, int option) {
    const int n = WindowTable.menuWindow;
    if ((option & 1) || !WindowTable.client(n)) return {x, y};
    const plat::Rect c = WindowTable.client(n)->geometry();
    const int px = (c.width - 1) * x / 9999, py = (c.height - 1) * y / 9999;
    return WindowTable.client(n)->mapToGlobal({px, py});
}

// Tracks the floating menu for the menu window; the chosen command reaches its client as the
// menu's command, after the menu closed.
void track(plat::Point at) {
    const int n = WindowTable.menuWindow;
    FloatingMenu.window = n;
    FloatingMenu.menu->setHoverHandler([n](int id, bool popup) { YYMenuPromptShow(n, id, popup, true); });
    YYMenuLoopStart(n, true);
    const int chosen = plat::answers().trackMenu({FloatingMenu.menu.get(), at.x, at.y});
    YYMenuLoopEnd(n);
    if (chosen != 0 && WindowTable.client(n)) plat::postCommand(*WindowTable.client(n), chosen);
}

void forget() {
    YYMenuFreeData(FloatingMenu.menu.get(), kMaxChildWindow + 1);
    FloatingMenu.menu.reset();
    FloatingMenu.strings = nullptr;
    FloatingMenu.twoStage = false;
}

const res::Menu* promptsOf(int id) {
    const res::Menu* m = res::findMenu(id);
    return m && m->promptCount > 0 ? m : nullptr;
}

// What the owner's item lends a floating item of its text: as much as a buffer of 100 characters
// takes (99), cut at the first backspace, else at the first tab, so that a key hint stays behind.
std::string lentText(const std::string& text) {
    std::size_t end = 0;  // after 99 characters of UTF-8, none cut apart
    for (int characters = 0; end < text.size() && characters < 99; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    std::string lent = text.substr(0, end);
    std::size_t cut = lent.find('\b');
    if (cut == std::string::npos) cut = lent.find('\t');
    if (cut != std::string::npos) lent.resize(cut);
    return lent;
}

void sync(plat::PopupMenu& floating, plat::PopupMenu& owner) {
    for (int k = 0; k < floating.count(); ++k) {
        const int id = floating.id(k);
        if (id != 0 && floating.kind(k) != plat::MenuEntry::Separator) {
            plat::PopupMenu* holder = nullptr;
            if (const int at = YYMenuFindItem(&owner, id, holder); at >= 0) {
                floating.setEnabled(k, holder->isEnabled(at));
                floating.setChecked(k, holder->isChecked(at));
                floating.setText(k, lentText(holder->text(at)));
            }
        }
        if (plat::PopupMenu* sub = floating.submenu(k)) sync(*sub, owner);
    }
}

// Items their resource marks keep their own texts: a context menu may name a command in words
// of its own.
void keepOwnTexts(plat::PopupMenu& floating, std::span<const res::MenuItem> items) {
    for (int k = 0; k < floating.count() && k < static_cast<int>(items.size()); ++k) {
        const res::MenuItem& it = items[static_cast<std::size_t>(k)];
        if (it.flags & res::MenuOwnText) floating.setText(k, it.text);
        if (plat::PopupMenu* sub = floating.submenu(k)) keepOwnTexts(*sub, it.items());
    }
}

}  // namespace

void YYPopupMenuSync(plat::PopupMenu& floating, plat::PopupMenu* owner) {
    if (owner) sync(floating, *owner);
}

void YYPopupMenu(int id, int x, int y, int option, int& error) {
    error = 0;
    const plat::Point at = screenPoint(x, y, option);
    std::unique_ptr<plat::PopupMenu> menu = YYMenuLoad(id);
    if (!menu) {
        error = ToolkitError::NoSuchMenuOrBar;
        return;
    }
    FloatingMenu.menu = std::move(menu);
    const int owner = YYMenuOwnerWindow(WindowTable.menuWindow);
    YYPopupMenuSync(*FloatingMenu.menu, menuOf(owner) ? menuOf(owner) : menuOf(0));
    keepOwnTexts(*FloatingMenu.menu, res::findMenu(id)->items());
    FloatingMenu.strings = promptsOf(id);
    FloatingMenu.twoStage = false;
    track(at);
    forget();
}

void WMenuFloating(int id, int x, int y, int option) {
    int error = 0;
    YYPopupMenu(id, x, y, option, error);
    if (error) YYErrorReport(error, "WMenuFloating");
}

void YYPopupMenuPrepare(int id, int& error) {
    error = 0;
    std::unique_ptr<plat::PopupMenu> menu = YYMenuLoad(id);
    if (!menu) {
        error = ToolkitError::NoSuchMenuOrBar;
        return;
    }
    forget();
    FloatingMenu.menu = std::move(menu);
    FloatingMenu.strings = promptsOf(id);
    FloatingMenu.prepared = true;
}

void YYPopupMenuTrack(int x, int y, int option, int& error) {
    error = 0;
    if (!FloatingMenu.prepared || !FloatingMenu.menu) {
        error = ToolkitError::NoSuchMenuOrBar;
        return;
    }
    FloatingMenu.twoStage = true;
    track(screenPoint(x, y, option));
    forget();
    FloatingMenu.prepared = false;
}

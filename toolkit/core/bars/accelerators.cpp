#include "toolkit/core/bars/accelerators.h"

#include <string>

#include "platform/windows/keyfilter.h"
#include "platform/windows/keys.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"

namespace {

// The key as accelerator tables name it; empty when no table can name it.
std::string keyName(int key) {
    using namespace plat::key;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    if (key >= F1 && key < F1 + 24) return "F" + std::to_string(key - F1 + 1);
    switch (key) {
        case Backspace: return "Backspace";
        case Tab: return "Tab";
        case Return: case Enter: return "Return";
        case Escape: return "Escape";
        case ' ': return "Space";
        case PageUp: return "PageUp";
        case PageDown: return "PageDown";
        case End: return "End";
        case Home: return "Home";
        case Left: return "Left";
        case Up: return "Up";
        case Right: return "Right";
        case Down: return "Down";
        case Insert: return "Insert";
        case Delete: return "Delete";
        case '+': return "Plus";
        case '-': return "Minus";
        case '*': return "Multiply";
        case '/': return "Divide";
        default: return {};
    }
}

unsigned tableModifiers(unsigned modifiers) {
    return ((modifiers & plat::key::ControlModifier) ? res::AccelCtrl : 0u) |
           ((modifiers & plat::key::ShiftModifier) ? res::AccelShift : 0u) |
           ((modifiers & plat::key::AltModifier) ? res::AccelAlt : 0u);
}

}  // namespace

bool YYAcceleratorTable(int n, const res::AcceleratorTable* table, plat::PopupMenu* menu, int key, unsigned modifiers) {
    if (!table || !WindowTable.frame(n)) return false;
    const std::string name = keyName(key);
    if (name.empty()) return false;
    const unsigned mods = tableModifiers(modifiers);
    for (const res::Accelerator& a : table->items()) {
        if (a.modifiers != mods || name != a.key) continue;
        plat::PopupMenu* holder = nullptr;
        const int item = YYMenuFindItem(menu, a.command, holder);
        if (item >= 0 && !holder->isEnabled(item)) return true;  // a greyed command: the key does nothing
        plat::Event c;
        c.kind = plat::EventKind::Command;
        c.id = a.command;
        YYFrameWindowProc(*WindowTable.frame(n), c);
        return true;
    }
    return false;
}

namespace {

// The table of menu window m against window n's frame.
bool translate(int n, int m, int key, unsigned modifiers) {
    return YYAcceleratorTable(n, BarTable.menus(m).accelerators, menuOf(m), key, modifiers);
}

bool isSpecial(int n, int kind) {
    const WindowRecord* r = windowRecord(n);
    return r && r->kind == kind;
}

// The window itself or the nearest window around it that has a menu; -1 none.
int withMenu(int n) {
    for (int guard = 0; n >= 0 && guard <= kMaxChildWindow; ++guard, n = containingWindow(n))
        if (menuOf(n)) return n;
    return -1;
}

}  // namespace

bool YYAccelerators(int n, int menuWindow, int key, unsigned modifiers) {
    if (const SplitRecord* s = splitRecord(n); s && s->menuPane) {
        const int pane = windowOfWidget(s->menuPane);
        if (pane >= 0 && (isSpecial(pane, KindEditor) || isSpecial(pane, KindGrid)))
            return windowRecord(pane)->ownKeys(pane, key, modifiers);
    }
    return translate(n, menuWindow, key, modifiers);
}

bool YYKeyFilter(plat::Frame* frame, int key, unsigned modifiers) {
    // A timed wait translates no keys: they reach their windows as keys.
    if (WaitFlag) return false;
    // The active modeless dialog in a window: that window's accelerators.
    if (plat::Widget* d = DialogTable.activeModeless) {
        for (int w = 0; w <= kMaxChildWindow; ++w) {
            const DialogWindowRecord* r = dialogRecord(w);
            if (!r || r->mainControl != d) continue;
            const int m = withMenu(w);
            if (m >= 0 && YYAccelerators(w, m, key, modifiers)) return true;
        }
    }
    const int n = frame ? windowOfWidget(frame) : -1;
    if (n < 0) return false;
    // A text editor or grid window tries its own tables first; a grid has no others.
    if (isSpecial(n, KindEditor) || isSpecial(n, KindGrid)) {
        if (windowRecord(n)->ownKeys(n, key, modifiers)) return true;
        if (isSpecial(n, KindGrid)) return false;
    }
    const int m = withMenu(n);
    return m >= 0 && YYAccelerators(n, m, key, modifiers);
}

void YYKeyFilterInstall() { plat::setKeyFilter(YYKeyFilter); }

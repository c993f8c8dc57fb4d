#include "toolkit/core/messages/windowprocs.h"

#include "platform/windows/keys.h"
#include "platform/windows/toolbar.h"
#include "platform/letters/windows1252.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/systemmenu.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

int YYCommandTarget(int n) {
    for (int guard = 0; guard <= kMaxChildWindow; ++guard) {
        const SplitRecord* s = splitRecord(n);
        if (!s) return n;
        plat::Frame* next = s->menuPane ? s->menuPane : s->commandPane;
        const int m = windowOfWidget(next);
        if (m < 0) return n;
        n = m;
    }
    return n;
}

void windowKeyMessage(int n, const plat::Event& e) {
    using namespace plat::key;
    // F10 and keys with Alt are the menu's.
    if ((e.modifiers & AltModifier) || e.key == F1 + 9) return;
    switch (e.key) {
        case Shift: case Control: case Alt: case Pause: case CapsLock: case NumLock: case ScrollLock:
            return;
        default: break;
    }
    const bool ctrl = e.modifiers & ControlModifier;
    const bool keypad = e.modifiers & KeypadModifier;
    const bool keypadKey = keypad && ((e.key >= '0' && e.key <= '9') || e.key == '*' || e.key == '+' || e.key == '-' ||
                                      e.key == '.' || e.key == ',' || e.key == '/');
    int character = 0;
    if (!e.text.empty()) {
        // The character's code as the program's code page has it; the platform types UTF-8.
        std::size_t at = 0;
        const char32_t c = nextUtf8(e.text, at);
        std::string byte;
        character = utf8ToWindows1252(e.text.substr(0, at), byte) && byte.size() == 1
                        ? static_cast<unsigned char>(byte[0]) : static_cast<int>(c);
    }
    // Some keyboards type DEL with the Delete key; it stays a key without a character (273).
    if (e.key == Delete && character == 127) character = 0;
    // With Ctrl a digit of the main keyboard types nothing: some keyboards give it a control
    // character (Ctrl+5 the 29, Ctrl+8 DEL), which would pass for a character key.
    if (ctrl && !keypad && e.key >= '0' && e.key <= '9') character = 0;
    // With Ctrl only the letters and [ \ ] ^ _ type a control character; a keyboard that gives
    // one for another key (Ctrl+/ the 31, Ctrl+{ the escape) would have it pass for another key.
    if (ctrl && !keypad && e.key >= ' ' && e.key < 0x100 && !(e.key >= 'A' && e.key <= '_') &&
        (character < ' ' || character == 127))
        character = 0;
    if (ctrl && e.key >= 'A' && e.key <= 'Z') character = e.key - 'A' + 1;  // its control code
    // With Ctrl the tab key types nothing: Ctrl+Shift+Tab is the tab key with the Ctrl offset.
    if (ctrl && (e.key == Tab || e.key == Backtab)) character = 0;
    if (!ctrl && (e.key == Backtab || (e.key == Tab && (e.modifiers & ShiftModifier)))) {
        YYMessageTranslate(KeyPressed, KeyShiftTab, Tab, e.x, e.y, n, -1, e.modifiers);
    } else if (keypadKey) {
        // A keypad key is coded by the key, with or without the character it types (some
        // keyboards type none with Ctrl).
        YYMessageTranslate(KeyPressed, KeyKeypad, e.key, e.x, e.y, n, -1, e.modifiers);
    } else if (character != 0 && !(keypad && e.key == Clear)) {
        YYMessageTranslate(KeyPressed, KeyCharacter, character, e.x, e.y, n, -1, e.modifiers);
    } else {
        YYMessageTranslate(KeyPressed, keypad && e.key == Clear ? KeyKeypad : KeyVirtual, e.key, e.x, e.y, n, -1,
                           e.modifiers);
    }
}

namespace {

// Alt+minus in a window inside its parent opens that window's system menu below its caption; the
// other Alt keys belong to the menu bar of the window around it.
bool systemMenuKey(int n, const plat::Event& e) {
    using namespace plat::key;
    if (!(e.modifiers & AltModifier) || (e.modifiers & ControlModifier) || e.key != '-') return false;
    plat::Frame& f = *WindowTable.frame(n);
    if (f.isTopLevel() || !f.options().systemMenu || !f.options().caption || splitWindowOfPane(n) >= 0) return false;
    const plat::Margins m = f.nonClient();
    YYSystemMenuPopup(f, n, f.mapToGlobal({m.left, m.top - f.menuBarHeight()}));
    return true;
}

// The chain of command panes below a split window is marked active: the panes that last had the
// focus, also where another pane's menu is shown.
void activateCommandChain(int n) {
    int pane = n;
    for (int guard = 0; guard <= kMaxChildWindow; ++guard) {
        const SplitRecord* s = splitRecord(pane);
        const int next = s ? windowOfWidget(s->commandPane) : -1;
        if (next < 0) break;
        pane = next;
    }
    if (pane != n && WindowTable.frame(pane)) YYWindowActivate(WindowTable.frame(pane).get());
}

}  // namespace

void YYAttachProcedures(int n) {
    WindowTable.frame(n)->setTag(n);
    WindowTable.frame(n)->setHandler(YYFrameWindowProc);
    if (WindowTable.client(n)) {
        WindowTable.client(n)->setTag(n);
        WindowTable.client(n)->setHandler(YYClientWindowProc);
    }
}

plat::Rect YYFrameOuterForClient(int n) {
    if (!WindowTable.frame(n)) return {};
    const plat::Margins m = WindowTable.frame(n)->nonClient();
    int w = m.left + m.right, h = m.top + m.bottom;
    const auto& t = WindowTable.toolbarWidths(n);
    if (WindowTable.toolbars(n)[0]) h += t[0];
    if (WindowTable.toolbars(n)[3]) h += t[3];
    if (WindowTable.toolbars(n)[1]) w += t[1];
    if (WindowTable.toolbars(n)[2]) w += t[2];
    if (WindowTable.toolbars(n)[4]) h += t[4];
    h += YYStatusBarHeight(n);
    return {0, 0, w, h};
}

void YYFrameLayout(int n) {
    if (!WindowTable.frame(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    if (f.showState() == plat::ShowState::Minimized) return;
    plat::Rect r = f.contentRect();
    if (WindowTable.statusBar(n)) {
        if (plat::StatusBar* bar = statusBarOf(n)) YYStatusBarSetParts(n, bar->partCount());
        const int h = YYStatusBarHeight(n);
        WindowTable.statusBar(n)->setGeometry({r.x, r.bottom() - h, r.width, h});
        r.height -= h;
    }
    auto& bars = WindowTable.toolbars(n);
    const auto& t = WindowTable.toolbarWidths(n);
    if (bars[4]) {  // a special window's own toolbar sits above the others
        bars[4]->setGeometry({r.x, r.y, r.width, t[4]});
        r.y += t[4], r.height -= t[4];
    }
    if (bars[0]) {
        bars[0]->setGeometry({r.x, r.y, r.width, t[0]});
        r.y += t[0], r.height -= t[0];
    }
    if (bars[3]) {
        bars[3]->setGeometry({r.x, r.bottom() - t[3], r.width, t[3]});
        r.height -= t[3];
    }
    if (bars[1]) {
        bars[1]->setGeometry({r.x, r.y, t[1], r.height});
        r.x += t[1], r.width -= t[1];
    }
    if (bars[2]) {
        bars[2]->setGeometry({r.right() - t[2], r.y, t[2], r.height});
        r.width -= t[2];
    }
    if (WindowTable.client(n)) WindowTable.client(n)->setGeometry({r.x, r.y, std::max(0, r.width), std::max(0, r.height)});
    if (SplitRecord* s = splitRecord(n)) {
        const plat::Rect g = f.geometry();
        s->frameWidth = g.width;
        s->frameHeight = g.height;
    }
}

void YYWindowRaiseFrame(int n) {
    if (!WindowTable.frame(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    if (n != 0 || f.isVisible()) f.raise();
    YYWindowActivate(&f);
}

void YYFrameCommand(int n, int id, plat::ToolBar* sender) {
    // A toolbar's button is the command of the window the toolbar stands on, also where that
    // window is split; the menu and the keys follow the split chain.
    const int target = sender ? n : YYCommandTarget(n);
    if (WindowRecord* r = windowRecord(target); !r || !r->command(target, id))
        YYMessageTranslate(MenuSelect, -1, id, 0, 0, target);
    if (sender) sender->repaintNow();
}

void YYFrameWindowProc(plat::Widget& source, const plat::Event& e) {
    const int n = windowOfWidget(&source);
    if (n < 0) return;
    plat::Frame& f = *WindowTable.frame(n);
    switch (e.kind) {
        case plat::EventKind::Resize:
        case plat::EventKind::StateChange:
            YYFrameLayout(n);
            if (n > 0 && e.state == plat::ShowState::Minimized) {
                f.setActiveLook(false);
                const int p = WindowTable.parentWindow(n);
                if (p > 0 && WindowTable.frame(p)) WindowTable.frame(p)->setActiveLook(true);
            }
            break;
        case plat::EventKind::Activate:
            YYWindowActivate(&f);
            break;
        case plat::EventKind::Deactivate:
            // Only the program losing the activation to another leaves no window active: one of
            // its own windows or dialogs taking over marks itself.
            if (!e.visible) YYWindowActivate(nullptr);
            break;
        case plat::EventKind::FocusIn:
            if (WindowTable.client(n)) WindowTable.client(n)->setFocus();
            break;
        case plat::EventKind::Close:
            if (splitRecord(n) && YYSplitQueryClose(n) != 1) break;
            YYMessageTranslate(CloseRequest, 0, 0, 0, 0, n);
            break;
        case plat::EventKind::CaptionDown:
            YYMessageTranslate(FrameButtonDown, e.button, 0, 0, 0, n);
            YYWindowRaiseFrame(n);
            if (splitRecord(n)) activateCommandChain(n);
            break;
        case plat::EventKind::CaptionUp:
            // A right click on the caption of a window inside its parent opens its system menu;
            // a pane's caption counts as its border.
            if (e.button == 3 && e.id == plat::FrameCaption && !f.isTopLevel() && f.options().systemMenu &&
                splitWindowOfPane(n) < 0)
                YYSystemMenuPopup(f, n, {e.globalX, e.globalY});
            break;
        case plat::EventKind::Command:
            YYFrameCommand(n, e.id, nullptr);
            break;
        case plat::EventKind::Timer:
            f.stopTimer(e.id);  // frame timers tick once
            YYMessageTranslate(TimerExpired, 0, e.id, 0, 0, n);
            break;
        default:
            break;
    }
}

void YYClientWindowProc(plat::Widget& source, const plat::Event& e) {
    const int n = windowOfWidget(&source);
    if (n < 0 || !WindowTable.client(n)) return;
    plat::Client& c = *WindowTable.client(n);
    switch (e.kind) {
        case plat::EventKind::KeyDown:
            if (!systemMenuKey(n, e)) windowKeyMessage(n, e);
            break;
        case plat::EventKind::MouseMove:
            YYClientCursor(n);
            YYMessageTranslate(MouseMove, -1, static_cast<int>(e.buttons), e.x, e.y, n, -1, e.modifiers);
            break;
        case plat::EventKind::Command:  // the choice of a floating menu
            YYMessageTranslate(MenuSelect, -1, e.id, 0, 0, n);
            break;
        case plat::EventKind::MouseDown:
        case plat::EventKind::MouseDoubleClick: {
            const int type = (e.kind == plat::EventKind::MouseDoubleClick && MessageEnabled[MouseDoubleClick])
                                 ? MouseDoubleClick : MouseButtonDown;
            YYMessageTranslate(type, e.button, static_cast<int>(e.buttons), e.x, e.y, n, -1, e.modifiers);
            YYWindowRaiseFrame(n);
            break;
        }
        case plat::EventKind::MouseUp:
            YYMessageTranslate(MouseButtonUp, e.button, static_cast<int>(e.buttons), e.x, e.y, n, -1, e.modifiers);
            break;
        case plat::EventKind::Wheel:
            YYMessageTranslate(MouseButtonDown, e.delta > 0 ? 4 : 5, static_cast<int>(e.buttons), e.x, e.y, n, -1,
                               e.modifiers);
            break;
        case plat::EventKind::Timer:
            if (e.id == kWaitTimer && WaitFlag) {
                WaitFlag = false;
                c.stopTimer(kWaitTimer);
            } else {
                YYMessageTranslate(TimerExpired, 0, e.id, 0, 0, n);
            }
            break;
        case plat::EventKind::FocusIn: {
            plat::Frame& f = *WindowTable.frame(n);
            DialogTable.defaultOwnerFrame = &f;
            DialogTable.activeModeless = nullptr;
            // Raised, it is the active one: the caption of the window the focus left goes inactive.
            // The focus is not given again: held back for the next wait, this event may come after
            // the focus moved on into a control of the window, an editor's text.
            if (n != 0 || f.isVisible()) {
                f.raise();
                YYWindowActiveLook(&f);
            }
            // Every enclosing split window takes the pane as its command pane.
            for (int s = splitWindowOfPane(n), pane = n; s >= 0; pane = s, s = splitWindowOfPane(s))
                splitRecord(s)->commandPane = WindowTable.frame(pane).get();
            YYMenuShowPaneMenu(n);
            if (DialogWindowRecord* r = dialogRecord(n); r && r->mainControl) {
                const int keep = MessageEnabled[FieldChanged];
                MessageEnabled[FieldChanged] = 0;
                r->mainControl->raise();
                if (!r->mainControl->hasFocus()) r->mainControl->setFocus();
                DialogTable.activeModeless = r->mainControl;
                MessageEnabled[FieldChanged] = keep;
            }
            if (SplitRecord* s = splitRecord(n); s && s->commandPane) {
                YYWindowActivate(s->commandPane);
                const int pane = windowOfWidget(s->commandPane);
                if (pane >= 0 && WindowTable.client(pane)) WindowTable.client(pane)->setFocus();
            }
            break;
        }
        case plat::EventKind::Paint: {
            const bool outer = WaitState.busy;
            if (outer) WaitState.dispatching = true;
            if (splitWindowOfPane(n) < 0 && !dialogRecord(n))
                YYMessageTranslate(Expose, e.width, e.height, e.x, e.y, n);
            YYMessageDefer(n, Expose);
            if (outer) WaitState.dispatching = false;
            break;
        }
        case plat::EventKind::Resize: {
            const bool outer = WaitState.busy;
            if (outer) WaitState.dispatching = true;
            if (splitRecord(n)) {
                YYSplitLayout(n);
            } else if (DialogWindowRecord* r = dialogRecord(n)) {
                if (r->mainControl) r->mainControl->setGeometry({0, 0, e.width, e.height});
            } else {
                // Icons of minimised children stay on the bottom edge of the new size.
                plat::Frame::arrangeIcons(*WindowTable.client(n));
                const int holder = n > 0 ? WindowTable.parentWindow(n) : -1;
                if (holder >= 0 && WindowTable.client(holder)) plat::Frame::arrangeIcons(*WindowTable.client(holder));
                const bool minimised = WindowTable.frame(n)->showState() == plat::ShowState::Minimized;
                YYMessageTranslate(Resize, e.visible ? 1 : 0, minimised ? 1 : 0, e.width, e.height, n);
                // Children maximised inside this client follow its size where they stand among
                // their siblings (showing them again would bring them to the front).
                for (int i = 1; i <= WindowTable.highestWindow; ++i)
                    if (WindowTable.frame(i) && WindowTable.parentWindow(i) == n &&
                        WindowTable.frame(i)->showState() == plat::ShowState::Maximized)
                        WindowTable.frame(i)->setGeometry({0, 0, e.width, e.height});
            }
            YYMessageDefer(n, Resize);
            if (outer) WaitState.dispatching = false;
            break;
        }
        default:
            break;
    }
}

/*
 * Turns the events reported by the window procedures into messages of one common form and hands
 * them to the program one at a time. YYMessageTranslate drops types that are switched off, codes
 * the values and fills the single MessageSlot, where a newer message usually replaces an older
 * one. YYMessageWait runs the event loop until the slot is filled and copies it out; WMessageGet
 * turns that copy into the caller's record. An expose or resize that comes while nobody waits is
 * kept per window by YYMessageDefer, and the next wait delivers it before running events.
 */
#include "toolkit/core/messages/wmessageget.h"

#include <cmath>

#include "platform/windows/eventloop.h"
#include "platform/windows/keys.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"

// After a message is taken, ready stays true until the next wait or peek runs events, while type
// goes to 0. A message still waits only where ready is true and type is above 0.
MessageSlotType MessageSlot;
// busy holds during a wait or peek. The window procedures then set dispatching around a paint or
// resize, so that YYMessageDefer does not set aside what the waiting caller is about to get.
WaitStateType WaitState;
// Indexed by message type, 1 to 19; entry 0 is not used. With all at 0, YYMessageTranslate drops
// everything until types are switched on.
int MessageEnabled[20] = {};

namespace {

int messageTime() { return IOsInfo(15); }

// Base codes of the keys without a character; other keys keep their own number.
int keyBase(int k, bool keypad) {
    using namespace plat::key;
    // Keypad 7 gives 287, the main keyboard's 7 its own 55. A keypad key not listed here goes on
    // to the general codes below.
    if (keypad) {
        if (k >= '0' && k <= '9') return 280 + (k - '0');
        switch (k) {
            case '-': return 290;
            case '.': case ',': return 291;
            case '+': return 292;
            case '/': return 293;
            case '*': return 294;
            default: break;
        }
    }
    if (k >= F1 && k < F1 + 20) return 301 + (k - F1);
    if (k >= F1 + 20 && k < F1 + 24) return 0x84 + (k - F1 - 20);  // F21 to F24
    switch (k) {
        case Up: return 258;
        case Down: return 259;
        case Right: return 260;
        case Left: return 261;
        case PageUp: return 262;
        case PageDown: return 263;
        case Home: return 270;
        case End: case Select: return 271;
        case Insert: return 272;
        case Delete: return 273;
        case Tab: case Backtab: return 9;
        case Menu: return 275;
        // Equals the keypad's digit 5, 280 + 5.
        case Clear: return 285;
        case Print: case SysReq: return 300;
        case Backspace: return 8;
        case Return: case Enter: return 13;
        case Escape: return 27;
        case Help: return 47;
        case Meta: return 91;
        default: break;
    }
    if (k > 0 && k < 0x100) return k;
    return 0;
}

}  // namespace

// The table is cleared first, so a type the program had switched on, such as MouseMove, goes off
// again unless it is in the list.
void YYMessageEnableDefaults() {
    for (int t = 1; t <= 19; ++t) MessageEnabled[t] = 0;
    for (int t : {KeyPressed, MenuSelect, PushButton, MouseButtonDown, Expose, Resize, CloseRequest, TimerExpired,
                  EditorCommandLine, Reserved19})
        MessageEnabled[t] = 1;
}

// The flag is kept as given, and any value but 0 lets the type through. A type outside the table
// is ignored.
void WMessageEnable(int type, int flag) {
    if (type >= 1 && type <= 19) MessageEnabled[type] = flag;
}

void YYMessageEnabled(int type, int& flag) { flag = (type >= 1 && type <= 19) ? MessageEnabled[type] : 0; }

// Ctrl counts 1 and Shift 2, so both give 3; Alt is not reported.
int YYShiftState(unsigned modifiers) {
    return ((modifiers & plat::key::ControlModifier) ? 1 : 0) + ((modifiers & plat::key::ShiftModifier) ? 2 : 0);
}
int YYShiftState() { return YYShiftState(plat::keyboardModifiers()); }

// The buttons add to the shift state without overlap: Ctrl with the left and right buttons is 1 +
// 4 + 16 = 21.
int YYMouseKeyState(unsigned buttons, unsigned modifiers) {
    int s = YYShiftState(modifiers);
    if (buttons & plat::LeftHeld) s += 4;
    if (buttons & plat::MiddleHeld) s += 8;
    if (buttons & plat::RightHeld) s += 16;
    return s;
}

int YYKeyCode(int kind, int key, unsigned modifiers, int* baseCode) {
    const bool ctrl = modifiers & plat::key::ControlModifier;
    const bool shift = modifiers & plat::key::ShiftModifier;
    if (kind == KeyCharacter) {
        // Ctrl+A comes as character 1 and keeps that code, while its base code is 1 + 64 = 65, the
        // letter.
        if (baseCode) *baseCode = (ctrl && key >= 1 && key <= 26) ? key + 64 : key;
        return key;
    }
    // Ctrl goes before Shift when both are held, and keypad keys get no offset.
    const int offset = kind == KeyShiftTab ? 20 : kind == KeyKeypad ? 0 : ctrl ? 40 : shift ? 20 : 0;
    const int base = keyBase(key, kind == KeyKeypad);
    if (baseCode) *baseCode = base;
    // Only the offset 20 makes 274, so Ctrl+Shift+Tab, with its offset of 40, stays 9.
    if (base == 9) return offset == 20 ? 274 : 9;
    if (base >= 258 && base <= 261) return base + offset / 5;
    // F3 is 303, with Shift 323 and with Ctrl 343; the three ranges of twenty codes do not meet.
    if (base >= 301 && base <= 320) return base + offset;
    return base;
}

// Overwrites the slot without a check, so a caller that must spare a waiting message tests ready
// and type first. Setting ready is what ends the wait in YYMessageWait.
void YYMessageStore(int type, int value1, int value2, int value3, int value4, int x, int y, int window, int time) {
    MessageSlot.type = type;
    MessageSlot.value1 = value1;
    MessageSlot.value2 = value2;
    MessageSlot.value3 = value3;
    MessageSlot.value4 = value4;
    MessageSlot.x = x;
    MessageSlot.y = y;
    MessageSlot.window = window;
    MessageSlot.time = time;
    MessageSlot.ready = true;
}

void YYMessageTranslate(int code, int p1, int p2, int rawX, int rawY, int window, int field, unsigned modifiers,
                        const DialogEventInfo* dialog) {
    // Codes up to 17 are window messages, 101 to 200 the same types for a dialog's graphics field,
    // and higher ones context requests: 103 becomes type 3, 212 type 18. Results outside 1 to 19
    // are dropped below.
    const int type = code <= 17 ? code : code <= 200 ? code - 100 : 18;
    if (type < 1 || type > 19 || MessageEnabled[type] == 0) return;
    const int time = messageTime();
    const bool resizeReady = MessageSlot.ready && MessageSlot.type == Resize;

    if (code >= 101 && code <= 200) {
        // Graphics fields of dialogs: origin 1, value 4 the field, window the dialog.
        const int t = code - 100;
        if (t == Expose) {
            // As for a window: never over a resize or a frame button that waits.
            if (resizeReady || (MessageSlot.ready && MessageSlot.type == FrameButtonDown)) return;
            YYMessageStore(Expose, p1, p2, 1, field, -1, -1, window, time);
        } else if (t == Resize) {
            if (p2 == 1) return;
            // A hidden field gives no message; its drawable, if current, is resized directly.
            if (p1 == 0) {
                YYHiddenFieldResize(window, field, rawX, rawY);
                return;
            }
            YYMessageStore(Resize, rawX, rawY, 1, field, -1, -1, window, time);
        } else if (t == MouseMove) {
            YYMessageStore(MouseMove, -1, YYMouseKeyState(static_cast<unsigned>(p2), modifiers), 1, field, rawX, rawY,
                           window, time);
        } else {
            YYMessageStore(t, p1, YYMouseKeyState(static_cast<unsigned>(p2), modifiers), 1, field, rawX, rawY, window,
                           time);
        }
        return;
    }
    // For 301 and 302 the window comes in p2, and for 302 the field comes in p1.
    if (code >= 201) {
        if (code == 301) {
            YYMessageStore(ContextRequest, p1, YYShiftState(modifiers), 101, field, rawX, rawY, p2, time);
        } else if (code == 302) {
            YYMessageStore(ContextRequest, -1, YYShiftState(modifiers), 102, p1, rawX, rawY, p2, time);
        } else {
            // From 300 up the request adds 64 to the shift state: 303 with Shift stores 2 + 64 =
            // 66 and the kind 3, while 203 stores 2 and the same kind.
            const bool keyboard = code >= 300;
            YYMessageStore(ContextRequest, p1, YYShiftState(modifiers) + (keyboard ? 64 : 0), code - (keyboard ? 300 : 200),
                           field, rawX, rawY, window, time);
        }
        return;
    }

    switch (type) {
        case KeyPressed: {
            int base = 0;
            const int key = YYKeyCode(p1 <= 0 ? KeyCharacter : p1, p2, modifiers, &base);
            YYMessageStore(KeyPressed, key, YYShiftState(modifiers), 0, base, rawX, rawY, window, time);
            break;
        }
        case MenuSelect:
            // Only the low 16 bits of the id are kept, so 65537 arrives as 1.
            YYMessageStore(MenuSelect, p2 & 0xFFFF, p1, -1, -1, -1, -1, window, time);
            break;
        case PushButton:
            YYMessageStore(PushButton, p2 & 0xFFFF, dialog ? dialog->fieldLeft : p1, -1, -1, -1, -1, window, time);
            break;
        case MouseButtonDown: case MouseButtonUp: case MouseDoubleClick:
            YYMessageStore(type, p1, YYMouseKeyState(static_cast<unsigned>(p2), modifiers), 0, -1, rawX, rawY, window, time);
            break;
        case MouseMove:
            YYMessageStore(MouseMove, -1, YYMouseKeyState(static_cast<unsigned>(p2), modifiers), 0, -1, rawX, rawY, window,
                           time);
            break;
        case Expose:
            // An expose never overwrites a resize or frame-button message that waits.
            if (MessageSlot.ready && (MessageSlot.type == Resize || MessageSlot.type == FrameButtonDown)) return;
            YYMessageStore(Expose, p1, p2, 0, -1, rawX, rawY, window, time);
            break;
        case Resize:
            if (p2 == 1) return;  // minimised
            if (p1 == 0) {
                YYHiddenWindowResize(window, rawX, rawY);
                return;
            }
            YYMessageStore(Resize, rawX, rawY, 0, -1, -1, -1, window, time);
            break;
        case CloseRequest: case EditorCommandLine: case EditorChanged:
            YYMessageStore(type, -1, -1, -1, -1, -1, -1, window, time);
            break;
        case FrameButtonDown:
            YYMessageStore(FrameButtonDown, p1, -1, -1, -1, -1, -1, window, time);
            break;
        case TimerExpired:
            YYMessageStore(TimerExpired, p2, -1, -1, -1, -1, -1, window, time);
            break;
        case FieldChanged: {
            if (!dialog) return;
            // Leaving here keeps previousRaw as it was, so the next change that is reported still
            // counts from the older value.
            if (MessageSlot.ready && WaitState.busy) return;  // never over a message that waits
            if (!MessageSlot.ready) {
                const int previous = dialog->previousRaw ? *dialog->previousRaw : 0;
                // The first change of a wait reports the raw value before it; once disarmed, the x
                // already in the slot is used again.
                YYMessageStore(FieldChanged, dialog->fieldLeft, dialog->fieldNow, dialog->changed, dialog->item,
                               WaitState.fieldChangeArmed ? previous : MessageSlot.x, dialog->raw, window, time);
            }
            WaitState.fieldChangeArmed = false;
            if (dialog->previousRaw) *dialog->previousRaw = dialog->raw;
            break;
        }
        case TabChanged:
            if (!dialog) return;
            YYMessageStore(TabChanged, dialog->previousTab, dialog->currentTab, -1, -1, -1, -1, window, time);
            break;
        case BitmapScrolled:
            YYMessageStore(BitmapScrolled, rawX, rawY, 2, -1, rawX, rawY, window, time);
            break;
        default:
            break;
    }
}

// Called by the window procedures after YYMessageTranslate. It keeps one message per window, and
// only for a visible client that is neither a pane nor a dialog window.
void YYMessageDefer(int window, int type) {
    if (window < 0 || window > kMaxChildWindow || !WindowTable.client(window)) return;
    if (!MessageSlot.ready || WaitState.dispatching || MessageSlot.type <= 0) return;
    if (!WindowTable.client(window)->isVisible()) return;
    if (splitWindowOfPane(window) >= 0 || dialogRecord(window)) return;
    SlotRecord& pending = WindowTable.pending(window);
    // A resize set aside is not replaced by an expose, or the program would miss the new size.
    if (type == Expose && pending.type == Resize) return;
    // The slot is copied as it stands, whatever filled it; YYMessageWait sets the window, and for
    // an expose also the area, afresh.
    pending = MessageSlot;
    pending.type = type;
}

namespace {

// The stored message goes to the caller. A window's expose or resize supersedes the one set
// aside for it; an expose over a set-aside expose covers the whole client.
void takeSlot(SlotRecord& out) {
    out = MessageSlot;
    // A value3 other than 0 marks a message that is not a plain window's, such as a graphics
    // field's, and these have no entry set aside.
    if (out.value3 != 0 || (out.type != Expose && out.type != Resize) || out.window < 0 || out.window > kMaxChildWindow)
        return;
    SlotRecord& p = WindowTable.pending(out.window);
    if (p.type == Expose && out.type == Expose && WindowTable.client(out.window)) {
        const plat::Rect g = WindowTable.client(out.window)->geometry();
        out.value1 = g.width;
        out.value2 = g.height;
        out.x = out.y = 0;
    }
    p = SlotRecord{};
}

}  // namespace

// Delivers one message per call. Set-aside ones go by rising window number, and then no events are
// run.
void YYMessageWait(SlotRecord& out) {
    WaitState.busy = true;
    ++WaitState.waits;
    MessageSlot.type = 0;
    // Expose and resize messages set aside while nobody waited come first.
    for (int n = 0; n <= WindowTable.highestWindow; ++n) {
        SlotRecord& p = WindowTable.pending(n);
        if (p.type <= 0 || !WindowTable.client(n)) continue;
        out = p;
        out.window = n;
        if (p.type == Expose) {
            const plat::Rect g = WindowTable.client(n)->geometry();
            out.value1 = g.width;
            out.value2 = g.height;
            out.value3 = 0;
            out.x = out.y = 0;
        }
        p = SlotRecord{};
        WaitState.busy = false;
        return;
    }
    WaitState.fieldChangeArmed = true;
    // ready is still true from the last message, and the condition below would hold at once.
    // Whatever was stored since then and not set aside is dropped here.
    MessageSlot.ready = false;
    plat::waitEvents([] { return MessageSlot.ready; });
    takeSlot(out);
    WaitState.busy = false;
    // Without this the message just taken would still look like a waiting one, and a resize would
    // block later exposes.
    MessageSlot.type = 0;
}

// Does not wait: type is -1 when the pending events gave no message.
void YYMessagePeek(SlotRecord& out) {
    out = SlotRecord{};
    out.type = -1;
    for (int n = 0; n <= WindowTable.highestWindow; ++n)
        if (WindowTable.pending(n).type > 0 && WindowTable.client(n)) {
            // Returns from its first loop at once, as a message is known to be set aside.
            YYMessageWait(out);
            return;
        }
    WaitState.busy = true;
    MessageSlot.type = 0;
    WaitState.fieldChangeArmed = true;
    MessageSlot.ready = false;
    plat::dispatchPendingEvents();
    if (MessageSlot.ready) takeSlot(out);
    WaitState.busy = false;
    MessageSlot.type = 0;
}

void WMessageGet(int& type, MessageRecordType& record) {
    SlotRecord s;
    YYMessageWait(s);
    type = s.type;
    record = MessageRecordType{};
    record.win = s.window;
    record.value1 = s.value1;
    record.value2 = s.value2;
    record.value3 = s.value3;
    record.value4 = s.value4;
    record.time = s.time;
    record.pixelX = s.x;
    record.pixelY = s.y;
    // Comes last, since the hook is given the record with the slot's values already in it.
    graphicsHooks().refresh(type, record);
}

// Both sizes are 0 for an unknown kind or a window without a client. A field is looked up in the
// current dialog.
void YYClientSize(int kind, int number, int& width, int& height) {
    width = height = 0;
    if (kind == DrawableWindow) {
        if (number < 0 || number > kMaxChildWindow || !WindowTable.client(number)) return;
        const plat::Rect g = WindowTable.client(number)->geometry();
        width = g.width;
        height = g.height;
    } else if (kind == DrawableField) {
        dialogHooks().fieldSize(DialogTable.currentDialogId, number, width, height);
    }
}

// A window that is not the current one is left alone.
void YYHiddenWindowResize(int window, int width, int height) {
    if (window != WindowTable.currentWindow) return;
    YYDrawableResize(DrawableWindow, window, width, height);
}

void YYHiddenFieldResize(int dialog, int field, int width, int height) {
    if (CurrentDrawable.kind != DrawableField || DialogTable.currentDialogId != dialog || CurrentDrawable.number != field)
        return;
    YYDrawableResize(DrawableField, field, width, height);
}

void defaultRecordCompletion(int type, MessageRecordType& r) {
    r.x = r.pixelX;
    r.y = r.pixelY;
    // Messages of fields, or without a client to measure, keep pixels in x and y.
    if (r.value3 != 0 || r.win < 0 || r.win > kMaxChildWindow || !WindowTable.client(r.win)) {
        if (type == Resize) r.pixelWidth = r.value1, r.pixelHeight = r.value2;
        return;
    }
    const plat::Rect g = WindowTable.client(r.win)->geometry();
    const int w = g.width, h = g.height;
    // Takes the middle of the pixel on a scale of 9999: pixel 50 of 200 gives 50.5 * 9999 / 200,
    // cut to 2524. A size of 1 or less gives 0.
    auto units = [](int p, int size) { return size > 1 ? static_cast<int>(std::trunc((p + 0.5) * 9999.0 / size)) : 0; };
    // Until the graphics layer sets user units, they run from 0 to 1 across the client, y up.
    auto ux = [&](int p) { return w > 0 ? static_cast<float>((p + 0.5) / w) : 0.0f; };
    // Pixels count downwards and units upwards, so the top row of a client 100 high is at 0.995.
    auto uy = [&](int p) { return h > 0 ? static_cast<float>(1.0 - (p + 0.5) / h) : 0.0f; };
    switch (type) {
        case KeyPressed: case MouseButtonDown: case MouseButtonUp: case MouseMove: case MouseDoubleClick:
            r.x = units(r.pixelX, w);
            r.y = units(r.pixelY, h);
            r.unitX = ux(r.pixelX);
            r.unitY = uy(r.pixelY);
            break;
        case Expose:
            r.x = units(r.pixelX, w);
            r.y = units(r.pixelY, h);
            r.unitX = ux(r.pixelX);
            r.unitY = uy(r.pixelY);
            // A width is a plain share without the half pixel: 50 of 200 is 0.25.
            r.unitWidth = w > 0 ? static_cast<float>(r.value1) / w : 0.0f;
            r.unitHeight = h > 0 ? static_cast<float>(r.value2) / h : 0.0f;
            r.pixelWidth = r.value1;
            r.pixelHeight = r.value2;
            break;
        case Resize:
            r.pixelWidth = r.value1;
            r.pixelHeight = r.value2;
            break;
        default:
            break;
    }
}

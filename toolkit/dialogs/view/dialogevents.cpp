#include "toolkit/dialogs/view/dialogevents.h"

#include <cctype>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/keys.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yycombotypedchoice.h"
#include "toolkit/dialogs/view/yydialoganchors.h"
#include "toolkit/dialogs/view/yydeferredfieldreturn.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

using res::Style;

namespace {

std::function<void(const FieldEvent&)>& sink() {
    static std::function<void(const FieldEvent&)> s;
    return s;
}

void raise(const Dialog& d, FieldEventKind kind, int field, int value = 0) {
    FieldEvent e;
    e.kind = kind;
    e.dialogId = d.record.dialogId;
    e.field = field;
    e.value = value;
    if (sink()) sink()(e);
}

// Where the focus went from a field, as the platform tells it, the root window's frame and
// client being known to the window table only.
FocusGoes focusGoes(const plat::Event& e) {
    if (e.y == 2) return FocusGoes::OutOfProgram;
    const auto holds = [](const auto& w) { return w && w->hasFocusItself(); };
    if (e.x == 0 && (holds(WindowTable.frame(0)) || holds(WindowTable.client(0)))) return FocusGoes::ToRootWindow;
    return FocusGoes::InProgram;
}

// The field of an enclosing dialog that the focus went to from a page (its tab field, say),
// nullptr when the focus left the dialogs the page sits in.
Field* focusAround(const Dialog& d) {
    for (Dialog* up = d.parent; up && d.isChild(); up = up->parent)
        for (Field& f : up->fields)
            if (f.control && f.control->hasFocus()) return &f;
    return nullptr;
}

void raiseFrom(const Dialog& d, FieldEventKind kind, int field, const plat::Event& p) {
    FieldEvent e;
    e.kind = kind;
    e.dialogId = d.record.dialogId;
    e.field = field;
    e.x = p.x;
    e.y = p.y;
    e.width = p.width;
    e.height = p.height;
    e.globalX = p.globalX;
    e.globalY = p.globalY;
    e.button = p.button;
    e.buttons = p.buttons;
    e.key = p.key;
    e.modifiers = p.modifiers;
    e.text = p.text;
    e.value = p.delta;
    if (sink()) sink()(e);
}

// A tree entry (the event's 0-based x) opened or closed, ticked or cleared (y).
void raiseTreeEntry(const Dialog& d, const Field& f, FieldEventKind kind, const plat::Event& p) {
    FieldEvent e;
    e.kind = kind;
    e.dialogId = d.record.dialogId;
    e.field = f.id;
    e.x = p.y != 0 ? 1 : 0;
    e.value = p.x + 1;
    if (sink()) sink()(e);
}

bool isRadio(const Field& f) { return f.cls == FieldClass::Button && fieldKindCode(f.cls, f.style) == 10; }
bool isCheckBox(const Field& f) {
    return f.cls == FieldClass::Button && fieldKindCode(f.cls, f.style) == 9 && !f.style.has(Style::OwnerDraw);
}
bool isPushButton(const Field& f) {
    const int k = fieldKindCode(f.cls, f.style);
    return f.cls == FieldClass::Button && (k == 8 || f.style.has(Style::OwnerDraw));
}
// Whether the field tells the dialog that it took the focus: edits, buttons, lists, trackbars,
// trees and grids do; a tab field, a scroll bar or an up-down does not, so the field the user
// was in stays the current one.
bool tellsFocus(const Field& f) {
    switch (f.cls) {
        case FieldClass::Tab: case FieldClass::ScrollBar: case FieldClass::UpDown: case FieldClass::Static:
        case FieldClass::Progress: case FieldClass::Header:
            return false;
        default:
            return true;
    }
}
bool canFocus(const Field& f) {
    return f.visible && f.enabled && f.control && f.cls != FieldClass::Static &&
           fieldKindCode(f.cls, f.style) != 3;
}

std::size_t indexOf(const Dialog& d, const Field* f) { return f ? static_cast<std::size_t>(f - d.fields.data()) : d.fields.size(); }

// The run of fields from the last `group` field at or before f to the next `group` field.
std::pair<std::size_t, std::size_t> groupRun(const Dialog& d, std::size_t k) {
    std::size_t first = k;
    while (first > 0 && !d.fields[first].style.has(Style::Group)) --first;
    std::size_t last = k + 1;
    while (last < d.fields.size() && !d.fields[last].style.has(Style::Group)) ++last;
    return {first, last};
}

void checkRadio(Dialog& d, Field& f) {
    const auto [first, last] = groupRun(d, indexOf(d, &f));
    for (std::size_t k = first; k < last; ++k)
        if (isRadio(d.fields[k]) && d.fields[k].check != (&d.fields[k] == &f ? 1 : 0)) {
            d.fields[k].check = &d.fields[k] == &f ? 1 : 0;
            mirrorField(d, d.fields[k]);
        }
}

// A button pressed by the mouse, the keyboard or a mnemonic: automatic boxes change first.
void press(Dialog& d, Field& f) {
    if (isCheckBox(f)) f.check = f.check ? 0 : 1, mirrorField(d, f);
    else if (isRadio(f)) checkRadio(d, f);
    raise(d, FieldEventKind::Clicked, f.id);
}

}  // namespace

void pressButtonId(Dialog& d, int id, bool hiddenToo) {
    Field* f = d.field(id);
    if (f && f->cls == FieldClass::Button) {
        if (f->enabled && (f->visible || hiddenToo)) press(d, *f);
        return;
    }
    raise(d, FieldEventKind::Clicked, id);  // ids 1 and 2 are pressed even without a button
}

namespace {

void pressId(Dialog& d, int id) { pressButtonId(d, id); }

void moveInRadioGroup(Dialog& d, Field& f, bool forward) {
    const auto [first, last] = groupRun(d, indexOf(d, &f));
    const std::size_t n = last - first;
    std::size_t k = indexOf(d, &f);
    for (std::size_t step = 1; step < n; ++step) {
        k = forward ? (k + 1 < last ? k + 1 : first) : (k > first ? k - 1 : last - 1);
        Field& g = d.fields[k];
        if (isRadio(g) && canFocus(g)) {
            focusField(d, g);
            press(d, g);
            return;
        }
    }
}

char mnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Alt with a letter: a label focuses the next control that can take the focus; a button is
// pressed.
bool mnemonic(Dialog& d, int key) {
    if (key <= 0 || key > 255) return false;
    for (std::size_t k = 0; k < d.fields.size(); ++k) {
        Field& f = d.fields[k];
        if (!f.visible || !f.enabled || mnemonicOf(f.text) != static_cast<char>(key)) continue;
        if (f.cls == FieldClass::Static || fieldKindCode(f.cls, f.style) == 3) {
            for (std::size_t j = k + 1; j < d.fields.size(); ++j)
                if (canFocus(d.fields[j])) {
                    focusField(d, d.fields[j]);
                    return true;
                }
            return true;
        }
        if (f.cls == FieldClass::Button) {
            focusField(d, f);
            press(d, f);
            return true;
        }
    }
    return false;
}

void returnKey(Dialog& d, Field* focus) {
    if (focus && isPushButton(*focus)) pressId(d, focus->id);
    // Return in an editable combo box chooses what was typed; it presses no button.
    else if (focus && isEditableCombo(*focus)) YYComboTypedChoice(d, *focus, false);
    // An edit (a multi-line one that wants Return never sends it here) presses the default
    // button as a number field does: of the dialog that holds its page, if it sits in one.
    else if (focus && isEditLikeField(*focus)) YYDialogPressDefault(d);
    else pressId(d, defaultButtonId(d));
}

// The selection keys of a trackbar with a selection range.
bool trackbarKey(Dialog& d, Field& f, const plat::Event& e) {
    if (f.cls != FieldClass::Trackbar || !f.style.has(Style::EnableSelRange)) return false;
    // Each press of Shift (its repeats do not come here) anchors the selection where the thumb is.
    if (e.key == plat::key::Shift) {
        f.anchor = f.position;
        return true;
    }
    const bool ctrlA = e.key == 'A' && (e.modifiers & plat::key::ControlModifier);
    if (e.key != plat::key::Delete && !ctrlA) return false;
    if (ctrlA) f.selectionMin = f.rangeMin, f.selectionMax = f.rangeMax;
    else f.selectionMin = f.selectionMax = 0;
    mirrorField(d, f);
    d.record.previousField = d.record.currentField;
    d.record.currentField = f.id;
    raise(d, FieldEventKind::FieldChanged, f.id);
    return true;
}

// The window a dialog is combined with, itself or through the dialogs it sits in; -1 none.
int combinedWindowOf(const Dialog& d) {
    for (const Dialog* up = &d; up; up = up->isChild() ? up->parent : nullptr)
        if (up->record.combinedWindow) return windowOfWidget(up->record.combinedWindow);
    return -1;
}

// A key that neither the fields nor the dialog use belongs to the window the dialog is combined
// with, as if it had been pressed in the window's client (the pointer at e.x, e.y in the host's
// pixels).
void passToWindow(const Dialog& d, const plat::Event& e) {
    const int n = combinedWindowOf(d);
    if (n < 0 || !WindowTable.client(n) || !d.host) return;
    plat::Event k = e;
    const plat::Point at = WindowTable.client(n)->mapFromGlobal(d.host->mapToGlobal({e.x, e.y}));
    k.x = at.x;
    k.y = at.y;
    windowKeyMessage(n, k);
}

// The keys by which the user moves about a dialog and presses its buttons.
bool navigationKey(const Field* focus, const plat::Event& e) {
    using namespace plat::key;
    switch (e.key) {
        case Tab: case Backtab: case Return: case Enter: case Escape: return true;
        case Up: case Left: case Down: case Right: return focus && isRadio(*focus);
        default: return (e.modifiers & AltModifier) != 0;
    }
}

void keyDown(Dialog& d, Field* focus, const plat::Event& e) {
    using namespace plat::key;
    if (focus) {
        raiseFrom(d, FieldEventKind::Key, focus->id, e);
        if (slotOf(&d) == 0) return;  // the program unloaded the dialog on the key
    }
    if (focus && trackbarKey(d, *focus, e)) return;
    // A timed wait dispatches messages only: a key typed meanwhile neither moves about the
    // dialog nor presses its buttons.
    if (WaitFlag && navigationKey(focus, e)) return;
    const bool ctrl = e.modifiers & ControlModifier, alt = e.modifiers & AltModifier;
    switch (e.key) {
        case Tab: case Backtab: {
            const bool back = e.key == Backtab || (e.modifiers & ShiftModifier);
            if (focus) focus->record.leftByTab = 1;
            if (Field* next = nextTabStop(d, focus, back)) {
                focusField(d, *next);
                YYFieldSelectText(*next);
            }
            return;
        }
        case Return: case Enter:
            if (!ctrl && !alt) returnKey(d, focus);
            return;
        case Escape: pressId(d, 2); return;
        case F1: raise(d, FieldEventKind::Help, focus ? focus->id : 0); return;
        case Up: case Left: case Down: case Right:
            if (focus && isSpinClass(focus->cls) && (e.key == Up || e.key == Down)) {
                YYSpinStep(d, *focus, e.key == Up ? 1 : -1);
                raise(d, FieldEventKind::Clicked, focus->id, e.key == Up ? 1 : -1);
                return;
            }
            if (focus && isRadio(*focus)) {
                moveInRadioGroup(d, *focus, e.key == Down || e.key == Right);
                return;
            }
            break;
        default: break;
    }
    if (focus && isEditLikeField(*focus) && ctrl && e.key == 'A') {
        focus->selectionStart = 0;
        focus->selectionEnd = static_cast<int>(focus->text.size());
        mirrorField(d, *focus);
        return;
    }
    if (alt) {
        if (!mnemonic(d, e.key)) YYBeep(1);
        return;
    }
    // Keys reach the dialog itself only when no field took them.
    if (!focus) passToWindow(d, e);
}

// The mouse over a drawing field, or over the dialog's own surface (f nullptr).
void drawingMouse(Dialog& d, Field* f, const plat::Event& e) {
    static const FieldEventKind kinds[] = {FieldEventKind::MouseMove, FieldEventKind::MouseDown, FieldEventKind::MouseUp,
                                           FieldEventKind::MouseDoubleClick, FieldEventKind::Wheel};
    int k = 0;
    switch (e.kind) {
        case plat::EventKind::MouseMove: k = 0; d.record.mouseButton = 0; break;
        case plat::EventKind::MouseDown: k = 1; d.record.mouseButton = e.button; if (f) f->captured = true; break;
        case plat::EventKind::MouseUp: k = 2; d.record.mouseButton = e.button; if (f) f->captured = false; break;
        case plat::EventKind::MouseDoubleClick: k = 3; d.record.mouseButton = e.button; break;
        default: k = 4; d.record.mouseButton = e.delta > 0 ? 4 : 5; break;
    }
    raiseFrom(d, kinds[k], f ? f->id : 0, e);
}

// The wheel goes to the focus's dialog and on to the field under the pointer; a tab page passes
// it on only with its wheel flag set, unless the focus is inside the page itself.
bool wheelReaches(const Dialog& d) {
    for (const Dialog* page = &d; pageOwner(*page); page = pageOwner(*page))
        if (!page->record.wheel && !(page->host && page->host->hasFocus())) return false;
    return true;
}

}  // namespace

void setFieldEventSink(std::function<void(const FieldEvent&)> s) { sink() = std::move(s); }

void sendFieldEvent(const FieldEvent& e) {
    if (sink()) sink()(e);
}

int defaultButtonId(const Dialog& d) {
    for (const Field& f : d.fields)
        if (f.cls == FieldClass::Button && f.style.has(Style::DefPush)) return f.id;
    return 1;
}

void focusField(Dialog&, Field& f) {
    if (f.control) f.control->focusInput();
}

Field* nextTabStop(Dialog& d, const Field* from, bool backwards) {
    const std::size_t n = d.fields.size();
    if (n == 0) return nullptr;
    std::size_t k = from ? indexOf(d, from) : (backwards ? 0 : n - 1);
    for (std::size_t step = 0; step < n; ++step) {
        k = backwards ? (k + n - 1) % n : (k + 1) % n;
        Field& f = d.fields[k];
        if (!f.style.has(Style::Tabstop) || !canFocus(f)) continue;
        // Into a group of radio buttons: its checked button takes the focus.
        if (isRadio(f)) {
            const auto [first, last] = groupRun(d, k);
            for (std::size_t j = first; j < last; ++j)
                if (isRadio(d.fields[j]) && d.fields[j].check && canFocus(d.fields[j])) return &d.fields[j];
        }
        return &f;
    }
    return nullptr;
}

void handleControlEvent(Dialog& d, Field& f, const plat::Event& e) {
    using plat::EventKind;
    if (DialogCreating) return;  // a dialog being made produces no events
    switch (e.kind) {
        case EventKind::Clicked:
            if (isSpinClass(f.cls)) YYSpinStep(d, f, e.delta);
            if (f.cls == FieldClass::UpDown || isSpinClass(f.cls)) raiseFrom(d, FieldEventKind::Clicked, f.id, e);
            else press(d, f);
            return;
        case EventKind::Edited:
            f.text = e.text;
            f.modified = true;
            // A paste the limit cut: the field holds its beginning, and says so.
            if (e.delta > 0) {
                YYBeep(1);
                tellAtField(f, textLimitText(f));
            }
            raiseFrom(d, FieldEventKind::Edited, f.id, e);
            return;
        case EventKind::ItemsChosen:
            f.chosen.assign(e.text.size(), 0);
            for (std::size_t k = 0; k < e.text.size(); ++k) f.chosen[k] = e.text[k] == '1' ? 1 : 0;
            raise(d, FieldEventKind::SelectionChanged, f.id, f.current);
            return;
        case EventKind::Expanded:
            if (e.x >= 0 && e.x < static_cast<int>(f.treeItems.size())) {
                f.treeItems[static_cast<std::size_t>(e.x)].expanded = e.y != 0;
                raiseTreeEntry(d, f, FieldEventKind::Expanded, e);
            }
            return;
        case EventKind::ItemChecked:
            if (e.x >= 0 && e.x < static_cast<int>(f.treeItems.size())) {
                f.treeItems[static_cast<std::size_t>(e.x)].stateImage = e.y != 0 ? 2 : 1;
                raiseTreeEntry(d, f, FieldEventKind::Checked, e);
            }
            return;
        case EventKind::TextSelected:  // kept, with no event of its own
            f.selectionStart = e.x;
            f.selectionEnd = e.y;
            return;
        case EventKind::SelectionChanged:
            // A disabled tab is never chosen, whatever reached it.
            if (f.cls == FieldClass::Tab && e.x >= 0 && e.x < static_cast<int>(f.tabItems.size()) &&
                f.tabItems[static_cast<std::size_t>(e.x)].disabled) {
                mirrorField(d, f);
                return;
            }
            if (f.cls == FieldClass::Trackbar || f.cls == FieldClass::ScrollBar) f.position = e.x;
            // Moved with Shift held: a trackbar's selection runs from the anchor to the position.
            if (f.cls == FieldClass::Trackbar && f.style.has(Style::EnableSelRange) && f.anchor >= 0 &&
                (e.modifiers & plat::key::ShiftModifier)) {
                f.selectionMin = std::min(f.anchor, f.position);
                f.selectionMax = std::max(f.anchor, f.position);
                mirrorField(d, f);
            }
            else f.current = e.x + 1;
            if ((f.cls == FieldClass::ComboBox) && f.current >= 1 && f.current <= static_cast<int>(f.options.size())) {
                f.text = f.options[static_cast<std::size_t>(f.current - 1)];
                f.modified = false;  // chosen in the list: what was typed before is gone
            }
            raise(d, FieldEventKind::SelectionChanged, f.id, f.cls == FieldClass::Trackbar ? f.position : f.current);
            return;
        case EventKind::FocusIn:
            if (NumericFieldState.checking) return;  // the leave check gives the focus back
            f.record.leftByTab = 0;
            // Back from a popup, or from a window that handed the activation straight back, the
            // focus was never given up.
            if (isNumericClass(f.cls) && e.y != 1) numericFieldFocusIn(f);
            if (!tellsFocus(f)) return;
            // Every focus move shifts the pair, so that a field focused again reports nothing.
            d.record.previousField = d.record.currentField;
            d.record.currentField = f.id;
            raise(d, FieldEventKind::FocusIn, f.id);
            return;
        case EventKind::FocusOut: {
            const NumericFieldStateType& s = NumericFieldState;
            if (s.checking) return;
            f.anchor = -1;
            // A push button that took the focus from a field whose refused leave waits for its
            // click gives the focus back when it loses it without the click (the field taking
            // it itself ends the wait on its own).
            if (isPushButton(f) && s.deferredField && e.y == 0 &&
                !(e.x && e.id == s.deferredField && d.record.dialogId == s.deferredDialog))
                YYDeferredFieldReturn();
            // A refused leave has put the focus back: the program hears nothing of it. A field
            // that is being hidden or disabled, or whose dialog goes, is let go, and a focus
            // away for a moment only (a popup) is no leave.
            if (isNumericClass(f.cls) && e.y != 1 && f.visible && f.enabled && d.host && d.host->isVisible() &&
                YYNumericFieldValidate(d, f, e.x ? d.field(e.id) : focusAround(d), focusGoes(e), 0))
                return;
            // An editable combo box left for another field takes what was typed as its choice
            // (its own list opening, or another window, leaves the typing as it is; a box whose
            // dialog goes has had its say before the button that closed it).
            if (e.y == 0 && d.host && d.host->isVisible()) YYComboTypedChoice(d, f, false);
            raise(d, FieldEventKind::FocusOut, f.id);
            return;
        }
        case EventKind::KeyDown:
            keyDown(d, &f, e);
            return;
        case EventKind::KeyUp:
            // Shift let go on a trackbar whose selection is empty clears it.
            if (f.cls == FieldClass::Trackbar && e.key == plat::key::Shift && f.selectionMin == f.selectionMax &&
                (f.selectionMin != 0 || f.selectionMax != 0)) {
                f.selectionMin = f.selectionMax = 0;
                mirrorField(d, f);
            }
            return;
        case EventKind::ContextMenu:
            raiseFrom(d, FieldEventKind::ContextMenu, f.id, e);
            return;
        case EventKind::MouseDown:
            // An up-down press first gives the focus to its buddy: the spin field's edit, or
            // the field before a free-standing up-down.
            if (isSpinClass(f.cls) && e.id == 1) {
                f.control->focusInput();
                return;
            }
            if (f.cls == FieldClass::UpDown) {
                const std::size_t k = indexOf(d, &f);
                if (k > 0 && canFocus(d.fields[k - 1])) focusField(d, d.fields[k - 1]);
                return;
            }
            [[fallthrough]];
        case EventKind::MouseDoubleClick:
            // Lists and trees name the item double-clicked.
            if (e.kind == EventKind::MouseDoubleClick &&
                (f.cls == FieldClass::ListBox || f.cls == FieldClass::ComboBox || f.cls == FieldClass::TreeView)) {
                raiseFrom(d, FieldEventKind::MouseDoubleClick, f.id, e);
                return;
            }
            [[fallthrough]];
        case EventKind::MouseMove: case EventKind::MouseUp: case EventKind::Wheel:
            // A push button let go outside itself is not clicked: a field whose refused leave
            // waits for the click gets the focus back.
            if (e.kind == EventKind::MouseUp && isPushButton(f)) {
                YYDeferredFieldReturn();
                return;
            }
            if (f.record.drawable && f.cls == FieldClass::Static && (e.kind != EventKind::Wheel || wheelReaches(d)))
                drawingMouse(d, &f, e);
            return;
        case EventKind::Paint: case EventKind::Resize:
            if (f.record.drawable) raiseFrom(d, e.kind == EventKind::Paint ? FieldEventKind::Paint : FieldEventKind::Resize, f.id, e);
            return;
        default:
            return;
    }
}

int typedChar(Dialog&, Field& f, int ch) {
    if (isNumericClass(f.cls)) return numericFieldChar(f, ch);
    // A plain edit keeps to its text limit, which is what its reader keeps, and says so where
    // the text stops: a name typed on past it would lose its end unseen.
    const int selected = std::abs(f.selectionEnd - f.selectionStart);
    if (f.record.textLimit > 0 && static_cast<int>(f.text.size()) - selected >= f.record.textLimit) {
        YYBeep(1);
        tellAtField(f, textLimitText(f));
        return 0;
    }
    return ch;
}

// A press in a dialog of a window's client (or in a page of one) brings that dialog to the top,
// makes it the active one and gives it the focus, as a press on its caption does; a press in a
// dialog combined with a window draws that window active, unless it is so already.
void mouseActivate(Dialog& d) {
    Dialog* top = &d;
    while (top->isChild()) {
        Dialog* up = top->parent ? top->parent : pageOwner(*top);
        if (!up) break;
        top = up;
    }
    if (!top->isChild() || top->parent || !top->host || plat::inputBlocked(*top->host)) return;
    if (plat::Widget* window = top->record.combinedWindow) {
        const int n = windowOfWidget(window);
        if (n > 0 && WindowTable.frame(n) && !WindowTable.frame(n)->activeLook()) YYWindowActiveLook(window);
        return;
    }
    if (DialogTable.activeModeless == top->host.get() && top->host->hasFocus()) return;
    activateChildDialogView(*top);
}

void handleHostEvent(Dialog& d, const plat::Event& e) {
    if (DialogCreating) return;
    switch (e.kind) {
        case plat::EventKind::Close: pressId(d, 2); return;
        case plat::EventKind::MouseActivate: mouseActivate(d); return;
        // The active dialog owns the dialogs shown next; one left, for another window or
        // another program or by being hidden, stays their owner in its place.
        case plat::EventKind::Activate: DialogTable.activeModeless = d.host.get(); return;
        case plat::EventKind::Deactivate:
            if (DialogTable.activeModeless == d.host.get()) DialogTable.activeModeless = nullptr;
            DialogTable.defaultOwnerFrame = d.host.get();
            return;
        case plat::EventKind::KeyDown: keyDown(d, nullptr, e); return;
        // A dialog drawn on reports the mouse, paint and size of its own surface as field 0; the
        // wheel only reaches the fields under the pointer.
        case plat::EventKind::MouseMove: case plat::EventKind::MouseDown: case plat::EventKind::MouseUp:
        case plat::EventKind::MouseDoubleClick:
            if (d.record.drawnOn) drawingMouse(d, nullptr, e);
            return;
        case plat::EventKind::Paint:
            if (d.record.drawnOn) raiseFrom(d, FieldEventKind::Paint, 0, e);
            return;
        case plat::EventKind::Resize:
            // A resizable dialog lays its fields out first; one drawn on then reports its new size.
            if (d.record.stretchField != 0 && e.state != plat::ShowState::Minimized) YYDialogLayout(d, e.width, e.height);
            if (d.record.drawnOn && d.record.stretchField != 0) raiseFrom(d, FieldEventKind::Resize, 0, e);
            return;
        default: return;
    }
}

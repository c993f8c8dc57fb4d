#include "toolkit/dialogs/view/yydialogproc.h"

#include <algorithm>
#include <optional>

#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/fields/yytreeview.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/dialogs/view/yycombotypedchoice.h"
#include "toolkit/dialogs/view/yydeferredfieldreturn.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

namespace {

// A push or default push button; an owner-drawn button tells of its click as a check box does.
bool isPushButton(const Field* f) {
    if (!f) return true;  // Return and Escape without a button of that id
    const int k = fieldKindCode(f->cls, f->style);
    return f->cls == FieldClass::Button && k == 8 && !f->style.has(res::Style::OwnerDraw);
}

void moveCurrent(Dialog& d, int field) {
    d.record.previousField = d.record.currentField;
    d.record.currentField = field;
}

// Code 10: the field pair of the record, `changed` 1 a value, 0 the focus. The raw value is the
// notifying control (its id stands for its window), or a grid's current cell.
void fieldChanged(Dialog& d, int field, int changed, int item = -1, std::optional<int> raw = std::nullopt) {
    DialogEventInfo info;
    info.fieldLeft = d.record.previousField;
    info.fieldNow = d.record.currentField;
    info.changed = changed;
    info.item = item;
    info.previousRaw = &d.record.lastChangeValue;
    info.raw = raw.value_or(field);
    YYMessageTranslate(FieldChanged, 0, 0, 0, 0, d.record.dialogId, field, 0, &info);
    YYDialogMarkField(d, field);
}

void sendButton(Dialog& d, int id) {
    DialogEventInfo info;
    info.fieldLeft = d.record.previousField;
    YYMessageTranslate(PushButton, 0, id, 0, 0, d.record.dialogId, id, 0, &info);
}

// The numeric field typed into last on the dialog or one of its pages, nullptr none.
Field* typedNumericField(Dialog& d, Dialog*& owner) {
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* s = dialogAtSlot(slot);
        if (!s || !s->record.shown || !dialogWithin(*s, d)) continue;
        if (Field* f = s->field(s->record.currentField); f && isNumericClass(f->cls) && f->modified) {
            owner = s;
            return f;
        }
    }
    return nullptr;
}

// The field of the dialog or one of its pages that has the focus, nullptr none.
Field* focusedField(Dialog& d, Dialog*& owner) {
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* s = dialogAtSlot(slot);
        if (!s || !s->record.shown || !dialogWithin(*s, d)) continue;
        for (Field& f : s->fields)
            if (f.control && f.control->hasFocus()) {
                owner = s;
                return &f;
            }
    }
    return nullptr;
}

// What was typed into the editable combo boxes of the dialog and its pages is chosen before a
// button acts (a button pressed by its key leaves the focus in the box); Cancel and the close
// box drop a text that names no option without a word.
void settleTypedChoices(Dialog& d, int buttonId) {
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* s = dialogAtSlot(slot);
        if (!s || !s->record.shown || !dialogWithin(*s, d)) continue;
        for (Field& f : s->fields) YYComboTypedChoice(*s, f, buttonId == 2);
    }
}

// A push button: a numeric field with an invalid value keeps the user for OK and gets its last
// valid value back for any other button, which says so. A text that is no number counts as
// invalid here (the button takes the user away from the field), as when the field is left.
void pushButton(Dialog& d, int id) {
    NumericFieldStateType& s = NumericFieldState;
    Dialog* owner = nullptr;
    if (Field* typed = typedNumericField(d, owner);
        typed && !(owner == &d && typed->id == id) && YYNumericFieldValidate(*owner, *typed, typed, FocusGoes::InProgram, 1)) {
        s.deferredDialog = owner->record.dialogId;
        s.deferredField = typed->id;
    }
    if (s.deferredField && id == 1 && YYDeferredFieldReturn()) return;
    if (s.deferredField) {
        owner = findDialogById(s.deferredDialog);
        Field* waiting = owner ? owner->field(s.deferredField) : nullptr;
        s.deferredDialog = s.deferredField = 0;
        if (waiting) {
            const std::string refused = waiting->text;
            waiting->text = s.savedText;
            waiting->record.value = s.savedValue;
            waiting->modified = false;
            mirrorField(*owner, *waiting);
            tellNotStored(owner->record.dialogId, *waiting, refused, waiting->text);
        }
        s.valueAccepted = 1;
    }
    settleTypedChoices(d, id);
    // What was typed into a grid's cell counts for the button (Return in a grid reaches the
    // default button with the cell still open; a click leaves the cell open too).
    if (!YYGridSettleEditors(d, id)) return;
    if (d.record.currentField != id) d.record.previousField = d.record.currentField;
    sendButton(d, id);
}

// Whether a numeric field holds a value a change of the tab must not leave behind: the field
// gets the focus back, with a beep. A change that leaves the focus where it was (the wheel over
// the tabs, a right click that chooses a tab) checks the field that keeps it, as a click on the
// tabs does when it takes the focus from the field.
bool tabChangeRefused(Dialog& d, Field& tab) {
    NumericFieldStateType& s = NumericFieldState;
    if (!s.tabChangeField && !s.deferredField && !(tab.control && tab.control->hasFocus()))
        if (Dialog* owner = nullptr; Field* focused = focusedField(d, owner))
            YYNumericFieldValidate(*owner, *focused, &tab, FocusGoes::InProgram, 0);
    if (!s.tabChangeField && !s.deferredField) return false;
    YYBeep(2);
    const int dialogId = s.tabChangeField ? s.tabChangeDialog : s.deferredDialog;
    const int fieldId = s.tabChangeField ? s.tabChangeField : s.deferredField;
    s.tabChangeDialog = s.tabChangeField = 0;
    if (Dialog* owner = findDialogById(dialogId))
        if (Field* f = owner->field(fieldId); f && f->control) {
            f->control->focusInput();
            YYFieldSelectText(*f);
        }
    return true;
}

// A tab chosen: the page of the tab left is hidden and the new one shown over the tab field,
// unless a numeric field holds a value the tab change must not leave behind.
void tabChanged(Dialog& d, Field& tab) {
    // The tab left is the one whose page shows (none has been chosen since the dialog loaded).
    int before = 0;
    for (std::size_t k = 0; k < tab.tabItems.size() && before == 0; ++k)
        if (const Dialog* p = findDialogById(tab.tabItems[k].pageId); p && p != &d && p->record.shown)
            before = static_cast<int>(k) + 1;
    for (std::size_t k = 0; k < tab.tabItems.size() && before == 0; ++k)
        if (tab.tabItems[k].pageId == d.record.selectedPage) before = static_cast<int>(k) + 1;
    if (tabChangeRefused(d, tab)) {
        tab.current = before;
        mirrorField(d, tab);
        return;
    }
    const Dialog* left = tabPageDialog(tab, before);
    YYTabShowPage(d, tab, before);
    // A change made while the focus is elsewhere (not by the tab field's own keys or a click on
    // it) gives the focus to the new page.
    if (Dialog* page = tabPageDialog(tab, tab.current); page && page != &d && !(tab.control && tab.control->hasFocus()))
        YYDialogFocusFirst(&tab, *page, true);
    DialogEventInfo info;
    info.previousTab = left ? left->record.dialogId : 0;
    info.currentTab = d.record.selectedPage;
    d.record.pageLeft = info.previousTab;
    YYMessageTranslate(TabChanged, 0, 0, 0, 0, d.record.dialogId, tab.id, 0, &info);
}

int treeItemValue(const Field& tree, int item) {
    return item >= 1 && item <= static_cast<int>(tree.treeItems.size()) ? tree.treeItems[static_cast<std::size_t>(item - 1)].value : 0;
}

// The centre of the 0-based item of the field on the screen, or of the field when it shows none.
plat::Point itemCentre(const Field& f, int index) {
    if (!f.control) return {};
    plat::Rect r = index >= 0 ? f.control->itemRect(index) : plat::Rect{};
    if (r.width <= 0) r = {0, 0, f.geometry.width, f.geometry.height};
    return f.control->mapToGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

// Runs a window-layer operation, which works on the current dialog, on the dialog of an event.
template <class Op>
void onDialog(Dialog& d, Op op) {
    Dialog* was = currentDialog();
    setCurrentDialog(&d);
    op();
    setCurrentDialog(was);
}

// With option bit 8 a right click first chooses the item under the pointer (1-based) and gives
// the field the focus.
void chooseUnderPointer(Dialog& d, Field& f, int item) {
    if (!(f.record.optionBits & 8) || item < 1) return;
    const int kind = menuFieldKind(f);
    if (kind == 5 || kind == 6) {
        f.chosen.resize(f.options.size(), 0);
        auto& chosen = f.chosen[static_cast<std::size_t>(item - 1)];
        if (kind == 5) {
            chosen = chosen ? 0 : 1;
        } else if (!chosen) {
            std::fill(f.chosen.begin(), f.chosen.end(), 0);
            chosen = 1;
        }
        f.current = item;
    } else if (kind != 0) {
        const int top = f.firstVisible;  // the list keeps its scroll position
        onDialog(d, [&] { YYMenuSetSelection(f.id, item); });
        f.firstVisible = top;
    } else {
        f.current = item;
    }
    mirrorField(d, f);
    focusField(d, f);
}

// A context menu asked for on a field: by the mouse (codes 2xx, the pointer on the screen) or
// by the keyboard (3xx, the centre of the item or field).
void contextMenu(Dialog& d, Field& f, const FieldEvent& e) {
    const bool keyboard = e.x == -1 && e.y == -1;
    int code = 0, item = -1, centreOf = -1;
    switch (f.cls) {
        case FieldClass::Button: code = 208; break;
        case FieldClass::ListBox: {
            code = 212;
            const bool single = menuFieldKind(f) == 4;
            if (keyboard) {
                item = single && f.current > 0 ? f.current - 1 : 0;
                centreOf = single && f.current > 0 ? f.current - 1 : -1;
            } else {
                item = e.value;
                chooseUnderPointer(d, f, item);
            }
            break;
        }
        case FieldClass::ComboBox: {
            code = 211;
            const int kind = menuFieldKind(f);
            if (keyboard && kind != 3) return;
            if (!keyboard && kind == 1) {
                item = e.value;
                chooseUnderPointer(d, f, item);
            } else {
                item = f.current - 1;  // the chosen option counted from 0, -1 none
            }
            break;
        }
        case FieldClass::Tab: {
            code = 213;
            const int tab = keyboard ? f.current : e.value;
            if (tab < 1 || tab > static_cast<int>(f.tabItems.size())) return;  // outside the tabs
            item = f.tabItems[static_cast<std::size_t>(tab - 1)].pageId;
            centreOf = tab - 1;
            break;
        }
        case FieldClass::TreeView: {
            code = 217;
            const int entry = keyboard ? f.current : e.value;
            item = treeItemValue(f, entry);
            centreOf = entry - 1;
            if (!keyboard) chooseUnderPointer(d, f, entry);
            break;
        }
        default: return;
    }
    plat::Point at{e.globalX, e.globalY};
    if (keyboard) {
        code += 100;
        at = itemCentre(f, centreOf);
    }
    YYMessageTranslate(code, item, 0, at.x, at.y, d.record.dialogId, f.id, e.modifiers);
    if (!keyboard && f.cls == FieldClass::Tab && (f.record.optionBits & 8) && !tabChangeRefused(d, f))
        onDialog(d, [&] { YYDialogSetTab(f.id, item); });
}

// A double click on a tree: with option bit 1 clear a leaf presses the default button; with
// bits 2 and 4 any item does; otherwise, with bit 1, it counts as a right click.
void treeDoubleClick(Dialog& d, Field& f, const FieldEvent& e) {
    const int bits = f.record.optionBits;
    const bool leaf = e.value >= 1 && !YYTreeviewHasChildren(f, e.value);
    if ((bits & 6) == 6 || (!(bits & 1) && leaf)) {
        YYDialogPressDefault(d);
    } else if (bits & 1) {
        FieldEvent right = e;
        right.kind = FieldEventKind::ContextMenu;
        right.x = right.y = 0;
        contextMenu(d, f, right);
    }
}

}  // namespace

void YYDialogMarkField(Dialog& d, int field) {
    for (Dialog* up = &d; up; up = up->parent) {
        up->record.lastNotifyingField = field;
        up->record.lastNotifyingDialog = d.record.dialogId;
        if (!up->isChild() || !up->parent) break;
    }
}

void YYDialogProc(const FieldEvent& e) {
    Dialog* d = findDialogById(e.dialogId);
    if (!d || DialogCreating) return;
    Field* f = e.field ? d->field(e.field) : nullptr;
    switch (e.kind) {
        case FieldEventKind::Clicked:
            if (isPushButton(f)) {
                pushButton(*d, e.field);
            } else if (f->cls == FieldClass::UpDown) {
                // An up-down beside a field, not a spin field's own arrows: its press is no
                // change of any field and tells the program nothing.
                return;
            } else if (isSpinClass(f->cls)) {
                // The step is taken already; the field is both fields of the pair. The arrows
                // write the text without an edit event, so the step itself tells of the change,
                // with the field's change report on or off.
                d->record.previousField = d->record.currentField = f->id;
                fieldChanged(*d, f->id, 1);
            } else {
                moveCurrent(*d, f->id);
                fieldChanged(*d, f->id, 1);
            }
            return;
        case FieldEventKind::Help:  // the field that has the focus
            if (e.field != 9) d->record.previousField = d->record.currentField;
            sendButton(*d, 9);
            return;
        case FieldEventKind::Edited:
            if (!f || !f->record.changeReport) return;
            moveCurrent(*d, f->id);
            fieldChanged(*d, f->id, 1);
            return;
        case FieldEventKind::SelectionChanged:
            if (!f) return;
            if (f->cls == FieldClass::Tab) {
                tabChanged(*d, *f);
            } else if (f->cls == FieldClass::TreeView) {
                d->record.previousField = d->record.currentField = f->id;
                fieldChanged(*d, f->id, 1, treeItemValue(*f, f->current));
            } else {
                moveCurrent(*d, f->id);
                fieldChanged(*d, f->id, 1);
            }
            return;
        case FieldEventKind::Expanded:
            if (!f) return;
            d->record.previousField = d->record.currentField = f->id;
            fieldChanged(*d, f->id, e.x ? 4 : 3, treeItemValue(*f, e.value));
            return;
        case FieldEventKind::Checked: {
            // Stored directly: the field pair stays, and x and y carry nothing.
            if (!f || !MessageEnabled[FieldChanged]) return;
            int none = -1;
            DialogEventInfo info;
            info.fieldLeft = info.fieldNow = f->id;
            info.changed = 5;
            info.item = treeItemValue(*f, e.value);
            info.previousRaw = &none;
            info.raw = -1;
            const bool waiting = MessageSlot.ready;
            YYMessageTranslate(FieldChanged, 0, 0, 0, 0, d->record.dialogId, f->id, 0, &info);
            if (!waiting && MessageSlot.ready) MessageSlot.x = -1;  // a tick has no previous value
            return;
        }
        case FieldEventKind::FieldChanged:  // the pair is moved already
            fieldChanged(*d, e.field, 1);
            return;
        case FieldEventKind::GridCell:
            moveCurrent(*d, e.field);
            fieldChanged(*d, e.field, e.x, -1, e.value);
            return;
        case FieldEventKind::FocusIn:  // the pair is moved already
            // The field focused again tells nothing, but is still the one a child dialog that
            // gets the focus hands it on to. A grid tells the cell it got the focus in, as all
            // its reports do: the report of a new value in that cell then comes with the same
            // cell before it.
            if (d->record.currentField != d->record.previousField)
                fieldChanged(*d, e.field, 0, -1,
                             f && f->grid ? std::optional(gridCellCode(f->grid->currentColumn, f->grid->currentRow))
                                          : std::nullopt);
            else YYDialogMarkField(*d, e.field);
            return;
        case FieldEventKind::MouseDoubleClick:
            if (f && (f->cls == FieldClass::ListBox || f->cls == FieldClass::ComboBox)) {
                if (!(f->record.optionBits & 1)) YYDialogPressDefault(*d);
                return;
            }
            if (f && f->cls == FieldClass::TreeView) return treeDoubleClick(*d, *f, e);
            YYDrawingFieldMessage(e);
            return;
        case FieldEventKind::ContextMenu:
            if (f) contextMenu(*d, *f, e);
            return;
        case FieldEventKind::MouseMove: case FieldEventKind::MouseDown: case FieldEventKind::MouseUp:
        case FieldEventKind::Wheel: case FieldEventKind::Paint: case FieldEventKind::Resize:
            YYDrawingFieldMessage(e);
            return;
        default:
            return;
    }
}

/*
 * Turns the events of dialog fields into messages for the program. YYDialogProc finds the dialog
 * and field by the ids in the event, updates the record's pair of previous and current field, and
 * sends the matching message through YYMessageTranslate. The pair must be right before
 * fieldChanged runs, since that reads it from the record. Button presses and tab changes share
 * NumericFieldState: a numeric field waiting there can hold up either and take the focus back.
 * Mouse, wheel, paint and resize events go on to YYDrawingFieldMessage.
 */
#include "toolkit/dialogs/yydialogproc.h"

#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/dialogview.h"
#include "toolkit/dialogs/drawingfield.h"
#include "toolkit/dialogs/fieldaccess.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/yydialogattachpages.h"
#include "toolkit/dialogs/yybeep.h"
#include "toolkit/dialogs/yyfieldselecttext.h"

namespace {

// A null field counts as a push button, so the branches after this test in YYDialogProc can use
// the field without checking it again.
bool isPushButton(const Field* f) {
    if (!f) return true;  // Return and Escape without a button of that id
    const int k = fieldKindCode(f->cls, f->style);
    return f->cls == FieldClass::Button && (k == 8 || f->style.has(res::Style::OwnerDraw));
}

// Shifts the pair by one: with 4 current, a move to 7 leaves previous 4 and current 7. It must run
// once per change, as a second call for the same field would make both 7.
void moveCurrent(Dialog& d, int field) {
    d.record.previousField = d.record.currentField;
    d.record.currentField = field;
}

// Code 10: the field pair of the record, `changed` 1 a value, 0 the focus.
void fieldChanged(Dialog& d, int field, int changed, int item = -1) {
    // Both fields come from the record, so the caller moves the pair first.
    DialogEventInfo info;
    info.fieldLeft = d.record.previousField;
    info.fieldNow = d.record.currentField;
    info.changed = changed;
    info.item = item;
    info.previousRaw = &d.record.lastChangeValue;
    info.raw = field;  // the notifying control: its id stands for its window
    YYMessageTranslate(FieldChanged, 0, 0, 0, 0, d.record.dialogId, field, 0, &info);
    YYDialogMarkField(d, field);
}

void sendButton(Dialog& d, int id) {
    DialogEventInfo info;
    info.fieldLeft = d.record.previousField;
    YYMessageTranslate(PushButton, 0, id, 0, 0, d.record.dialogId, id, 0, &info);
}

// A push button: a numeric field with an invalid value keeps the user for OK and gets its last
// valid value back for any other button.
void pushButton(Dialog& d, int id) {
    NumericFieldStateType& s = NumericFieldState;
    // Checks the field that has the focus, unless it is the pressed button itself. A wait may
    // already stand in the state from an earlier check; a failure here replaces it.
    if (Field* focus = d.field(d.record.currentField); focus && focus->id != id && isNumericClass(focus->cls) &&
                                                       YYNumericFieldValidate(d, *focus, focus, false, 0)) {
        s.deferredDialog = d.record.dialogId;
        s.deferredField = focus->id;
    }
    if (s.deferredField) {
        Dialog* owner = findDialogById(s.deferredDialog);
        Field* waiting = owner ? owner->field(s.deferredField) : nullptr;
        // The wait is used up by this press whatever the button. If the value is still bad at the
        // next press, the check above sets it again.
        s.deferredDialog = s.deferredField = 0;
        // For button 1 the press ends here: the user hears a beep, is put back in the field with
        // its text selected, and the program gets no PushButton message.
        if (waiting && id == 1) {
            YYBeep(2);
            if (waiting->control) waiting->control->focusInput();
            YYFieldSelectText(*waiting);
            return;
        }
        // Any other button, say 2, restores the saved text and value together, so the record and
        // the control agree again before the press is sent.
        if (waiting) {
            waiting->text = s.savedText;
            waiting->record.value = s.savedValue;
            waiting->modified = false;
            mirrorField(*owner, *waiting);
        }
        s.valueAccepted = 1;
    }
    // Pressing the same button twice must not make it its own previous field, so the pair keeps
    // the field the user really came from.
    if (d.record.currentField != id) d.record.previousField = d.record.currentField;
    sendButton(d, id);
}

// Tab numbers count from 1 and 0 means no tab, so index 3 reads tabItems[2]. Out of range gives
// null, as does an item whose page is not found.
Dialog* pageDialog(const Field& tab, int index) {
    if (index < 1 || index > static_cast<int>(tab.tabItems.size())) return nullptr;
    return findDialogById(tab.tabItems[static_cast<std::size_t>(index - 1)].pageId);
}

// A tab chosen: the page of the tab left is hidden and the new one shown over the tab field,
// unless a numeric field holds a value the tab change must not leave behind.
void tabChanged(Dialog& d, Field& tab) {
    NumericFieldStateType& s = NumericFieldState;
    // The tab left is the one whose page shows (none has been chosen since the dialog loaded).
    int before = 0;
    // The first page that is shown wins, and its position becomes a number from 1. The dialog
    // itself is left out, because a tab item may name the dialog the tab field sits in.
    for (std::size_t k = 0; k < tab.tabItems.size() && before == 0; ++k)
        if (const Dialog* p = findDialogById(tab.tabItems[k].pageId); p && p != &d && p->record.shown)
            before = static_cast<int>(k) + 1;
    // With no page showing, the page chosen last decides. If that finds nothing either, before
    // stays 0 and no page is hidden below.
    for (std::size_t k = 0; k < tab.tabItems.size() && before == 0; ++k)
        if (tab.tabItems[k].pageId == d.record.selectedPage) before = static_cast<int>(k) + 1;
    // A wait for a tab change goes before one for a button. Only the tab change pair is cleared
    // here; the deferred pair stays for pushButton.
    if (s.tabChangeField || s.deferredField) {
        YYBeep(2);
        const int dialogId = s.tabChangeField ? s.tabChangeDialog : s.deferredDialog;
        const int fieldId = s.tabChangeField ? s.tabChangeField : s.deferredField;
        s.tabChangeDialog = s.tabChangeField = 0;
        // The tab field already stands on the new tab when the event arrives, so it is set back to
        // the one whose page still shows.
        tab.current = before;
        mirrorField(d, tab);
        if (Dialog* owner = findDialogById(dialogId))
            if (Field* f = owner->field(fieldId); f && f->control) {
                f->control->focusInput();
                YYFieldSelectText(*f);
            }
        return;
    }
    Dialog* left = pageDialog(tab, before);
    Dialog* now = pageDialog(tab, tab.current);
    // Choosing the tab whose page is already showing hides nothing, which would otherwise close
    // the page just asked for.
    if (left && left != now) hideDialogView(*left), left->record.shown = 0;
    if (now && now != &d) showTabPage(tab, *now);
    DialogEventInfo info;
    info.previousTab = left ? left->record.dialogId : 0;
    info.currentTab = now ? now->record.dialogId : 0;
    // Written before the message goes out, so code that runs on TabChanged already finds the new
    // page in the record.
    d.record.pageLeft = info.previousTab;
    d.record.selectedPage = info.currentTab;
    YYMessageTranslate(TabChanged, 0, 0, 0, 0, d.record.dialogId, tab.id, 0, &info);
}

// Each field class has its own message code and its own meaning of item; classes not listed send
// nothing.
void contextMenu(Dialog& d, Field& f, const FieldEvent& e) {
    int code = 0, item = -1;
    switch (f.cls) {
        case FieldClass::Button: code = 208; break;
        case FieldClass::ComboBox: code = 211; item = f.current; break;
        case FieldClass::ListBox: code = 212; item = e.value; break;  // the item under the pointer, 0 none
        case FieldClass::Tab: {
            code = 213;
            const Dialog* page = pageDialog(f, f.current);
            item = page ? page->record.dialogId : 0;
            break;
        }
        case FieldClass::TreeView:
            code = 217;
            // The program gets the value of the selected tree item, not its number; with no valid
            // selection it gets 0.
            item = f.current >= 1 && f.current <= static_cast<int>(f.treeItems.size())
                       ? f.treeItems[static_cast<std::size_t>(f.current - 1)].value
                       : 0;
            break;
        default: return;
    }
    YYMessageTranslate(code, item, 0, e.globalX, e.globalY, d.record.dialogId, f.id, e.modifiers);
}

}  // namespace

// Climbs by parent links only, without asking pageOwner. The dialog that ends the climb is marked
// too, since the test comes after the assignment.
void YYDialogMarkField(Dialog& d, int field) {
    for (Dialog* up = &d; up; up = up->parent) {
        up->record.lastNotifyingField = field;
        if (!up->isChild() || !up->parent) break;
    }
}

void YYDialogProc(const FieldEvent& e) {
    Dialog* d = findDialogById(e.dialogId);
    // Events raised while a dialog is being built are dropped, so filling in its fields doesn't
    // reach the program as user input.
    if (!d || DialogCreating) return;
    Field* f = e.field ? d->field(e.field) : nullptr;
    switch (e.kind) {
        case FieldEventKind::Clicked:
            if (isPushButton(f)) {
                pushButton(*d, e.field);
            } else if (f->cls == FieldClass::UpDown || isSpinClass(f->cls)) {
                // The step is taken already; the field is both fields of the pair.
                d->record.previousField = d->record.currentField = f->id;
                fieldChanged(*d, f->id, 1);
            } else {
                moveCurrent(*d, f->id);
                fieldChanged(*d, f->id, 1);
            }
            return;
        case FieldEventKind::Help:
            // Help acts as a press of button 9, without the numeric check of pushButton. From
            // field 5 the message names 5 as the field left.
            if (d->record.currentField != 9) d->record.previousField = d->record.currentField;
            sendButton(*d, 9);
            return;
        case FieldEventKind::Edited:
            // Typing is reported only for fields that asked for it; for the others the pair stays
            // as it was.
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
                const int value = f->current >= 1 && f->current <= static_cast<int>(f->treeItems.size())
                                      ? f->treeItems[static_cast<std::size_t>(f->current - 1)].value
                                      : 0;
                fieldChanged(*d, f->id, 1, value);
            } else {
                moveCurrent(*d, f->id);
                fieldChanged(*d, f->id, 1);
            }
            return;
        case FieldEventKind::FieldChanged:  // the pair is moved already
            fieldChanged(*d, e.field, 1);
            return;
        case FieldEventKind::FocusIn:  // the pair is moved already
            // Equal fields mean the focus came back to where it was, which is no change to report.
            if (d->record.currentField != d->record.previousField) fieldChanged(*d, e.field, 0);
            return;
        case FieldEventKind::MouseDoubleClick:
            if (f && (f->cls == FieldClass::ListBox || f->cls == FieldClass::ComboBox)) {
                // Bit 1 of the option bits keeps a double click on a list or combo box from
                // pressing the default button.
                if (!(f->record.optionBits & 1)) YYDialogPressDefault(*d);
                return;
            }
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

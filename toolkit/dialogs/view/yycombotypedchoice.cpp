/*
 * Settles the text typed into an editable combo box as a choice, a kept free text or a refusal.
 * The modified mark is cleared before the text is matched, so an edit is settled once and a
 * repeated call returns true at once. Each of these outcomes rewrites the box's text and mirrors
 * the field, but only an accepted change sends SelectionChanged.
 */
#include "toolkit/dialogs/view/yycombotypedchoice.h"

#include <string>

#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/yybeep.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// Options count from 1; 0, no choice, gives an empty text.
std::string optionText(const Field& f, int n) {
    return n >= 1 && n <= static_cast<int>(f.options.size()) ? f.options[static_cast<std::size_t>(n - 1)] : std::string();
}

}  // namespace

std::string comboRefusalText(const Field& f, std::string_view typed) {
    const std::string word(vl::stripped(typed));
    if (f.options.empty()) return word + " is not in the list: it is empty";
    const std::string first(vl::stripped(f.options.front())), last(vl::stripped(f.options.back()));
    return word + " is not in the list (" + (f.options.size() == 1 ? first : first + " to " + last) + ")";
}

bool YYComboTypedChoice(Dialog& d, Field& f, bool quiet) {
    if (!isEditableCombo(f) || !f.modified) return true;
    f.modified = false;
    const std::string typed(vl::stripped(f.text));
    const int named = menuOptionNamed(f, typed);
    // A list that only suggests keeps any text, with no option chosen.
    const bool kept = named == 0 && !typed.empty() && (f.record.optionBits & FieldFlagAnyText);
    if (named == 0 && !kept) {
        // An emptied box or a quiet call gets the old choice back and still answers true, so the
        // caller goes on.
        f.text = optionText(f, f.current);
        mirrorField(d, f);
        if (typed.empty() || quiet) return true;
        YYBeep(2);
        // The user stays at the box, where the refusal is told.
        if (f.control && !f.control->hasFocus()) {
            NumericFieldState.checking = true;
            f.control->focusInput();
            NumericFieldState.checking = false;
        }
        tellRefusedValue(d.record.dialogId, f, comboRefusalText(f, typed));
        return false;
    }
    // A kept text has `named` 0, which may equal `current` already, so it counts as a change by
    // itself.
    const bool changed = named != f.current || kept;
    f.current = named;
    f.text = kept ? typed : optionText(f, named);
    mirrorField(d, f);
    withdrawRefusedValue();
    if (changed) {
        FieldEvent e;
        e.kind = FieldEventKind::SelectionChanged;
        e.dialogId = d.record.dialogId;
        e.field = f.id;
        e.value = named;
        sendFieldEvent(e);
    }
    return true;
}

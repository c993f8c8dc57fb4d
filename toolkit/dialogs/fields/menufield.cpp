/*
 * Holds the options of combo boxes and list boxes in the Field and passes changes on with
 * mirrorField. Option n sits at index n - 1; current is the single choice, 0 for none, while lists
 * of several choices use the marks in chosen. The changing routines look the field up with
 * menuField, check the number, change the lists and end with show. A refused number leaves the
 * field as it was, except in YYMenuSetSelection, which then takes the choice away.
 */
#include "toolkit/dialogs/fields/menufield.h"

#include <cctype>

#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

using res::Style;

namespace {

// Compares byte by byte. The casts matter, since std::tolower is undefined for a negative char.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
    return true;
}

int count(const Field& f) { return static_cast<int>(f.options.size()); }
bool severalChoices(const Field& f) { const int k = menuFieldKind(f); return k == 5 || k == 6; }

void show(Field& f) {
    if (Dialog* d = currentDialog()) mirrorField(*d, f);
}

// The menu field of the current dialog, or the error that there is none.
Field* menuField(int field, int& error) {
    Field* f = YYDialogFindField(field);
    // A null field comes with BadField and a found one with 0, so callers can return error as it
    // stands.
    error = f && menuFieldKind(*f) ? 0 : ToolkitError::BadField;
    return error ? nullptr : f;
}

// A text that is one number and nothing else, its value in v.
bool oneNumber(std::string_view text, double& v) {
    if (text.empty() || text.find(' ') != std::string_view::npos) return false;
    int ok = 0;
    yyst2dblchk(v, ok, text);
    return ok != 0;
}

// Chooses option n of a combo box or a list of one choice (0 none), the combo box's edit
// showing its text (nothing typed is left in it).
void choose(Field& f, int n) {
    // n must already be checked against the options, as the text is fetched by index without a
    // test.
    f.current = n;
    f.modified = false;
    if (f.cls == FieldClass::ComboBox) f.text = n > 0 ? f.options[static_cast<std::size_t>(n - 1)] : std::string();
}

}  // namespace

int menuFieldKind(const Field& f) {
    // Simple outranks DropDownList, and ExtendedSel outranks MultipleSel below; with neither style
    // the kind is 2 or 4.
    if (f.cls == FieldClass::ComboBox)
        return f.style.has(Style::Simple) ? 1 : f.style.has(Style::DropDownList) ? 3 : 2;
    if (f.cls == FieldClass::ListBox)
        return f.style.has(Style::ExtendedSel) ? 6 : f.style.has(Style::MultipleSel) ? 5 : 4;
    return 0;
}

int menuOptionWithText(const Field& f, std::string_view text) {
    for (std::size_t k = 0; k < f.options.size(); ++k)
        if (sameText(f.options[k], text)) return static_cast<int>(k) + 1;
    return 0;
}

int menuOptionNamed(const Field& f, std::string_view text) {
    text = vl::stripped(text);
    if (text.empty()) return 0;
    double typed = 0;
    const bool number = oneNumber(text, typed);
    for (std::size_t k = 0; k < f.options.size(); ++k) {
        const std::string_view option = vl::stripped(f.options[k]);
        double v = 0;
        // Either rule is enough, and the first option to meet one wins: with options "2.0" and
        // "2", typing "2" gives option 1.
        if (sameText(option, text) || (number && oneNumber(option, v) && v == typed)) return static_cast<int>(k) + 1;
    }
    return 0;
}

bool isEditableCombo(const Field& f) {
    const int kind = menuFieldKind(f);
    return kind == 1 || kind == 2;
}

int YYMenuFieldKind(int field, int& kind) {
    int error = 0;
    const Field* f = menuField(field, error);
    kind = f ? menuFieldKind(*f) : 0;
    return error;
}

int YYMenuAddOption(int field, const std::string& text) {
    int error = 0;
    Field* f = menuField(field, error);
    return f ? YYMenuInsertOption(field, count(*f) + 1, text) : error;
}

int YYMenuAddOptions(int field, std::span<const std::string> texts) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    // texts must not point into this field's own options, because the insertion may move them.
    f->options.insert(f->options.end(), texts.begin(), texts.end());
    if (severalChoices(*f)) f->chosen.resize(f->options.size(), 0);
    show(*f);
    return 0;
}

int YYMenuInsertOption(int field, int option, const std::string& text) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    if (option < 1 || option > count(*f) + 1) return ToolkitError::BadOptionNumber;
    const auto at = static_cast<std::size_t>(option - 1);
    f->options.insert(f->options.begin() + static_cast<long>(at), text);
    if (severalChoices(*f)) {
        // options has grown by one already, so the marks are first brought to the old count: with
        // three options before, 3 marks become 4, and those behind the new option stay with their
        // options.
        f->chosen.resize(f->options.size() - 1, 0);
        f->chosen.insert(f->chosen.begin() + static_cast<long>(at), 0);
    }
    // A choice at or behind the new option moves along: with option 3 chosen, inserting before 2
    // makes it 4.
    if (f->current >= option) ++f->current;
    show(*f);
    return 0;
}

int YYMenuDeleteOption(int field, int option) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    if (option < 1 || option > count(*f)) return ToolkitError::BadOptionNumber;
    const auto at = static_cast<std::size_t>(option - 1);
    f->options.erase(f->options.begin() + static_cast<long>(at));
    // The marks may be fewer than the options, or none at all, hence the test.
    if (at < f->chosen.size()) f->chosen.erase(f->chosen.begin() + static_cast<long>(at));
    // Deleting the chosen option leaves none chosen, though a combo box's edit keeps its text.
    if (f->current == option) f->current = 0;
    else if (f->current > option) --f->current;
    show(*f);
    return 0;
}

int YYMenuReplaceOption(int field, int option, const std::string& text) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    if (option < 1 || option > count(*f)) return ToolkitError::BadOptionNumber;
    // The insertion pushes the old option to option + 1, where it is deleted. If it was the
    // choice, say 2, current goes to 3 and then to 0; a later choice of 5 goes to 6 and back to 5.
    error = YYMenuInsertOption(field, option, text);
    return error ? error : YYMenuDeleteOption(field, option + 1);
}

int YYMenuOptionCount(int field, int& n) {
    int error = 0;
    const Field* f = menuField(field, error);
    n = f ? count(*f) : 0;
    return error;
}

int YYMenuOptionText(int field, int option, std::string& text) {
    int error = 0;
    const Field* f = menuField(field, error);
    if (!f) return error;
    const int kind = menuFieldKind(*f);
    if (option == 0 && (kind == 1 || kind == 2)) {
        text = f->text;
        return 0;
    }
    if (option < 1 || option > count(*f)) return ToolkitError::BadOptionNumber;
    text = f->options[static_cast<std::size_t>(option - 1)];
    return 0;
}

int YYMenuSetSelection(int field, int option) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    // Lists of several choices end in BadOptionNumber here; their choice is made by
    // YYMenuChooseRange.
    const bool valid = option >= 1 && option <= count(*f) && !severalChoices(*f);
    choose(*f, valid ? option : 0);
    show(*f);
    return valid || (option == -1 && f->cls == FieldClass::ComboBox) ? 0 : ToolkitError::BadOptionNumber;
}

int YYMenuSetEditText(int field, const std::string& text) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f || f->cls != FieldClass::ComboBox) return f ? ToolkitError::BadField : error;
    // A match shows the option's own spelling: "arial" picks and displays "Arial".
    if (const int k = menuOptionWithText(*f, text)) {
        choose(*f, k);
        show(*f);
        return 0;
    }
    // A drop-down list shows only its options.
    if (menuFieldKind(*f) != 3) {
        f->current = 0;
        f->text = text;
        f->modified = false;
        show(*f);
    }
    // Success is also the answer for a drop-down list without such an option, whose choice and
    // text stay unchanged.
    return 0;
}

int YYMenuFirstVisible(int field, int& option) {
    int error = 0;
    const Field* f = menuField(field, error);
    option = f ? f->firstVisible : 0;
    return error;
}

int YYMenuSetFirstVisible(int field, int option) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f) return error;
    if (option < 1 || option > count(*f)) return ToolkitError::BadOptionNumber;
    f->firstVisible = option;
    show(*f);
    return 0;
}

int YYMenuOptionChosen(int field, int option, int& chosen) {
    int error = 0;
    const Field* f = menuField(field, error);
    if (!f || !severalChoices(*f)) return f ? ToolkitError::BadField : error;
    if (option < 1 || option > count(*f)) return ToolkitError::BadOptionNumber;
    const auto at = static_cast<std::size_t>(option - 1);
    chosen = at < f->chosen.size() && f->chosen[at] ? 1 : 0;
    return 0;
}

int YYMenuChooseOption(int field, int option, int chosen) {
    return YYMenuChooseRange(field, option, option, chosen);
}

int YYMenuChooseRange(int field, int first, int last, int chosen) {
    int error = 0;
    Field* f = menuField(field, error);
    if (!f || !severalChoices(*f)) return f ? ToolkitError::BadField : error;
    if (first < 1 || last > count(*f) || first > last) return ToolkitError::BadOptionNumber;
    // The marks are brought to full length before one is written. Choosing 2 to 3 sets indexes 1
    // and 2; marks outside the range keep their values.
    f->chosen.resize(f->options.size(), 0);
    for (int k = first; k <= last; ++k) f->chosen[static_cast<std::size_t>(k - 1)] = chosen ? 1 : 0;
    show(*f);
    return 0;
}

// The public routines of menu fields: combo boxes and lists of one choice are filled, chosen and
// read here; a list of several choices takes only its options' texts.
#include <algorithm>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

template <class Op>
void run(const char* routine, Op op) { runFieldRoutine(routine, op); }

// The kind of a menu field the routine accepts: kinds 1 to 4 unless `severalToo`.
int acceptedKind(int field, int& kind, bool severalToo) {
    const int error = YYMenuFieldKind(field, kind);
    if (error) return error;
    return !severalToo && kind >= 5 ? ToolkitError::BadField : 0;
}

}  // namespace

void WDialogPutMenu(int field, std::span<const std::string> options, int count, int selection,
                    std::optional<std::string_view> text) {
    run("WDialogPutMenu", [&] {
        int kind = 0;
        if (const int e = acceptedKind(field, kind, false)) return e;
        YYDialogClearField(field);
        // Never more options than the array holds.
        const int n = std::clamp(count, 0, static_cast<int>(options.size()));
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) texts.emplace_back(vl::trimmed(options[static_cast<std::size_t>(k)]));
        if (const int e = YYMenuAddOptions(field, texts)) return e;
        if (selection != 0 || kind >= 3 || !text) return YYMenuSetSelection(field, selection);
        return YYMenuSetEditText(field, std::string(vl::trimmed(*text)));
    });
}

void WDialogGetMenu(int field, int& selection, std::span<char>* text) {
    run("WDialogGetMenu", [&] {
        int kind = 0;
        if (const int e = acceptedKind(field, kind, false)) return e;
        const Field& f = *YYDialogFindField(field);
        const int chosen = f.current;
        int error = 0;
        if (kind == 4) {
            if (chosen == 0) error = ToolkitError::FieldValueUndefined;
            else if (text) vl::padCopy(f.options[static_cast<std::size_t>(chosen - 1)], *text);
            selection = chosen;
        } else {
            const std::string shown = kind == 3 ? (chosen ? f.options[static_cast<std::size_t>(chosen - 1)] : std::string()) : f.text;
            selection = chosen;
            if (chosen == 0 && !shown.empty()) {
                // Typed rather than chosen: the option with that text, else none without an error.
                selection = menuOptionWithText(f, shown);
            } else if (chosen == 0) {
                error = ToolkitError::FieldValueUndefined;
            }
            if (text) vl::padCopy(shown, *text);
        }
        if (error) selection = UndefinedValues.integer;
        return error;
    });
}

void WDialogPutOption(int field, int selection) {
    run("WDialogPutOption", [&] {
        int kind = 0;
        if (const int e = acceptedKind(field, kind, false)) return e;
        return YYMenuSetSelection(field, selection);
    });
}

void WDialogPutMenuItem(int field, int option, std::string_view text) {
    run("WDialogPutMenuItem", [&] {
        int kind = 0;
        if (const int e = acceptedKind(field, kind, true)) return e;
        const std::string t(vl::trimmed(text));
        if (option == 0 && kind <= 2) return YYMenuSetEditText(field, t);
        return YYMenuReplaceOption(field, option, t);
    });
}

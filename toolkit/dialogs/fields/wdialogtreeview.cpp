// The public routines of tree-view fields.
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/treeviewfield.h"

// Passes tree-view calls to the window layer, trimming the text of a new item and fitting the
// selected item's text to the caller's span. The switch set here is one global for the whole
// program, not a setting of a single field or dialog.
void WDialogTreeviewUniqueIds(int on) { TreeviewUniqueIds = on != 0; }

void WDialogInsertTreeviewItem(int field, int reference, int relation, int id, std::string_view text) {
    runFieldRoutine("WDialogInsertTreeviewItem", [&] {
        return YYTreeviewInsert(field, reference, relation, id, std::string(vl::trimmed(text)));
    });
}

void WDialogGetTreeview(int field, int& id, std::span<char>* text) {
    runFieldRoutine("WDialogGetTreeview", [&] {
        std::string s;
        const int error = YYTreeviewGetSelected(field, id, s);
        // With nothing selected the id becomes the undefined integer and the error is still
        // returned; the caller's text is then left untouched.
        if (error == ToolkitError::FieldValueUndefined) id = UndefinedValues.integer;
        // The text ends one character before the caller's text does.
        if (!error && text && !text->empty()) vl::padCopy(std::string_view(s).substr(0, text->size() - 1), *text);
        return error;
    });
}

void WDialogSetTreeviewState(int field, int id, int state) {
    runFieldRoutine("WDialogSetTreeviewState", [&] { return YYTreeviewSetState(field, id, state); });
}

// WDialogColour: the foreground and background colours of a field of the current dialog.
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

void WDialogColour(int fieldId, std::optional<int> foreground, std::optional<int> background) {
    runFieldRoutine("WDialogColour", [&] {
        int error = 0;
        YYDialogColour(fieldId, foreground.value_or(-2), background.value_or(-2), error);
        return error;
    });
}

/*
 * Passes a colour change to YYDialogColour through runFieldRoutine, with -2 standing for a colour
 * the caller left out.
 */
#include "toolkit/dialogs/fieldaccess.h"
#include "toolkit/dialogs/yydialogcolour.h"

void WDialogColour(int fieldId, std::optional<int> foreground, std::optional<int> background) {
    runFieldRoutine("WDialogColour", [&] {
        int error = 0;
        YYDialogColour(fieldId, foreground.value_or(-2), background.value_or(-2), error);
        return error;
    });
}

/*
 * Shows a brief notice and copies a square fraction of the drawable as a picture.
 */
#include "app/commands/copyingnotice.h"

#include <optional>

#include "app/resid.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"

namespace {

constexpr int PauseHundredths = 30;

}  // namespace

void showCopyingNotice() {
    WDialogLoad(IDD_COPYING);
    WDialogTitle(std::nullopt, IDI_COPYING);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    WDelay(PauseHundredths);
    // Windows are served during the delay and may select another dialog, so 162 is selected again
    // before the hide.
    WDialogSelect(IDD_COPYING);
    WDialogHide();
}

void copyAreaToClipboard(float low, float high) {
    IGrArea(low, low, high, high);
    IGrSaveImage();
}

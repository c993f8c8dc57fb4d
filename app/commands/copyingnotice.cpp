#include "app/commands/copyingnotice.h"

#include <optional>

#include "toolkit/core/wdelay.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"

namespace {

constexpr int CopyingDialog = 162;
constexpr int CopyingIcon = 2011;
constexpr int PauseHundredths = 30;

}  // namespace

void showCopyingNotice() {
    WDialogLoad(CopyingDialog);
    WDialogTitle(std::nullopt, CopyingIcon);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    WDelay(PauseHundredths);
    WDialogSelect(CopyingDialog);
    WDialogHide();
}

void copyAreaToClipboard(float low, float high) {
    IGrArea(low, low, high, high);
    IGrSaveImage();
}

#include "toolkit/core/commondialogs/commondialogplace.h"

#include "platform/dialogs/dialogplace.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"
#include "toolkit/core/windows/windowselect.h"

plat::Point YYCommonDialogPlace(int reference) {
    int x = CommonDialogOffset.x, y = CommonDialogOffset.y;
    YYClientToScreen(reference, 0, x, y);
    return {x, y};
}

void runPlacedModal(const std::function<void()>& dialog) {
    const auto previous = plat::dialogPlace();
    plat::setDialogPlace(YYCommonDialogPlace(-1));
    runModal(dialog);
    plat::setDialogPlace(previous);
}

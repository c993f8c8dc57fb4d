#include "toolkit/core/commondialogs/commondialogplace.h"

#include "platform/dialogs/dialogplace.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"

plat::Point YYCommonDialogPlace(int reference) {
    int x = CommonDialogOffset.x, y = CommonDialogOffset.y;
    if (reference < 0) {
        // The dialog activated last, or a toolkit window activated after it: the dialog goes
        // where its owner is, also when that is a window of its own beside the main one.
        plat::Widget* last = DialogTable.activeModeless && DialogTable.activeModeless->isVisible()
                                 ? DialogTable.activeModeless
                                 : DialogTable.defaultOwnerFrame;
        if (last) {
            const int n = topLevelWindowHolding(*last);
            const plat::Widget* holder = n >= 0 && WindowTable.client(n) ? WindowTable.client(n).get() : last;
            return holder->mapToGlobal({x, y});
        }
    }
    YYClientToScreen(reference, 0, x, y);
    return {x, y};
}

void runPlacedModal(const std::function<void()>& dialog) {
    const auto previous = plat::dialogPlace();
    plat::setDialogPlace(YYCommonDialogPlace(-1));
    runModal(dialog);
    plat::setDialogPlace(previous);
}

#include "toolkit/dialogs/grid/yygridregisterclasses.h"

GridClassSetType GridClassSet;

void YYGridRegisterClasses() {
    if (GridClassSet.registered) return;
    GridClassSet.registered = true;
    GridClassSet.pageSetupFetched = false;
}

/*
 * Performs the grid layer's one-time set-up; the registered flag turns later calls into no-ops.
 */
#include "toolkit/dialogs/grid/yygridregisterclasses.h"

#include "toolkit/dialogs/grid/gridview.h"

GridClassSetType GridClassSet;

void YYGridRegisterClasses() {
    if (GridClassSet.registered) return;
    GridClassSet.registered = true;
    GridClassSet.pageSetupFetched = false;
    bindGridView();
}

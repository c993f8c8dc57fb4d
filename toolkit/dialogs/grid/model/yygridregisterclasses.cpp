/*
 * Sets the registered flag before binding the grid view, so that a repeated call does nothing.
 */
#include "toolkit/dialogs/grid/model/yygridregisterclasses.h"

#include "toolkit/dialogs/grid/view/gridview.h"

GridClassSetType GridClassSet;

void YYGridRegisterClasses() {
    if (GridClassSet.registered) return;
    GridClassSet.registered = true;
    GridClassSet.pageSetupFetched = false;
    bindGridView();
}

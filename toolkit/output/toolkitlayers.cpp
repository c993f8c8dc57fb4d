/*
 * Calls each layer's own bind function in turn, the dialogs first and the output last.
 */
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/output/toolkitlayers.h"

#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/outputbind.h"

void bindToolkitLayers() {
    bindDialogLayer();
    bindGraphicsLayer();
    bindOutputLayer();
}

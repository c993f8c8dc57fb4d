#include "toolkit/output/toolkitlayers.h"

#include "toolkit/dialogs/dialoglayer.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/outputbind.h"

void bindToolkitLayers() {
    bindDialogLayer();
    bindGraphicsLayer();
    bindOutputLayer();
}

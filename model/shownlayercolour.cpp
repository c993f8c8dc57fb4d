/*
 * Chooses a layer's drawing colour from its class at each call, storing nothing.
 */
#include "model/shownlayercolour.h"

#include "model/codesets.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"

int shownLayerColour(int layer) { return LAYERTYPE(layer) == SOILNULL ? IGrRGB(255, 255, 255) : LAYERCOLOR(layer); }

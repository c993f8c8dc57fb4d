/*
 * Overwrites one layer's entries with another's and leaves LAYERNO alone. To shift layers down,
 * copy the last one first: 1 to 2, then 2 to 3, would leave layer 1 in both.
 */
#include "model/copysoillayer.h"

#include "model/inputpara.h"

void copySoilLayer(int from, int to) {
    LAYERNAME(to) = LAYERNAME(from);
    LAYERTHK(to) = LAYERTHK(from);
    LAYERTYPE(to) = LAYERTYPE(from);
    WATERTABLE(to) = WATERTABLE(from);
    for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, to) = PYPARA(r, from);
    LAYERCOLOR(to) = LAYERCOLOR(from);
    DEFAULTSTRENGTH(to) = DEFAULTSTRENGTH(from);
    DEFAULTSTIFFNESS(to) = DEFAULTSTIFFNESS(from);
    DEFAULTPYPARA(to) = DEFAULTPYPARA(from);
    MATERIAL(to) = MATERIAL(from);
    PMARRAY(to) = PMARRAY(from);
}

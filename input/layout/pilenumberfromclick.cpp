#include "input/layout/pilenumberfromclick.h"

#include "input/layout/layoutplan.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/graphics/grpointinshape.h"

void PILENUMBERFROMCLICK(const float& X, const float& Y, int& NUM) {
    const PlanHeads h = planHeads();
    const float DR = pickRadius(h.x, firstPileWidth());
    NUM = 0;
    for (int i = 1; i <= PILEN; ++i) {
        if (IGrInsideEllipse(static_cast<float>(h.x[i - 1]), static_cast<float>(h.z[i - 1]), DR, X, Y)) {
            NUM = i;
            break;
        }
    }
    WDebugInteger("LN", NUM);
}

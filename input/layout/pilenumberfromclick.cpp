#include "input/layout/pilenumberfromclick.h"

#include <algorithm>

#include "input/layout/pilecore.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/primitives/grpointinshape.h"
#include "toolkit/graphics/state/igrselect.h"

bool planPointOfPixel(const PlanPicture& plan, int px, int py, float& x, float& y) {
    if (plan.width <= 0 || plan.height <= 0 || px < 0 || py < 0 || px >= plan.width || py >= plan.height) return false;
    x = plan.left + (plan.right - plan.left) * (static_cast<float>(px) + 0.5f) / static_cast<float>(plan.width);
    y = plan.top - (plan.top - plan.bottom) * (static_cast<float>(py) + 0.5f) / static_cast<float>(plan.height);
    return true;
}

// Every pile is picked within one ellipse about its head, 0.45 of a tenth of the heads' X extent
// with two widths of pile 1 each side across, whatever the symbols drawn; the lowest number wins
// where these overlap.
void PILENUMBERFROMCLICK(const float& X, const float& Y, int& NUM) {
    NUM = 0;
    const PlanHeads h = planHeads();
    if (!h.x.empty()) {
        const double D = firstPileWidth();
        const float XMIN = static_cast<float>(*std::min_element(h.x.begin(), h.x.end()) - 2.0 * D);
        const float XMAX = static_cast<float>(*std::max_element(h.x.begin(), h.x.end()) + 2.0 * D);
        const float DX = (XMAX - XMIN) / 10.0f, DR = 0.45f * DX;
        for (std::size_t i = 0; i < h.x.size(); ++i) {
            const float X1 = static_cast<float>(h.x[i]), Y1 = static_cast<float>(h.z[i]);
            if (IGrInsideEllipse(X1, Y1, DR, X, Y)) {
                NUM = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    WDebugInteger("LN", NUM);
}

int pileAtPlanPixel(const PlanPicture& plan, int px, int py) {
    float x = 0, y = 0;
    if (!planPointOfPixel(plan, px, py, x, y)) return 0;
    WDialogSelect(plan.dialog);
    IGrSelect(DrawableField, plan.field);
    int NUM = 0;
    PILENUMBERFROMCLICK(x, y, NUM);
    return NUM;
}

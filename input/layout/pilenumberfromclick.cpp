#include "input/layout/pilenumberfromclick.h"

#include <algorithm>
#include <cmath>

#include "input/layout/layoutplan.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"

namespace {

constexpr int rectangularSection = 2;

}  // namespace

bool planPointOfPixel(const PlanPicture& plan, int px, int py, float& x, float& y) {
    if (plan.width <= 0 || plan.height <= 0 || px < 0 || py < 0 || px >= plan.width || py >= plan.height) return false;
    x = plan.left + (plan.right - plan.left) * (static_cast<float>(px) + 0.5f) / static_cast<float>(plan.width);
    y = plan.top - (plan.top - plan.bottom) * (static_cast<float>(py) + 0.5f) / static_cast<float>(plan.height);
    return true;
}

// A pile is picked where the plan draws it: its symbol, or its own width where that is larger
// (a square for a rectangular section). One radius from the heads' X extent alone would miss
// piles drawn smaller or larger than it on plans long in Z.
void PILENUMBERFROMCLICK(const float& X, const float& Y, int& NUM) {
    const PlanHeads h = planHeads();
    const float symbol = symbolRadius(nearestHeadDistances(h.x, h.z), firstPileWidth());
    NUM = 0;
    for (int i = 1; i <= PILEN; ++i) {
        const int section = std::clamp(PILETYPEG(i), 1, MAXSECTIONS);
        const float R = std::max(symbol, static_cast<float>(0.5 * P1SECTION(section)));
        const float dx = std::fabs(X - static_cast<float>(h.x[i - 1])), dy = std::fabs(Y - static_cast<float>(h.z[i - 1]));
        const bool inside = STSECTION(section) == rectangularSection ? std::max(dx, dy) <= R : std::hypot(dx, dy) <= R;
        if (inside) {
            NUM = i;
            break;
        }
    }
    WDebugInteger("LN", NUM);
}

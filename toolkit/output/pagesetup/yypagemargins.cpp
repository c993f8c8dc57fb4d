/*
 * Keeps an option set's picture rectangle and margins in step by computing one from the other
 * within the page, after turning the page to the set's orientation.
 */
#include "toolkit/output/pagesetup/yypagemargins.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void YYPageMargins(HardcopyOptionSet& o, int pageWidth, int pageHeight, int mode, int flags) {
    using namespace HardcopyOptionCode;
    if (!(flags & DriverFlagBits::Margins)) return;
    int w = pageWidth, h = pageHeight;
    if (o(Orientation) != 0) std::swap(w, h);
    const bool fromTop = flags & DriverFlagBits::YFromTop;
    if (mode == 1) {
        o(MarginLeft) = std::max(o(PictureX), 0);
        o(MarginRight) = std::max(w - o(MarginLeft) - o(PictureWidth), 0);
        const int offset = std::abs(o(PictureY));
        // On a page 800 high, a picture 500 high at offset 100 leaves 200; a picture that does not
        // fit leaves 0 rather than a negative margin.
        const int rest = std::max(h - o(PictureHeight) - offset, 0);
        o(MarginTop) = fromTop ? offset : rest;
        o(MarginBottom) = fromTop ? rest : offset;
    } else if (mode == 2) {
        // Overlapping margins give a negative picture: the caller's dialog refuses them.
        o(PictureWidth) = w - o(MarginRight) - o(MarginLeft);
        o(PictureHeight) = h - o(MarginBottom) - o(MarginTop);
        o(PictureX) = o(MarginLeft);
        o(PictureY) = fromTop ? o(MarginTop) : o(MarginBottom);
    }
}

/*
 * Keeps picture and margins of a page in step when one page option changes. A PagedOptions ties
 * one of the two option sets in HardcopyState to its paper and margin mode, and setPageOption
 * stores through it, then has YYPageMargins recompute the dependent side.
 */
#include "toolkit/output/pagesetup/pageoptions.h"

#include <algorithm>

#include "toolkit/output/pagesetup/papertable.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

PagedOptions pagedHardcopyOptions() {
    HardcopyStateType& s = HardcopyState;
    // The flags are copied and the rest refers to the live state, so build a new PagedOptions
    // after the flags change.
    return {s.HardcopyOption, 1, s.PaperWidth, s.PaperHeight, s.DriverFlags, s.MarginMode};
}

PagedOptions pagedImagePrintOptions() {
    HardcopyStateType& s = HardcopyState;
    return {s.ImagePrintOption, 2, s.ImagePaperWidth, s.ImagePaperHeight, s.ImagePrintFlags, s.ImageMarginMode};
}

void storeOrientation(HardcopyOptionSet& o, int value) {
    using namespace HardcopyOptionCode;
    o(Orientation) = value % 2;
    // Both sides are read before either is written. A picture of 842 x 595 with value 2 becomes
    // 595 x 842; values 0 and 1 leave it alone.
    const int small = std::min(o(PictureWidth), o(PictureHeight));
    const int large = std::max(o(PictureWidth), o(PictureHeight));
    if (value == 2) o(PictureWidth) = small, o(PictureHeight) = large;
    if (value == 3) o(PictureWidth) = large, o(PictureHeight) = small;
}

namespace {

void applyMode(const PagedOptions& set, int mode) {
    set.lastMode = mode;
    YYPageMargins(set.options, set.paperWidth, set.paperHeight, mode, set.flags);
}

}  // namespace

bool setPageOption(const PagedOptions& set, int code, int value) {
    using namespace HardcopyOptionCode;
    HardcopyOptionSet& o = set.options;
    switch (code) {
        case PictureWidth:
        case PictureHeight:
        case PictureX:
        case PictureY:
            o(code) = value;
            applyMode(set, 1);
            return true;
        case Orientation:
            if (!inRange(value, 0, 3)) return true;
            storeOrientation(o, value);
            // A turn favours neither side, so the direction used last is repeated.
            if (set.lastMode != 0) applyMode(set, set.lastMode);
            return true;
        case PaperSize:
            // A dropped value still returns true, since the code itself was handled.
            if (!inRange(value, 1, 22) || value == o(PaperSize) || !(set.flags & DriverFlagBits::Paper)) return true;
            YYHardcopyPaper(set.paperSet, value);
            applyMode(set, 2);
            return true;
        case MarginLeft:
        case MarginTop:
        case MarginRight:
        case MarginBottom:
            o(code) = value;
            applyMode(set, 2);
            return true;
        default:
            return false;
    }
}

/*
 * Computes the scale of a plot against depth and draws its background: soil layer bands, box
 * outline, elevation axis and value axis. The scale function produces the frame and the tick
 * steps, and each drawing function takes a frame, so they agree on coordinates. They draw through
 * shared graphics state, which is why each sets the colours, widths or text attributes it depends
 * on.
 */
#include "results/dialog/depthplot.h"

#include <algorithm>
#include <array>

#include "model/inputpara.h"
#include "model/shownlayercolour.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace plotframe;

namespace {

constexpr float SOILLAYERRATIO = 0.9f;
// Small elevation steps by a hundredth of the box height.
constexpr std::array<Rung, 5> elevationLadder = {{{0.2, 0.1f}, {0.5, 0.2f}, {1, 0.5f}, {2, 1}, {5, 2}}};

// The mode is set with every colour because grey() switches to 8, under which the same number
// would be read differently.
void rgb(int colour) {
    IGrColourMode(24);
    IGrColourN(colour);
}

void grey() {
    IGrColourMode(8);
    IGrColourN(FRAMEGREY);
}

}  // namespace

ResultsPlotScale depthPlotScale(float largestAbsolute, float yt, float yb, float fontSizeRatio) {
    // The value range is symmetric about zero with half as much room again: 40 gives -60 to 60.
    // The floor of 1 keeps the width above zero when all values are 0.
    const float XMAXGR = std::max(1.5f * largestAbsolute, 1.0f);
    ResultsPlotScale s;
    s.frame = depthFrame(-XMAXGR, XMAXGR, yt, yb, SOILLAYERRATIO, 0.25f, 0.1f);
    s.frame.FONTSIZERATIO = fontSizeRatio;
    s.STICKDX = nearestCandidateStep(s.frame.XL, s.frame.XR, 70);
    s.STICKDY = ladderStep((static_cast<double>(yt) - yb) / 100, elevationLadder, 5);
    return s;
}

void depthSoilBands(const Frame& f) {
    double TEMP = 0;
    for (int l = 1; l <= LAYERNO; ++l) {
        // Added before any skip, so TEMP is always the depth of this layer's underside.
        TEMP += LAYERTHK(l);
        rgb(shownLayerColour(l));
        IGrLineWidth(1);
        IGrFillPattern(4, 4, 1);
        float top = 0, bottom = 0;
        // The last layer fills down to the box bottom whatever its thickness. With YT 10, YB -5
        // and thicknesses 2, 3, 4 the bands are 10 to 8, 8 to 5 and 5 to -5.
        if (l == 1) {
            top = f.YT;
            bottom = LAYERNO == 1 ? f.YB : static_cast<float>(f.YT - LAYERTHK(1));
        } else if (l < LAYERNO) {
            bottom = static_cast<float>(f.YT - TEMP);
            top = bottom + static_cast<float>(LAYERTHK(l));
        } else {
            top = static_cast<float>(f.YT - TEMP + LAYERTHK(l));
            bottom = f.YB;
        }
        // Layers starting at or below the box bottom are skipped; one that crosses it is cut
        // there.
        if (!(f.YB < top)) continue;
        bottom = std::max(bottom, f.YB);
        const float x[4] = {f.XL, f.XL, f.XR, f.XR}, y[4] = {top, bottom, bottom, top};
        IGrPolygonComplex(x, y, 4);
    }
}

void depthBoxOutline(const Frame& f) {
    grey();
    IGrLineWidth(1);
    IGrMoveTo(f.XL, f.YT);
    // The four relative moves sum to zero, so the outline closes at its starting corner.
    IGrLineToRel(0, -(f.YT - f.YB));
    IGrLineToRel(f.XR - f.XL, 0);
    IGrLineToRel(0, f.YT - f.YB);
    IGrLineToRel(f.XL - f.XR, 0);
}

void depthElevationAxis(const Frame& f, float small) {
    const std::array<float, 3> s = levelSteps(small);
    const std::array<Placement, 3> levels = {topDownTicks(f.YT, f.YB, s[0]), topDownTicks(f.YT, f.YB, s[1]),
                                             topDownTicks(f.YT, f.YB, s[2])};
    verticalAxis(f, levels, {{0.1f, 0.15f, 0.2f}, f.XMINGR + 0.55f * f.XLEFTEDGE, "(F6.1)", 1, std::nullopt, std::nullopt});
    IGrTextAttributes(1, 90.0f, 0);
    arialFont(TextStyleBit::Plain, 1.2f * f.FONTSIZERATIO, 1.32f * f.FONTSIZERATIO);
    IGrTextOut(f.XMINGR + 0.2f * f.XLEFTEDGE, (f.YT + f.YB) / 2, "Elevation (m)");
}

void depthValueAxis(const Frame& f, float small, std::string_view title) {
    const std::array<float, 3> s = levelSteps(small);
    const std::array<Placement, 3> levels = {leftToRightTicks(f.XL, f.XR, s[0]), leftToRightTicks(f.XL, f.XR, s[1]),
                                             leftToRightTicks(f.XL, f.XR, s[2])};
    horizontalAxis(f, levels, {{0.1f, 0.175f, 0.25f}, f.YT + 0.45f * f.TOPOFFSET, "(F11.1)", std::nullopt, 0, 1});
    arialFont(TextStyleBit::Plain, 1.15f * f.FONTSIZERATIO, 1.32f * f.FONTSIZERATIO);
    // Sets the angle back to 0, since the elevation title leaves it at 90.
    IGrTextAttributes(std::nullopt, 0.0f, std::nullopt, 1);
    IGrTextOut((f.XL + f.XR) / 2, f.YMINGR + 0.5f * f.YBOTEDGE, title);
}

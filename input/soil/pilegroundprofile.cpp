/*
 * Draws the soil column, the piles and the cap load into a memory bitmap and copies the result
 * into the dialog's picture field. The entry routine first gathers the pile spread and writes PL,
 * then derives one column frame from the layer and pile depths and hands it to a chain of drawing
 * helpers. Vertical coordinates are real levels, so elevations serve directly as y values. The
 * soil bands must be drawn before the dimensions, ground surface and water table, because these
 * loop over the layer count that the band drawing leaves in the shared record. That record
 * outlives the drawing and answers later picks.
 */
#include "input/soil/pilegroundprofile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <string>

#include "input/inputstate.h"
#include "input/soil/profileids.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "model/shownlayercolour.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace groundprofile;

namespace {

// Palette slots of the default palette: dark grey, dark red, blue.
constexpr int Grey = 208, DarkRed = 32, Blue = 155;
// Colours for the 24-bit mode, red in the lowest byte: 32768 is 128 * 256, a green at half
// strength, while 255 is full red.
constexpr int White = 16777215, Red = 255, Green = 32768;
constexpr float H = HalfWidth, L = LeftEdge, R = RightEdge;
constexpr float CharWidth = FontSizeRatio * 0.0136f, CharHeight = FontSizeRatio * 0.02267f;
constexpr float DotRadius = 0.0025f * H;

// Written by soilLayers alone. Only the first `count` bands belong to the last drawing; entries
// beyond that may hold bands of an earlier one.
DrawnBands drawn;

// What the piles give the picture: the longest pile and the plan ranges of toes and heads.
struct PileSpread {
    // Stays 0 without piles; PILEGROUNDPROFILE then puts its own marker value into PL instead.
    double longest = 0;
    PlanRange toes, heads;
};

// Plan position of a pile's toe, with the batter in degrees and the length measured along the
// pile. A positive batter moves the toe towards smaller x: a head at 2 with length 20 and batter
// 30 gives 2 - 20 * 0.5 = -8.
double toeX(int i) { return PILEXG(i) - PILELG(i) * std::sin(PILEALPHAG(i) * std::numbers::pi / 180); }

PileSpread pileSpread() {
    // The arrays keep their contents between calls, so only the first n entries may be read. Pile
    // i, counted from 1, sits in slot i - 1.
    static std::array<double, MAXPILES> toe, head;
    const int n = std::clamp(PILEN, 0, MAXPILES);
    PileSpread s;
    for (int i = 1; i <= n; ++i) {
        toe[static_cast<std::size_t>(i - 1)] = toeX(i);
        head[static_cast<std::size_t>(i - 1)] = PILEXG(i);
        // The first pile sets the value outright, so the result is the maximum of the lengths
        // themselves and not of the lengths and 0.
        s.longest = i == 1 ? PILELG(i) : std::max(s.longest, PILELG(i));
    }
    s.toes = planRange(toe.data(), n);
    // The cap spans the heads as they are, without the widening of the plan range.
    s.heads = {n > 0 ? static_cast<float>(*std::min_element(head.begin(), head.begin() + n)) : 0.0f,
               n > 0 ? static_cast<float>(*std::max_element(head.begin(), head.begin() + n)) : 0.0f};
    return s;
}

// This and rgb() set the colour mode along with the colour, so the two kinds can be mixed in any
// order without one number being read in the other's mode.
void palette(int slot) {
    IGrColourMode(8);
    IGrColourN(slot);
}

void rgb(int colour) {
    IGrColourMode(24);
    IGrColourN(colour);
}

void textFont(int alignment, float angle, int style = TextStyleBit::Plain, float scale = 1) {
    IGrTextOption(TextOption::SizeMode, 3);
    WGrTextFont(100, style, scale * CharWidth, scale * CharHeight, "Arial");
    IGrTextAttributes(alignment, angle);
}

// A value by a format with its blanks removed on both sides.
std::string number(double value, std::string_view format) {
    char buffer[128];
    IDoubleToString(value, std::span<char>(buffer), format);
    // The view covers the whole buffer and does not stop at a terminator, so trimming the back
    // relies on the unused places being blanks.
    std::string_view s(buffer, sizeof buffer);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return std::string(s);
}

// Trims the back only; leading blanks stay, unlike in number().
std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void tick(float x, float y, float length) {
    IGrMoveTo(x, y);
    IGrLineToRel(length, 0);
}

void elevationScale(const ColumnFrame& f) {
    const std::array<TickRun, 3> runs = elevationTicks(f.top, f.bottom);
    struct Kind {
        float start, length;
    };
    // The three tick kinds differ in length but end on the same line: 0.7 + 0.1, 0.65 + 0.15 and
    // 0.6 + 0.2 all make 0.8 L, where the vertical scale line is drawn below.
    static constexpr Kind kinds[3] = {{XMin + 0.7f * L, 0.1f * L}, {XMin + 0.65f * L, 0.15f * L}, {XMin + 0.6f * L, 0.2f * L}};
    palette(Grey);
    IGrLineWidth(1);
    for (int k = 0; k < 3; ++k) {
        const bool labelled = k == 2;
        if (labelled) textFont(1, 0);
        for (int t = 1; t <= runs[static_cast<std::size_t>(k)].count; ++t) {
            const float y = runs[static_cast<std::size_t>(k)].at(t);
            tick(kinds[k].start, y, kinds[k].length);
            // y is both the place of the label and the number printed, since the picture's
            // vertical unit is the level itself.
            if (labelled) IGrTextReal(XMin + 0.325f * L, y, y, "(F8.1)");
        }
    }
    IGrLine(XMin + 0.8f * L, f.top, XMin + 0.8f * L, f.bottom);
    textFont(1, 0);
    // The headings are spaced by the middle tick run, so their distance above the column follows
    // the scale chosen for the depth.
    const float medium = runs[1].spacing;
    IGrTextOut(XMin + 0.6f * L, f.top + 1.4f * medium, "Elevation");
    IGrTextOut(XMin + 0.6f * L, f.top + 0.8f * medium, "(m)");
}

void soilLayers(const ColumnFrame& f, int highlight) {
    const float h = f.height();
    // Later helpers loop to this count instead of LAYERNO, so it has to be set before any of them
    // runs.
    drawn.count = std::clamp(LAYERNO, 0, MAXLAYERS);
    for (int i = 1; i <= drawn.count; ++i) {
        const Band b = layerBand(f, i);
        // Kept exactly as drawn, so that a pick on the picture is tested against the same corners.
        drawn.bands[static_cast<std::size_t>(i - 1)] = b;
        rgb(shownLayerColour(i));
        IGrLineWidth(1);
        if (i == highlight)
            IGrFillPattern(3, 5, 1);
        else
            IGrFillPattern(4, 4, 1);
        IGrPolygonSimple(b.x.data(), b.y.data(), 4);

        palette(Grey);
        textFont(0, 0);
        // The p-y model code is stored as a real in row 6 with the other parameters; it selects
        // both the strength text and the model name.
        const int code = static_cast<int>(std::trunc(PYPARA(6, i)));
        const std::string left = LAYERNAME(i).trimmed() + "\r" +
                                 withoutTrailingBlanks(strengthText(LAYERTYPE(i), code, PYPARA(2, i), PYPARA(4, i), PYPARA(8, i)));
        const float m = b.middle();
        // Both text blocks are centred on the middle of the band and only 0.01 h high, whatever
        // the layer's thickness: for h = 40 they reach 0.2 above and below it.
        IGrTextBlock(0.75f * XMin, m - 0.005f * h, 0.15f * XMin, m + 0.005f * h, left, std::nullopt, 2);
        IGrTextBlock(0.52f * XMax, m - 0.005f * h, 0.95f * XMax, m + 0.005f * h, modelText(code), std::nullopt, 2);
        IGrLine(b.x[0], b.y[0], b.x[3], b.y[3]);
    }
}

void columnOutline(const ColumnFrame& f) {
    // The outline is drawn with relative moves that add up to zero, so it closes at its start. Its
    // right side falls on XMax - R as long as XMax - XMin equals 2 H.
    const float depth = f.top - f.bottom, width = 2 * H - (L + R);
    IGrMoveTo(XMin + L, f.top);
    IGrLineToRel(0, -depth);
    IGrLineToRel(width, 0);
    IGrLineToRel(0, depth);
    IGrLineToRel(-width, 0);
}

void capAndPiles(const ColumnFrame& f, const PileSpread& s) {
    const float h = f.height();
    IGrLineType(0);
    rgb(PILECAPCOLOR);
    IGrFillPattern(4, 3);
    IGrLineWidth(1);
    // Heads go through the mapping of the toes, so cap, heads and toes share one horizontal scale.
    // The overhang of 0.6 L on each side gives even a single pile a cap 1.2 L wide.
    IGrRectangle(s.toes.map(s.heads.min) - 0.6f * L, f.top + 0.025f * h, s.toes.map(s.heads.max) + 0.6f * L,
                 static_cast<float>(PILETOPRL));
    rgb(PILECOLOR);
    IGrLineWidth(6);
    for (int i = 1; i <= std::clamp(PILEN, 0, MAXPILES); ++i) {
        const float head = s.toes.map(static_cast<float>(PILEXG(i)));
        const double length = PILELG(i);
        // The drop is the full pile length, without a cosine for the batter, so the longest pile
        // ends at the depth PL that lengthDimensions marks as the toe.
        IGrLine(head, f.top, head - static_cast<float>(length * std::sin(PILEALPHAG(i) * std::numbers::pi / 180)),
                f.top - static_cast<float>(length));
    }
}

void lengthDimensions(const ColumnFrame& f) {
    // PL must already hold a real length here. It is the lowest real when there are no piles,
    // which is why the caller skips this helper then.
    const float top = static_cast<float>(PILETOPRL), toe = static_cast<float>(PILETOPRL - PL), pl = static_cast<float>(PL);
    palette(DarkRed);
    IGrLineWidth(1);
    IGrLineType(0);
    tick(0.38f * H, toe, 0.03f * H);
    IGrMoveTo(0.395f * H, toe);
    IGrLineToRel(0, pl);
    IGrCircle(0.395f * H, toe, DotRadius);
    IGrCircle(0.395f * H, top, DotRadius);
    palette(Grey);
    textFont(1, 90);
    IGrTextOut(0.367f * H, 0.5f * (top + toe), "Pile Length = " + number(PL, "(F5.1)") + " m");
    // The pile's length split by the layers it passes: each band ending above the toe with its
    // thickness, the band the toe stands in with the length of pile in it.
    double depth = 0;  // down to the bottom of layer i
    // With the pile top at 0, PL = 12 and layers of 5 and 10, the first band ends at -5, above the
    // toe, and shows 5.0. The second runs from -5 to -15 and holds the toe, so it shows 10 - 15 +
    // 12 = 7.0. Bands that start below the toe get no figure.
    for (int i = 1; i <= drawn.count; ++i) {
        depth += LAYERTHK(i);
        const Band b = layerBand(f, i);
        const float bandTop = b.y[0], bandBottom = b.y[1];
        if (bandBottom >= toe) {
            IGrCircle(0.5f * H, bandBottom, DotRadius);
            IGrTextReal(0.485f * H, b.middle(), static_cast<float>(LAYERTHK(i)), "(F5.1)");
        } else if (bandTop >= toe) {
            IGrTextReal(0.485f * H, 0.5f * (toe + bandTop), static_cast<float>(LAYERTHK(i) - depth + PL), "(F5.1)");
        }
        IGrLineWidth(1);
        IGrLineType(0);
        IGrMoveTo(0.5f * H, toe);
        IGrLineToRel(0, pl);
        IGrCircle(0.5f * H, toe, DotRadius);
        IGrCircle(0.5f * H, top, DotRadius);
    }
    tick(0.485f * H, toe, 0.03f * H);
}

// x0 is the picture position of plan x = 0. The resultant holds the forces in entries 1 to 3 and
// the moments in 4 to 6, each in the order x, y, z.
void capLoads(const ColumnFrame& f, float x0) {
    const float h = f.height(), yt = f.top;
    const double fx = LOADRESULTANT(1), fy = LOADRESULTANT(2), fz = LOADRESULTANT(3);
    const double mx = LOADRESULTANT(4), my = LOADRESULTANT(5), mz = LOADRESULTANT(6);
    // Arrows and texts alternate and each changes the current colour, so the matching setup has to
    // be called again before every switch.
    auto arrows = [] {
        palette(DarkRed);
        IGrLineWidth(1);
        IGrLineType(0);
        IGrFillPattern(4, 3);
    };
    auto texts = [] {
        palette(Blue);
        textFont(0, 0);
    };
    arrows();
    // The upper edge of the cap, drawn by capAndPiles with the same 0.025 h, so the arrows start
    // on the cap.
    const float base = yt + 0.025f * h;
    IGrMoveTo(x0, base);
    // A positive Fy points up, away from the cap. Zero and negative values share the other branch,
    // whose arrowhead has its tip on the cap.
    if (fy > 0) {
        IGrLineToRel(0, 0.08f * h);
        IGrTriangle(x0, yt + 0.125f * h, x0 - 0.045f * L, yt + 0.105f * h, x0 + 0.045f * L, yt + 0.105f * h);
    } else {
        IGrLineToRel(0, 0.1f * h);
        IGrTriangle(x0, base, x0 - 0.045f * L, yt + 0.045f * h, x0 + 0.045f * L, yt + 0.045f * h);
    }
    texts();
    IGrTextOut(x0 + 0.05f * H, yt + (fy > 0 ? 0.135f : 0.13f) * h,
               "Axial Force - Fy= " + number(fy, "(F11.2)") + " kN My= " + number(my, "(F11.2)") + " kN.m");

    // Always drawn towards +x: the text carries the sign.
    arrows();
    const float tip = x0 + 0.7f * L;
    IGrMoveTo(x0 - 0.7f * L, base);
    IGrLineToRel(1.4f * L, 0);
    IGrTriangle(tip, base, tip - 0.18f * L, base + 0.005f * h, tip - 0.18f * L, base - 0.005f * h);
    texts();
    IGrTextOut(x0 + 0.75f * L, yt + 0.035f * h,
               "Lateral Force - Fx= " + number(fx, "(F11.2)") + " kN Fz= " + number(fz, "(F11.2)") + " kN");

    arrows();
    const float bmr = 0.4f * L, centre = yt + 0.045f * h;
    // The fill is off for the half circle, leaving an open arc, and must come back on for the
    // solid arrowhead. The arrow's direction is fixed; the signs of the moments show in the text
    // only.
    IGrFillPattern(0);
    IGrArc(x0, centre, bmr, 0, 180);
    IGrFillPattern(4, 3);
    IGrTriangle(x0 + bmr + 0.045f * L, centre, x0 + bmr - 0.045f * L, centre, x0 + bmr, yt + 0.03f * h);
    texts();
    IGrTextOut(x0 + 0.065f * H, yt + 0.07f * h,
               "Bending Moment - Mx= " + number(mx, "(F11.2)") + " kN.m Mz= " + number(mz, "(F11.2)") + " kN.m");
}

void informationBlock(const ColumnFrame& f) {
    palette(Blue);
    // The same tick spacing that places the \"Elevation\" heading, so the block starts level with
    // it.
    const float medium = elevationTicks(f.top, f.bottom)[1].spacing;
    IGrTextBlock(XMin + L, f.top + 1.4f * medium, 0, f.top + 0.135f * f.height(),
                 loadTypeText(DEFAULTCYCLELOADING) + "\r" + pileHeadText(BOUNDARYOPTION), std::nullopt, 2);
}

// The level of the top of the first layer for which `first` holds, if any.
bool firstLayerTop(bool (*first)(int), double& level) {
    // Layer i is already included in the depth when it is tested, so its thickness is added back
    // to reach its top. With the pile top at 2 and layers of 3 and 4, a match on the second gives
    // 2 - 7 + 4 = -1. Without a match `level` is left untouched.
    double depth = 0;
    for (int i = 1; i <= drawn.count; ++i) {
        depth += LAYERTHK(i);
        if (first(i)) {
            level = PILETOPRL - depth + LAYERTHK(i);
            return true;
        }
    }
    return false;
}

void groundSurface(const ColumnFrame& f) {
    double level = 0;
    // Layers of type 1 at the top are passed over, so the surface can lie below the pile top. If
    // no layer has another type, no surface is drawn.
    if (!firstLayerTop([](int i) { return LAYERTYPE(i) != 1; }, level)) return;
    const float y = static_cast<float>(level), depth = 0.0075f * f.height();
    palette(Grey);
    IGrLineType(0);
    IGrLineWidth(1);
    IGrFillPattern(-2, 4, 1);
    // The two strips leave a gap of 0.025 H around the middle of the picture.
    IGrRectangle(XMin + L, y, -0.0125f * H, y - depth);
    IGrRectangle(XMax - R, y, 0.0125f * H, y - depth);
}

void waterTable() {
    double level = 0;
    if (!firstLayerTop([](int i) { return WATERTABLE(i) == 1; }, level)) return;
    const float y = static_cast<float>(level);
    palette(Blue);
    IGrLineType(2);
    IGrLineWidth(2);
    IGrLine(XMin + L, y, XMax - R, y);
    // The line type is lasting drawing state, and elevationScale, soilLayers and columnOutline set
    // none of their own, so the value must not leak into them.
    IGrLineType(0);
}

void axisSymbol(const ColumnFrame& f, float x0) {
    const float h = f.height(), yt = f.top;
    IGrFillPattern(4);
    IGrLineWidth(2);
    IGrLineType(0);
    rgb(Red);
    // The shaft starts 0.7 L left of the origin and is 2.1 L long, which brings its end to this
    // tip at 1.4 L.
    const float tip = x0 + 1.4f * L;
    IGrMoveTo(x0 - 0.7f * L, yt);
    IGrLineToRel(2.1f * L, 0);
    IGrTriangle(tip, yt, tip - 0.5f * L, yt - 0.01f * h, tip - 0.5f * L, yt + 0.01f * h);
    // Sets the font only; alignment and angle carry over from the text calls before it.
    WGrTextFont(100, TextStyleBit::Bold, 1.5f * CharWidth, 1.5f * CharHeight, "Arial");
    IGrTextOut(tip - 0.5f * L, yt - 0.025f * h, "X");
    rgb(Green);
    IGrLineWidth(2);
    IGrMoveTo(x0, yt);
    IGrLineToRel(0, 0.15f * h);
    IGrTriangle(x0, yt + 0.15f * h, x0 - 0.125f * L, yt + 0.12f * h, x0 + 0.125f * L, yt + 0.12f * h);
    IGrTextOut(x0 - 0.45f * L, yt + 0.12f * h, "Y");
}

}  // namespace

// Refers to the live record, so the next drawing changes what the caller sees. The count is 0
// before the first drawing.
const DrawnBands& lastDrawnBands() { return drawn; }

void PILEGROUNDPROFILE(const int& highlight) {
    const bool piles = PILEN > 0;
    const PileSpread spread = pileSpread();
    // No piles, no longest pile: the lowest real.
    PL = piles ? spread.longest : std::numeric_limits<double>::lowest();

    WDialogSelect(profile::Dialog);
    IGrSelect(DrawableBitmap, GROUNDPROFILEBITMAP);
    // Without its bitmap the selection falls back to the current window: draw nothing there.
    if (WInfoDrawable(1) != 2) return;
    double total = 0;
    for (int i = 1; i <= std::clamp(LAYERNO, 0, MAXLAYERS); ++i) total += LAYERTHK(i);
    // Without piles the frame gets a length of 0, because the marker in PL would stretch the depth
    // range beyond use.
    const ColumnFrame f = columnFrame(PILETOPRL, total, piles ? PL : 0.0);
    IGrArea(0, 0, 1, 1);
    IGrColourDefine(0, White);
    IGrAreaClear();
    // From here on x runs over the fixed picture width and y over levels, which the helpers below
    // count on.
    IGrUnits(XMin, f.ymin, XMax, f.ymax);

    // Later calls paint over earlier ones: the bands come first, so the outline, piles, dimensions
    // and symbols stay visible on top of them.
    elevationScale(f);
    soilLayers(f, highlight);
    columnOutline(f);
    if (piles) {
        capAndPiles(f, spread);
        lengthDimensions(f);
    }
    // Loads and axis symbol share this point, so both stand at the plan origin even when no pile
    // is there.
    const float x0 = spread.toes.map(0);
    capLoads(f, x0);
    informationBlock(f);
    groundSurface(f);
    waterTable();
    axisSymbol(f, x0);

    // The field keeps the picture's units, so that a click on it comes in them.
    IGrSelect(DrawableField, profile::Picture);
    IGrArea(0, 0, 1, 1);
    IGrUnits(XMin, f.ymin, XMax, f.ymax);
    WBitmapPut(GROUNDPROFILEBITMAP, 2, 0);
}

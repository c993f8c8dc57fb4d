/*
 * Turns drawing requests into CGM elements: each method pushes a header and then its parameters
 * through the encoder, which holds an element until the next header or end() commits it. Geometry
 * comes from the arguments or from shared state: PointsX/PointsY, the element cells, GrState and
 * TextState. A picture starts with pictureHeader, which keeps the VDC size for line widths and
 * clears the caches. setColour only loads the current colour; the drawing methods compare it with
 * their own cached key. Solid fills write no colour themselves, so fillColour comes before them,
 * and textFont comes before text, which reuses the cached character height.
 */
#include "toolkit/output/drivers/cgmpicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/letters/windows1252.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/grellipsegeometry.h"
#include "toolkit/graphics/primitives/yyfillkind.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/elementimage.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydrivercgm.h"

namespace {

constexpr float kDegree = 0.017453292f;
// Points of one POLYLINE or POLYGON: their bytes must fit the 15-bit length word.
constexpr int kPointLimit = 8191;
// Runs of one CELL ARRAY partition: an even byte count, so that a row cut in two keeps its
// bytes in step (only a row's end is padded).
constexpr int kRunLimit = 6552;

// Toolkit line types 0..7 as CGM line types.
constexpr std::array<int, 8> kLineTypes{1, 3, 2, 4, 5, 10, 12, 13};

// Four families of four styles. The position, counted from 1, is the font index that textFont
// computes, so the order and the count of 16 must stay the same in all three lists.
constexpr std::array<std::string_view, 16> kMilStd{
    "COURIER",     "COURIER_BOLD", "COURIER_ITALIC", "COURIER_BOLD_ITALIC", "HELVETICA", "HELVETICA_BOLD",
    "HELVETICA_OBLIQUE", "HELVETICA_BOLD_OBLIQUE", "TIMES_ROMAN", "TIMES_BOLD", "TIMES_ITALIC",
    "TIMES_BOLD_ITALIC", "SYMBOL", "SYMBOL", "SYMBOL", "SYMBOL"};
constexpr std::array<std::string_view, 16> kIsoProfile{
    "Courier",     "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Helvetica", "Helvetica-Bold",
    "Helvetica-Oblique", "Helvetica-BoldOblique", "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic",
    "Symbol", "Symbol", "Symbol", "Symbol"};
constexpr std::array<std::string_view, 16> kWindows{
    "Courier New", "Courier New Bold", "Courier New Italic", "Courier New Bold Italic", "Arial", "Arial Bold",
    "Arial Italic", "Arial Bold Italic", "Times New Roman", "Times New Roman Bold", "Times New Roman Italic",
    "Times New Roman Bold Italic", "Symbol", "Symbol Italic", "Symbol Bold", "Symbol Bold Italic"};

// Rounds to the nearest integer, halves away from zero, unlike cgmTruncated, which drops the
// fraction.
int nint(float v) { return static_cast<int>(std::lround(v)); }
// A point count as far as the point list holds points.
int heldPoints(int n) { return std::clamp(n, 0, static_cast<int>(std::min(PolygonWork.x.size(), PolygonWork.y.size()))); }
// One integer per colour for the caches, red in the low byte: (255, 0, 0) gives 255 and (0, 0, 1)
// gives 65536. With components of 0..255 it is never negative, so a cache of -1 matches no colour.
int packed(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

}  // namespace

// Points become device units at 72 to the inch, in 64-bit arithmetic because the product may pass
// an int. The scale follows the horizontal resolution alone, held at 1 or more to avoid a division
// by zero.
void cgmVdcSize(int width, int height, int dpiX, int dpiY, int& vdcWidth, int& vdcHeight, float& scale) {
    scale = 25.4f / static_cast<float>(std::max(1, dpiX));
    long long w = static_cast<long long>(width) * dpiX / 72, h = static_cast<long long>(height) * dpiY / 72;
    const long long m = std::max(w, h);
    // Both sides shrink by the same ratio and the scale grows by its inverse, so the metric size
    // stays. 7200 x 3600 points at 600 dpi give 60000 x 30000 units; they become 32767 x 16383,
    // and the scale rises from about 0.0423 to 0.0775 mm.
    if (m > 32767) {
        scale = scale * static_cast<float>(m) / 32767.0f;
        w = std::min(32767LL, w * 32767 / m);
        h = std::min(32767LL, h * 32767 / m);
    }
    vdcWidth = static_cast<int>(w), vdcHeight = static_cast<int>(h);
}

// The spans refer to constant arrays and stay valid for the whole run. Any option other than 0 and
// 1 takes the Windows names.
std::span<const std::string_view> cgmFontNames(int option) {
    if (option == 0) return kMilStd;
    if (option == 1) return kIsoProfile;
    return kWindows;
}

void CgmPicture::metafileHeader(std::string_view name, int fontOption) {
    const std::string bytes = windows1252Letters(name);
    // Cut after the conversion, because the limit is in bytes: a count byte of 255 would announce
    // the long string form.
    const std::string_view title = std::string_view(bytes).substr(0, 254);
    // The length covers the count byte too, so a title of 29 bytes still fits the short form and
    // one of 30 needs the long form.
    e_.element(0, 1, 1 + static_cast<int>(title.size()));  // BEGIN METAFILE
    e_.string(title);
    e_.header(1, 1, 2), e_.word(1);                         // METAFILE VERSION
    // The fixed lengths here and in pictureHeader are the literal's characters plus the count
    // byte, 25 + 1 in this case. Changing the text means changing the number.
    e_.header(1, 2, 26), e_.string("Dorvaskelle CGM driver v4");
    e_.header(1, 3, 2), e_.word(0);                         // VDC TYPE integer
    e_.header(1, 4, 2), e_.word(16);                        // INTEGER PRECISION
    e_.header(1, 5, 6), e_.word(1), e_.word(16), e_.word(16);  // REAL PRECISION fixed 16.16
    e_.header(1, 6, 2), e_.word(16);                        // INDEX PRECISION
    const auto names = cgmFontNames(fontOption);
    // The names follow one another without padding, so their lengths are summed before the header
    // and a single zero evens out the whole list. The ISO names sum to 203 bytes and take that
    // zero; the other two lists are even.
    int length = 0;
    for (const std::string_view name : names) length += 1 + static_cast<int>(name.size());
    const bool pad = length % 2 != 0;
    e_.header(1, 13, 31), e_.word(length + (pad ? 1 : 0));  // FONT LIST
    for (const std::string_view name : names) e_.stringPart(name);
    if (pad) e_.byte(0);
    e_.header(1, 7, 2), e_.word(8);                         // COLOUR PRECISION
    e_.header(1, 10, 6), e_.rgb(0, 0, 0), e_.rgb(255, 255, 255);  // COLOUR VALUE EXTENT
}

void CgmPicture::pictureHeader(int vdcWidth, int vdcHeight, float scale) {
    vdcWidth_ = vdcWidth, vdcHeight_ = vdcHeight;
    e_.header(0, 3, 21), e_.string("Dorvaskelle CGM data");  // BEGIN PICTURE
    e_.header(2, 3, 2), e_.word(0);                          // LINE WIDTH SPECIFICATION MODE absolute
    e_.header(2, 5, 2), e_.word(0);                          // EDGE WIDTH SPECIFICATION MODE absolute
    e_.header(2, 2, 2), e_.word(1);                          // COLOUR SELECTION MODE direct
    e_.header(3, 1, 2), e_.word(16);                         // VDC INTEGER PRECISION
    e_.header(3, 2, 6), e_.word(1), e_.word(16), e_.word(16);  // VDC REAL PRECISION
    e_.header(2, 6, 8), e_.point(0, 0), e_.point(vdcWidth, vdcHeight);  // VDC EXTENT
    // SCALING MODE metric. The factor goes as an IEEE single although REAL PRECISION says
    // fixed point: the toolkit's own extent scan reads it so.
    e_.header(2, 1, 6), e_.word(1), e_.real(scale);
    e_.header(0, 4, 0);                                      // BEGIN PICTURE BODY
    e_.header(5, 18, 12), e_.word(1), e_.word(5), e_.int32(0), e_.int32(0);  // TEXT ALIGNMENT
    // Last, so that the first element of the body writes its attributes again, whatever the
    // previous picture had in force. The alignment just written is forgotten too, and the first
    // text repeats it.
    resetCaches();
}

void CgmPicture::resetCaches() {
    lastLine_ = lastEdge_ = lastFill_ = lastText_ = lastAuxiliary_ = -1;
    lastEdgeType_ = lastEdgeWidth_ = lastAlignment_ = lastFont_ = lastHeight_ = -1;
    // Join and cap start at 0 instead of -1: when written only on change, a first request for 0
    // produces no element.
    lastJoin_ = lastCap_ = 0;
}

void CgmPicture::colourOf(int entry, int& red, int& green, int& blue) const {
    YYColourToRGB(entry, red, green, blue);
    if (changeColours_) YYCgmColourChange(red, green, blue);
}

// Writes nothing. The three components and the key must change together, since the cache test
// looks at the key and the element carries the components.
void CgmPicture::setColour(int entry) {
    colourOf(entry, red_, green_, blue_);
    key_ = packed(red_, green_, blue_);
}

// The new value is recorded before the caller has written anything, so a true result obliges the
// caller to write the element; otherwise the cache would claim an attribute the picture lacks.
bool CgmPicture::changed(int& last, int value) {
    if (last == value) return false;
    last = value;
    return true;
}

// Line, edge, fill, text and auxiliary colour each have their own cache, because CGM keeps them as
// separate attributes. The key must be the packed form of the colour passed with it.
void CgmPicture::attributeColour(int& last, int elementClass, int id, int key, int red, int green, int blue) {
    if (changed(last, key)) e_.colour(elementClass, id, red, green, blue);
}

// Widths are tenths of a picture unit, scaled by VDC width over picture width. Width 20 in a
// picture 600 wide with a VDC width of 3000 gives 20 * 3000 / 6000 = 10. The result is truncated,
// so a thin line can become 0.
int CgmPicture::vdcWidthOf(int width, int pictureWidth) const {
    return static_cast<int>(static_cast<long long>(width) * vdcWidth_ / std::max(1LL, 10LL * pictureWidth));
}

void CgmPicture::line(float x1, float y1, float x2, float y2) {
    attributeColour(lastLine_, 5, 4, key_, red_, green_, blue_);
    e_.header(4, 1, 8);
    e_.realPoint(x1, y1);
    e_.realPoint(x2, y2);
}

void CgmPicture::polyline(int n) {
    n = heldPoints(n);
    attributeColour(lastLine_, 5, 4, key_, red_, green_, blue_);
    if (n <= kPointLimit) {
        if (n >= 1) e_.polyline(1, n);
        return;
    }
    // Neighbouring pieces share a point.
    for (int first = 1; first <= n - 1; first += kPointLimit - 1) e_.polyline(first, std::min(first + kPointLimit - 1, n));
}

void CgmPicture::polygon(int n, bool shortForm) {
    const int m = std::min(heldPoints(n), kPointLimit);
    // Written for every fill without a cache, because an outlined ellipse leaves the style empty
    // and shaded triangles leave it interpolated.
    e_.header(5, 22, 2), e_.word(1);  // INTERIOR STYLE solid
    // A point takes four bytes, so the short form holds at most 7 points (28 bytes); 8 points need
    // 32 and take the length word.
    if (shortForm && 4 * m <= 30) e_.header(4, 7, 4 * m);
    else e_.header(4, 7, 31), e_.word(4 * m);
    for (int i = 1; i <= m; ++i) e_.realPoint(PointsX(i), PointsY(i));
}

void CgmPicture::rectangle(float x1, float y1, float x2, float y2) {
    e_.header(5, 22, 2), e_.word(1);
    e_.header(4, 11, 8);
    e_.realPoint(x1, y1);
    e_.realPoint(x2, y2);
}

// CGM draws an ellipse as a filled shape, so an outline is an empty interior with its edge made
// visible. That is why it uses the edge colour, type and width and not the line attributes.
void CgmPicture::ellipse(bool filled, int width, int pictureWidth, bool wholeCentre) {
    if (filled) {
        e_.header(5, 22, 2), e_.word(1);
    } else {
        e_.header(5, 30, 2), e_.word(1);  // EDGE VISIBILITY on
        attributeColour(lastEdge_, 5, 29, key_, red_, green_, blue_);
        const int type = std::clamp(GrState.lines.type, 0, 7);
        // The comma keeps the header and its parameter under the one condition; as two statements,
        // the word would be written without its header.
        if (changed(lastEdgeType_, type)) e_.header(5, 27, 2), e_.word(kLineTypes[static_cast<std::size_t>(type)]);
        if (changed(lastEdgeWidth_, width)) e_.header(5, 28, 2), e_.word(vdcWidthOf(width, pictureWidth));
        e_.header(5, 22, 2), e_.word(4);  // INTERIOR STYLE empty
    }
    // Only the centre and the first radius can be whole units; the second radius is read as a real
    // in both cases.
    const float cx = wholeCentre ? static_cast<float>(ElementIX(1)) : ElementX(1);
    const float cy = wholeCentre ? static_cast<float>(ElementIY(1)) : ElementY(1);
    const float r1 = wholeCentre ? static_cast<float>(ElementIX(2)) : ElementX(2);
    // The element takes the centre and the ends of two radii at right angles. At 90 degrees the
    // first end is (cx, cy + r1) and the second lies the other radius to the left of the centre.
    const float a = ElementAngle() * kDegree, c = std::cos(a), s = std::sin(a);
    e_.header(4, 17, 12);
    e_.realPoint(cx, cy);
    e_.realPoint(cx + r1 * c, cy + r1 * s);
    e_.realPoint(cx - ElementY(2) * s, cy + ElementY(2) * c);
    // Switched off again so that later filled shapes are not given an edge.
    if (!filled) e_.header(5, 30, 2), e_.word(0);
}

// The points run from the start angle in equal steps, then the exact end angle closes the arc; a
// pie (element count 1) puts the centre first. The start angle cell is added to the step as it is,
// so it is in radians, while the sweep cell is in degrees.
void CgmPicture::arc() {
    const float cx = ElementX(1), cy = ElementY(1), a = ElementAngle() * kDegree;
    const float sweep = ElementY(4) * kDegree;
    const long long r = static_cast<long long>(ElementX(2));
    const int width = CurrentDrawable.width;
    // Steps per half turn grow with the radius relative to the drawable: radius 200 in a width of
    // 600 gives 200 * 75 / 600 + 25 = 50. The cap of 2^20 on the next line keeps the step above
    // zero.
    const long long perHalfTurn = (width > 0 ? std::max(0LL, r) * 75 / width : 0) + 25;
    float step = 3.1415927f / static_cast<float>(std::min(perHalfTurn, 1LL << 20));
    const bool pie = ElementCount() == 1;
    // Finds the smallest k with k * st >= sweep, so the k stepped points all lie before the end
    // point. The loops after the cast correct float rounding by comparing the same products the
    // drawing uses. An empty, negative or non-finite sweep gives 0, which leaves only the end
    // point and, for a pie, the centre.
    auto stepsFor = [&](float st) {
        if (!(sweep > 0) || !std::isfinite(sweep)) return 0;
        const double q = std::ceil(static_cast<double>(sweep) / st);
        // Tested before the cast, since a huge quotient would not fit an int; the negated form
        // catches NaN as well.
        if (!(q <= kPointLimit)) return kPointLimit + 1;  // more than a POLYGON holds
        int k = static_cast<int>(q);
        while (k > 0 && static_cast<float>(k - 1) * st >= sweep) --k;
        while (static_cast<float>(k) * st < sweep) ++k;
        return k;
    };
    int k = stepsFor(step);
    // A huge radius would need more points than a POLYGON holds: take longer steps.
    const int extra = pie ? 2 : 1;
    // extra counts the end point and, for a pie, the centre. The longer step spreads the sweep
    // over what remains of the 8191, and the minimum holds the limit if rounding asks for one step
    // more.
    if (k + extra > kPointLimit) {
        step = sweep / static_cast<float>(kPointLimit - extra);
        k = std::min(stepsFor(step), kPointLimit - extra);
    }
    e_.header(5, 22, 2), e_.word(1);
    // The announced length must match what follows: k stepped points plus extra. At the limit it
    // is 4 * 8191 = 32764 bytes, which fits 15 bits.
    e_.header(4, 7, 31), e_.word(4 * (k + extra));
    if (pie) e_.realPoint(cx, cy);
    float x = 0, y = 0;
    for (int i = 0; i < k; ++i) {
        YYGrEllipsePoint(cx, cy, ElementX(3) + static_cast<float>(i) * step, a, ElementX(2), ElementY(2), x, y);
        e_.realPoint(x, y);
    }
    YYGrEllipsePoint(cx, cy, ElementY(3), a, ElementX(2), ElementY(2), x, y);
    e_.realPoint(x, y);
}

void CgmPicture::lineType(int type) {
    e_.header(5, 2, 2);
    e_.word(kLineTypes[static_cast<std::size_t>(std::clamp(type, 0, 7))]);
}

void CgmPicture::lineWidth(int width, int pictureWidth) {
    e_.header(5, 3, 2);
    e_.word(vdcWidthOf(width, pictureWidth));
}

// changed() stands first so that the cache is updated even when the element is written regardless.
// Toolkit codes start at 0 and become CGM values from 2, because 1 means unspecified there; caps
// work alike.
void CgmPicture::lineJoin(int join, bool whenChanged) {
    if (changed(lastJoin_, join) || !whenChanged) e_.header(5, 38, 2), e_.word(join + 2);
}

void CgmPicture::lineCap(int cap, bool whenChanged) {
    if (changed(lastCap_, cap) || !whenChanged) e_.header(5, 37, 4), e_.word(cap + 2), e_.word(1);
}

// Fill kind 3 takes the mean of the current and the previous colour: red (255, 0, 0) with blue (0,
// 0, 255) gives (127, 0, 127). The mix is compared and written under its own key; the current
// colour stays as it was for lines and text.
void CgmPicture::fillColour() {
    int red = red_, green = green_, blue = blue_;
    if (YYFillKind() == 3) {
        int r2 = 0, g2 = 0, b2 = 0;
        colourOf(PreviousColourEntry(), r2, g2, b2);
        red = (red + r2) / 2, green = (green + g2) / 2, blue = (blue + b2) / 2;
    }
    attributeColour(lastFill_, 5, 23, packed(red, green, blue), red, green, blue);
}

void CgmPicture::clip(float x1, float y1, float x2, float y2) {
    e_.header(3, 6, 2), e_.word(1);  // CLIP INDICATOR on
    e_.header(3, 5, 8);
    e_.realPoint(x1, y1);
    e_.realPoint(x2, y2);
}

void CgmPicture::textFont() {
    // Families 1..4: Courier, Helvetica, Times, Symbol. Any other family (0, a named face)
    // takes the first: its index would fall outside the font list, which readers refuse.
    const int family = std::clamp(TextFamily(), 1, 4);
    // The index counts from 1: family 1 with style 0 gives 1, family 2 with style 1 gives 6, and
    // family 4 with style 3 gives 16, the last name in the list.
    const int index = 4 * family + TextStyle() % 4 - 3;
    if (changed(lastFont_, index)) e_.header(5, 10, 2), e_.word(index);
    const float unitScaleY = GrState.area.height * static_cast<float>(CurrentDrawable.height);
    // At least 1, so that tiny text keeps a usable height. text() reads this value back from the
    // cache for its box.
    const int height = std::max(1, nint(0.55f * TextState.charHeight * unitScaleY * e_.rotatedScaleY()));
    if (changed(lastHeight_, height)) e_.header(5, 15, 2), e_.word(height);
}

void CgmPicture::textOrientation() {
    const float unitScaleX = GrState.area.width * static_cast<float>(CurrentDrawable.width);
    // The element holds the up vector and then the base vector, and their lengths set the
    // proportions of the characters. With cos 1 and both sine terms 0, a v of 50 gives up (0, 60)
    // and base (50, 0).
    const float v = TextState.charWidth * unitScaleX * e_.scaleX(), u = 1.2f * v;
    e_.header(5, 16, 8);
    e_.point(cgmTruncated(-TextState.sinByK * u), cgmTruncated(TextState.cos * u));
    e_.point(cgmTruncated(TextState.cos * v), cgmTruncated(TextState.sinK * v));
}

void CgmPicture::text() {
    // The picture's texts are in the code page's bytes; 255 in the count byte would announce the
    // long string form.
    const int length = std::clamp(ElementIX(1), 0, static_cast<int>(ElementText().size()));
    // The length cell counts characters of the toolkit's text, so the cut comes before the
    // conversion; the count written later is that of the converted bytes.
    const std::string bytes =
        windows1252Letters(std::string_view(ElementText()).substr(0, static_cast<std::size_t>(length)));
    const std::string_view characters = std::string_view(bytes).substr(0, 254);
    const int n = static_cast<int>(characters.size());
    const bool stroke = FontState() == 1;
    // An opaque background is drawn only for text that is not stroked and has font setting 0. The
    // box takes the previous colour as auxiliary colour while transparency is off.
    const bool opaque = (TextStyle() & TextStyleBit::OpaqueBox) != 0 && !stroke && TextFontSetting() == 0;
    if (opaque) {
        e_.header(3, 4, 2), e_.word(0);  // TRANSPARENCY off
        int red = 0, green = 0, blue = 0;
        colourOf(PreviousColourEntry(), red, green, blue);
        attributeColour(lastAuxiliary_, 3, 3, packed(red, green, blue), red, green, blue);
    }
    attributeColour(lastText_, 5, 14, key_, red_, green_, blue_);
    const int alignment = stroke ? 1 : TextJustify() + 1;
    if (changed(lastAlignment_, alignment))
        e_.header(5, 18, 12), e_.word(alignment), e_.word(5), e_.int32(0), e_.int32(0);
    // From the mid-height line down to the baseline.
    float px = ElementX(1) + 0.38f * TextOffsetX(), py = ElementY(1) - 0.38f * TextOffsetY();
    if (stroke) {
        // 7 bytes are the point (4), the final flag (2) and the count byte (1); restricted text
        // adds two words for its box, which makes 11.
        e_.element(4, 4, 7 + n);  // TEXT
    } else {
        // The end point gets the same baseline shift as the start, so the text keeps its
        // direction. Centred text is then anchored at the middle of the two and right-aligned text
        // at the end, matching the alignment written above.
        const float ex = ElementX(3) + px - ElementX(1), ey = ElementY(3) + py - ElementY(1);
        const float extent = std::hypot(ElementX(3) - ElementX(1), ElementY(3) - ElementY(1));
        if (TextJustify() == 1) px = (px + ex) / 2, py = (py + ey) / 2;
        else if (TextJustify() == 2) px = ex, py = ey;
        e_.element(4, 5, 11 + n);  // RESTRICTED TEXT
        e_.word(nint(extent * e_.rotatedScaleX()));
        e_.word(nint(static_cast<float>(lastHeight_) * 1.25f));
    }
    e_.point(nint(px * e_.scaleX()), nint(py * e_.scaleY()));
    e_.word(1);  // final
    e_.string(characters);
    // Restored at once, so that the opaque background applies to this text alone.
    if (opaque) e_.header(3, 4, 2), e_.word(1);
}

void CgmPicture::cellArray(float x1, float y1, float x2, float y2) {
    const int rotation = GrState.area.rotation;
    const int width = ElementIX(2), height = ElementIY(2);
    // At a quarter turn rows and columns change places: an image of 640 x 480 is written as 640
    // rows of 480 cells.
    const bool turned = rotation == 90 || rotation == 270;
    const int nx = turned ? height : width, ny = turned ? width : height;
    // Counts and run lengths are 16-bit integers.
    if (nx < 1 || ny < 1 || nx > 32767 || ny > 32767) {
        ElementReply() = 27;
        return;
    }
    std::vector<int> pixels;
    // Loaded before the first header, so an image that cannot be read leaves no started element
    // behind.
    if (!loadElementImage(pixels, width, height)) return;
    // The top bit says that more partitions follow. The 20 bytes are three corner points (12) and
    // four words (8).
    e_.header(4, 9, 31), e_.word(0x8000 | 20);
    // The first row runs from the first corner to the third, along y2 from x1 to x2; the rows then
    // advance towards y1, where the second corner lies.
    e_.realPoint(x1, y2), e_.realPoint(x2, y1), e_.realPoint(x2, y2);
    e_.word(nx), e_.word(ny);
    e_.word(8);  // local colour precision
    e_.word(0);  // run-length cells
    if (!e_.commitPart()) return;
    // Maps an output row and column to the 1-based place in the source, whose row length is ny at
    // a quarter turn. For a source 3 wide and 2 high, the first output cell is pixel 3 at 90
    // degrees, 6 at 180 and 4 at 270. The products are 64-bit because they can pass an int.
    auto cell = [&](int r, int c) {
        long long i = 0;
        switch (rotation) {
            case 90: i = static_cast<long long>(c - 1) * ny + (ny - r) + 1; break;
            case 180: i = static_cast<long long>(ny - r) * nx + (nx - c) + 1; break;
            case 270: i = static_cast<long long>(nx - c) * ny + r; break;
            default: i = static_cast<long long>(r - 1) * nx + c; break;
        }
        return pixels[static_cast<std::size_t>(i - 1)];
    };
    for (int r = 1; r <= ny; ++r) {
        int c = 1;
        while (c <= nx) {
            // One partition: up to kRunLimit runs of this row, counted first for its length word.
            auto runEnd = [&](int from) {
                const int colour = cell(r, from);
                int to = from;
                while (to <= nx && cell(r, to) == colour && to - from < 32767) ++to;
                return to;
            };
            int end = c, runs = 0;
            while (end <= nx && runs < kRunLimit) end = runEnd(end), ++runs;
            // A run is a 16-bit length and three colour bytes. Three runs make 15 bytes and are
            // padded to 16; a full partition has 6552 * 5 = 32760, within the 15-bit length.
            const int bytes = 5 * runs;
            const int padded = bytes + bytes % 2;
            // Clear only on the last partition of the last row, which ends the element for a
            // reader.
            const bool more = end <= nx || r < ny;
            e_.word((more ? 0x8000 : 0) | padded);
            // Finds the same runs a second time, now writing them, so the bytes agree with the
            // length word already written.
            while (c < end) {
                const int to = runEnd(c), colour = cell(r, c);
                e_.word(to - c);
                e_.rgb(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
                c = to;
            }
            if (padded != bytes) e_.byte(0);
            // A refused partition ends the whole image: the reply becomes 2 and the element count
            // carries the system's error code.
            if (!e_.commitPart()) {
                ElementReply() = 2;
                ElementCount() = WInfoError(InfoError::SecondaryValue1);  // the system code
                return;
            }
        }
    }
}

void CgmPicture::shadedPolygon() {
    ShadedPolygonType& s = ShadedPolygon;
    // Makes room for the whole-unit vertices before the loop stores them. They are scaled to VDC
    // here because the triangle list names vertices by index and the encoder writes the current
    // ones.
    s.allocate(s.ShadedPointCount);
    for (int i = 1; i <= s.ShadedPointCount; ++i) {
        s.PointsIX[static_cast<std::size_t>(i - 1)] = cgmTruncated(PointsX(i) * e_.scaleX());
        s.PointsIY[static_cast<std::size_t>(i - 1)] = cgmTruncated(PointsY(i) * e_.scaleY());
    }
    // The triangles are whole CGM elements: the fill scans nothing itself.
    YYShadedPolygonFill(2, 0, 0, 0, 0, nullptr, [this](const std::vector<int>& list, int, int count, int& done) {
        e_.triangles(list, count, done);
    });
}

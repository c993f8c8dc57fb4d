/*
 * Draws graphics elements into a raster held in 32-bit words and reads pixels back for the image
 * writers. YYRasterElement hands each element code to a handler: the ones for colour, line width,
 * line type and clip leave their results in RasterState, and the drawing ones scale their
 * coordinates to pixels and use those results. Lines, fills and images all end in YYRasterPutPixel
 * or YYRasterSpan, which pack values as StoreMode says. Storage must be allocated and the picture
 * begun before anything is drawn, because beginPicture sets that mode, the limits and the scales.
 */
#include "toolkit/output/raster/yyrasterelement.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "toolkit/base/colour.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/elementimage.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/hpglplotter.h"
#include "toolkit/output/raster/yydithertables.h"
#include "toolkit/output/raster/yyditherwords.h"
#include "toolkit/output/raster/yyrasterdump.h"

RasterStateType RasterState;
// The picture's words, plane after plane and row after row with row 0 at the bottom; empty while
// no raster is held.
std::vector<std::uint32_t> RasterWords;

namespace {

RasterStateType& R = RasterState;

// Line types 0..7, bit 0 first.
constexpr const char* kDashPatterns[8] = {"111111111111", "001000001000", "111000000111", "100001111000",
                                          "100100111100", "111001110011", "110001110001", "11100111001110011"};
// The 16-colour palette entry of each ramp of the 256-slot palette.
constexpr int kRamp[16] = {0, 9, 1, 11, 3, 10, 2, 14, 6, 12, 4, 13, 5, 15, 7, 8};

int option(int code) { return HardcopyState.HardcopyOption(code); }
bool writesJpeg() { return HardcopyState.DriverKind == HardcopyDevice::BitImage && option(HardcopyOptionCode::ImageFormat) == 4; }
// 0 monochrome, 1 additive, 2 subtractive planes; the bit-image driver has none.
int printerColourMode() { return HardcopyState.DriverKind == HardcopyDevice::RasterPrinter ? RasterPrinterModel.scheme : 0; }
// Position 0..31 in a tile 8 wide and 4 high, so a pattern fits one word: x = 9, y = 5 gives 1 + 8
// * 1 = 9.
int patternPosition(int x, int y) { return (x & 7) + 8 * (y & 3); }
bool insideImage(int x, int y) { return x >= 0 && y >= 0 && x < R.Width && y < R.Height; }
bool insideClip(int x, int y) { return x >= R.ClipLeft && x <= R.ClipRight && y >= R.ClipBottom && y <= R.ClipTop; }
// The cast cuts toward zero, so a value just below 0 still lands on pixel 0.
int pixelX(float x) { return static_cast<int>(HardcopyState.DeviceScaleX * x); }
int pixelY(float y) { return static_cast<int>(HardcopyState.DeviceScaleY * y); }
// The long long parameters keep the products from overflowing int on large rasters.
std::size_t wordAt(long long plane, long long row, long long word) {
    return static_cast<std::size_t>(plane * R.WordsPerPlane + row * R.WordsPerRow + word);
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void releaseRaster() { std::vector<std::uint32_t>().swap(RasterWords); }

// Fills slot 1, the current colour; slot 0 belongs to the colour before it and is set in colour().
void currentDitherWords() {
    unsigned red = 0, green = 0, blue = 0;
    YYDitherWords(printerColourMode(), red, green, blue);
    R.DitherWords[1] = {red, green, blue};
}

void setUp() {
    DriverReset();
    // The new description is built after the reset and carries over the two colour counts found
    // there.
    HardcopyState.Device = HardcopyDeviceDescription{0, 2, 1, 1, 0, 1, HardcopyState.Device.colours,
                                                     HardcopyState.Device.colours2, 0.0f, 0};
    R.TotalWords = 0;
}

// With a reply below 1 only the scales are refreshed. If the file cannot be opened the raster is
// released at once and the scales stay as they were.
void beginPicture() {
    if (ElementReply() >= 1) {
        // A JPEG takes no driver file: its name is kept here and handed to the encoder once the
        // pixels are complete.
        if (writesJpeg()) {
            R.JpegName = OutputName();
        } else if (!openPictureFile()) {
            releaseRaster();
            return;
        }
        R.LastColumn = R.Width - 1, R.LastRow = R.Height - 1;
        // Mode 1 is one bit a pixel, 2 one bit in each of several planes, 3 a byte, four to a
        // word, and 4 a whole word.
        R.StoreMode = R.Depth == 24 ? 4 : R.Depth == 8 ? 3 : R.Depth == 4 || R.Depth == 3 ? 2 : 1;
        currentDitherWords();
        YYDitherTables();
        // Depth 4 gives 16 colours; depth 24 is capped at 256.
        HardcopyState.Device.colours = R.Depth > 31 ? 0 : std::min(256, 1 << R.Depth);
        // No line on the picture starts here, so the first one is not taken for a continuation.
        R.LastX = R.LastY = -9999;
        R.ClipLeft = 0, R.ClipBottom = 0, R.ClipRight = R.LastColumn, R.ClipTop = R.LastRow;
    }
    // Pixels per drawable unit; pixelX and pixelY multiply by these.
    HardcopyState.DeviceScaleX = static_cast<float>(R.Width) / drawableWidth();
    HardcopyState.DeviceScaleY = static_cast<float>(R.Height) / drawableHeight();
}

void colour() {
    // The old pixel value and dither words must be saved before the new ones overwrite them, since
    // mixed fills use both colours.
    R.PreviousPixel = R.CurrentPixel;
    R.DitherWords[0] = R.DitherWords[1];
    currentDitherWords();
    const GrColour& c = GrState.colours.current;
    const int index = c.slot;
    switch (R.Depth) {
        case 1:
            // Slot 0 is paper without colour change, slot 223 with it; other slots are ink.
            R.CurrentPixel = option(HardcopyOptionCode::ColourChange) == 0 ? index != 0 : index != 223;
            break;
        case 3: {
            int red = 0, green = 0, blue = 0;
            YYColourToRGB(ColourEntry(), red, green, blue);
            // A primary counts from 128 up: 200, 100, 255 gives 1 + 0 + 4 = 5, and on subtractive
            // planes 7 - 5 = 2. Colour change 2 swaps only black and white.
            int code = red / 128 + 2 * (green / 128) + 4 * (blue / 128);
            if (option(HardcopyOptionCode::ColourChange) == 2 && (code == 0 || code == 7)) code = 7 - code;
            if (printerColourMode() == 2) code = 7 - code;
            R.CurrentPixel = static_cast<std::uint32_t>(code);
            break;
        }
        // Sixteen slots share a ramp: slot 40 is in ramp 2, which is entry 1.
        case 4: R.CurrentPixel = static_cast<std::uint32_t>(kRamp[std::clamp(index / 16, 0, 15)]); break;
        case 8: R.CurrentPixel = static_cast<std::uint32_t>(std::clamp(index, 0, 255)); break;
        default: {
            const std::uint32_t rgb = static_cast<std::uint32_t>(c.rgb) & 0xFFFFFFu;
            // A colour's own top byte is its transparency (0 opaque); the raster keeps alpha.
            const std::uint32_t top = GrState.colours.model == 2 ? static_cast<std::uint32_t>(c.full) & 0xFF000000u : 0;
            // The flip turns transparency 0 into alpha 255, and 0x40 into 0xBF.
            R.CurrentPixel = R.TransparentBackground ? rgb | (top ^ 0xFF000000u) : rgb;
            break;
        }
    }
}

// Turns the width into pen spans, which count the pixels beyond the first. Width 10 at resolution
// 300 gives 4 pixels, so span 3 and offset 1: one row before the line and two after it. A width of
// 0 still draws one pixel. Other orientations exchange the two resolutions.
void lineWidth() {
    const int w = option(HardcopyOptionCode::HardcopyLineWidth);
    const int a = std::max(1, static_cast<int>(w * R.ResolutionY / 720 + 0.5f));
    const int b = std::max(1, static_cast<int>(w * R.ResolutionX / 720 + 0.5f));
    const bool upright = option(HardcopyOptionCode::Orientation) == 0;
    R.PenRowSpan = (upright ? a : b) - 1;
    R.PenColumnSpan = (upright ? b : a) - 1;
    R.PenRowOffset = R.PenRowSpan / 2, R.PenColumnOffset = R.PenColumnSpan / 2;
}

// Turns the pattern text into bits and restarts the dash. The longest pattern has 17 positions and
// so fits the 32-bit word.
void lineType() {
    const char* pattern = kDashPatterns[std::clamp(GrState.lines.type, 0, 7)];
    R.DashBits = 0;
    R.DashLength = 0;
    for (; pattern[R.DashLength] != 0; ++R.DashLength)
        if (pattern[R.DashLength] == '1') R.DashBits |= 1u << R.DashLength;
    R.DashIndex = 0, R.DashRepeat = 1;
    // Each pattern position lasts this many pixels, 4 at resolution 300, so dashes keep their size
    // on finer rasters.
    R.DashUnitX = std::max(1, static_cast<int>(std::lround(R.ResolutionX / 72)));
    R.DashUnitY = std::max(1, static_cast<int>(std::lround(R.ResolutionY / 72)));
    // Forgets the last position, so the next line draws its first pixel.
    R.LastX = -1;
}

// Cuts the window to the image, because spans and strokes take these limits as their own.
void clipRectangle() {
    R.ClipLeft = std::max(0, pixelX(ClipWindow.left));
    R.ClipRight = std::min(R.LastColumn, pixelX(ClipWindow.right));
    R.ClipBottom = std::max(0, pixelY(ClipWindow.bottom));
    R.ClipTop = std::min(R.LastRow, pixelY(ClipWindow.top));
}

void line() {
    const int x1 = pixelX(ElementX(1)), y1 = pixelY(ElementY(1)), x2 = pixelX(ElementX(2)), y2 = pixelY(ElementY(2));
    // Here the line is one scan row of a filled shape: its ends may come in either order, and the
    // last position stays untouched.
    if (ElementFillSpans() != 0) {
        YYRasterFillSpan(std::min(x1, x2), std::max(x1, x2), y1);
        return;
    }
    // A line that starts on the pixel where the last one ended must not draw it twice, which would
    // show when colours are blended.
    const int continuation = static_cast<float>(x1) == R.LastX && static_cast<float>(y1) == R.LastY;
    YYRasterLine(x1, y1, x2, y2, continuation);
    R.LastX = static_cast<float>(x2), R.LastY = static_cast<float>(y2);
}

void polyline() {
    const int n = ElementCount();
    if (n < 1) return;
    int x = pixelX(PointsX(1)), y = pixelY(PointsY(1));
    int continuation = static_cast<float>(x) == R.LastX && static_cast<float>(y) == R.LastY;
    // A single point draws nothing but still becomes the last position. After the first segment
    // the following ones are continuations.
    for (int i = 2; i <= n; ++i) {
        const int nx = pixelX(PointsX(i)), ny = pixelY(PointsY(i));
        YYRasterLine(x, y, nx, ny, continuation);
        continuation = 1;
        x = nx, y = ny;
    }
    R.LastX = static_cast<float>(x), R.LastY = static_cast<float>(y);
}

void point() {
    const int x = pixelX(ElementX(1)), y = pixelY(ElementY(1));
    // The row is tested here because YYRasterSpan limits y to the image, not to the clip
    // rectangle.
    if (y >= R.ClipBottom && y <= R.ClipTop)
        YYRasterSpan(R.CurrentPixel, std::max(x - R.PenColumnOffset, R.ClipLeft), y,
                     std::min(x - R.PenColumnOffset + R.PenColumnSpan, R.ClipRight));
    R.LastX = static_cast<float>(x), R.LastY = static_cast<float>(y);
}

void beginShape() {
    // One pixel row in drawable units, so that fill lines fall on successive rows.
    HardcopyState.FillLineSpacing = drawableHeight() / static_cast<float>(std::max(1, R.Height));
    ElementFillReply() = 1;
    R.MixColours = GrState.fill.style == 3 && ColourEntry() != PreviousColourEntry();
    // The colour-pattern words of a two-colour device mark the light dots, unless colour change
    // has complemented them already; the raster's bit 1 is ink.
    const std::uint32_t flip = option(HardcopyOptionCode::ColourChange) == 0 ? ~0u : 0u;
    R.FillWordA = R.DitherWords[1][0] ^ flip;
    // Filled glyphs of a text are ink or paper, never dithered: only palette slot 0 is paper.
    if (GrState.fill.glyphEdge) R.FillWordA = (GrState.colours.current.slot == 0 ? 0u : ~0u) ^ ~flip;
    // Without a second colour both words are equal and the fill is uniform.
    R.FillWordB = R.MixColours ? R.DitherWords[0][0] ^ flip : R.FillWordA;
}

void imageFile() {
    const int w = ElementIX(2), h = ElementIY(2);
    if (w <= 0 || h <= 0) return;
    std::vector<int> pixels;
    if (!loadElementImage(pixels, w, h)) return;
    const int rotation = GrState.area.rotation;
    if (rotation % 90 != 0 || rotation < 0 || rotation > 270) return;
    const long long W = R.ClipRight - R.ClipLeft + 1, H = R.ClipTop - R.ClipBottom + 1;
    if (W <= 0 || H <= 0) return;
    // The image is stretched over the clip rectangle. Each target pixel looks up its source, so
    // enlarging leaves no holes. Unrotated, a 4 by 2 image on 8 by 4 pixels takes for u = 5, t = 3
    // the index (3 * 2 / 4) * 4 + 5 * 4 / 8 = 6.
    for (int y = R.ClipBottom; y <= R.ClipTop; ++y)
        for (int x = R.ClipLeft; x <= R.ClipRight; ++x) {
            const long long u = x - R.ClipLeft, v = y - R.ClipBottom, t = R.ClipTop - y;
            long long at = 0;
            switch (rotation) {
                case 0: at = (t * h / H) * w + u * w / W; break;
                case 90: at = (u * h / W) * w + v * w / H; break;
                case 180: at = (h - t * h / H) * w - u * w / W - 1; break;
                default: at = static_cast<long long>(h) * w - v * w / H - w * (u * h / W) - 1; break;
            }
            YYRasterPixelRgb(x, y, pixels[static_cast<std::size_t>(std::clamp<long long>(at, 0, static_cast<long long>(pixels.size()) - 1))]);
        }
}

void shadedPolygon() {
    ShadedPolygonType& s = ShadedPolygon;
    s.allocate(s.ShadedPointCount);
    for (int i = 1; i <= s.ShadedPointCount; ++i) {
        // Points count from 1, the arrays from 0.
        s.PointsIX[static_cast<std::size_t>(i - 1)] = pixelX(PointsX(i));
        s.PointsIY[static_cast<std::size_t>(i - 1)] = pixelY(PointsY(i));
    }
    // With a transparent background the shading must be stored with full alpha; otherwise the
    // colour is converted to suit the raster's depth.
    const ShadedPixelHandler pixel = R.TransparentBackground ? ShadedPixelHandler(YYRasterPixelOpaque)
                                                             : ShadedPixelHandler(YYRasterPixelRgb);
    YYShadedPolygonFill(1, R.ClipLeft, R.ClipBottom, R.ClipRight, R.ClipTop, pixel, nullptr);
}

// A JPEG has no driver file to close. Once the words are released rasterPixel answers 0, so the
// image must be written before this.
void endOutput() {
    if (!writesJpeg()) YYDriverFileClose(2);
    releaseRaster();
    YYDitherTablesFree();
}

void setBit(std::uint32_t& word, int bit, bool on) {
    if (on) word |= 1u << bit;
    else word &= ~(1u << bit);
}

// Bits first .. last of a word set or cleared.
void setBits(std::uint32_t& word, int first, int last, bool on) {
    // Bit 31 is handled apart because a shift by 32 is undefined. Bits 4 to 7 give 0xFF & ~0x0F =
    // 0xF0.
    const std::uint32_t mask = (last == 31 ? ~0u : (1u << (last + 1)) - 1u) & ~((1u << first) - 1u);
    if (on) word |= mask;
    else word &= ~mask;
}

// The monochrome dither of an image colour: the code of its dithered primaries at the pixel's
// pattern position (bit 0 red, 1 green, 2 blue; 7 white).
int ditheredCode(int r, int g, int b, int p) {
    // Without tables each primary is simply cut at 128.
    if (!DitherTables[0]) return (r > 127) + 2 * (g > 127) + 4 * (b > 127);
    // Sixteen levels of each primary make 4096 cells: 255, 128, 0 is cell 15 + 16 * 8 = 143. Bit p
    // of the cell's word is the dot.
    const std::size_t at = static_cast<std::size_t>(r / 16 + 16 * (g / 16) + 256 * (b / 16));
    return static_cast<int>(((*DitherTables[0])[at] >> p & 1u) + 2 * ((*DitherTables[1])[at] >> p & 1u) +
                            4 * ((*DitherTables[2])[at] >> p & 1u));
}

}  // namespace

// Returned by reference, so a caller can change the limit as well as read it.
long long& rasterWordLimit() {
    static long long limit = 1LL << 26;  // 256 MB of words
    return limit;
}

// Frees the old raster first, so both are not held together and a refusal leaves none. A size
// equal to the limit is refused. The extra word past the end is zeroed like the rest.
bool rasterAllocate(long long totalWords) {
    releaseRaster();
    if (totalWords < 0 || totalWords >= rasterWordLimit()) return false;
    try {
        RasterWords.assign(static_cast<std::size_t>(totalWords + 1), 0u);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Stores one pixel in the layout of StoreMode and ignores positions outside the image; the clip
// rectangle is left to the callers.
void YYRasterPutPixel(std::uint32_t value, int x, int y) {
    if (!insideImage(x, y)) return;
    switch (R.StoreMode) {
        // The leftmost pixel is the lowest bit: x = 70 is bit 6 of word 2.
        case 1: setBit(RasterWords[wordAt(0, y, x / 32)], x % 32, value != 0); break;
        case 2:
            for (int p = 0; p <= R.PlaneLast; ++p) setBit(RasterWords[wordAt(p, y, x / 32)], x % 32, value >> p & 1u);
            break;
        case 3: {
            // Four pixels share a word, the first in the low byte: x = 6 goes to word 1, shifted
            // by 16.
            std::uint32_t& word = RasterWords[wordAt(0, y, x / 4)];
            word = (word & R.ByteMask[static_cast<std::size_t>(x % 4)]) | (value & 255u) << (8 * (x % 4));
            break;
        }
        default: {
            std::uint32_t& word = RasterWords[wordAt(0, y, x)];
            // Blending needs stored alpha, so it applies only with a transparent background;
            // otherwise the new value replaces the word.
            if (R.TransparentBackground && option(HardcopyOptionCode::AlphaBlend)) {
                int r = 0, g = 0, b = 0, a = 0;
                YYRgbaSplit(value, &r, &g, &b, &a);
                YYRgbaBlend(word, r, g, b, a);
            } else {
                word = value;
            }
            break;
        }
    }
}

// Limits the span to the image only, and an empty one draws nothing. Byte and word pixels go one
// by one through YYRasterPutPixel, which also keeps blending in effect.
void YYRasterSpan(std::uint32_t value, int x1, int y, int x2) {
    x1 = std::max(x1, 0), x2 = std::min(x2, R.LastColumn);
    if (x2 < x1 || y < 0 || y > R.LastRow) return;
    if (R.StoreMode > 2) {
        for (int x = x1; x <= x2; ++x) YYRasterPutPixel(value, x, y);
        return;
    }
    const int planes = R.StoreMode == 1 ? 1 : R.PlaneLast + 1;
    for (int p = 0; p < planes; ++p) {
        const bool on = R.StoreMode == 1 ? value != 0 : (value >> p & 1u) != 0;
        // Bit planes are filled a word at a time: 10 to 70 sets bits 10 to 31 of the first word,
        // all of the second and bits 0 to 6 of the third.
        for (int w = x1 / 32; w <= x2 / 32; ++w)
            setBits(RasterWords[wordAt(p, y, w)], w == x1 / 32 ? x1 % 32 : 0, w == x2 / 32 ? x2 % 32 : 31, on);
    }
}

// Fills one row within the clip rectangle. Depths 1 and 3 need a pattern position for each pixel;
// deeper rasters store the colour itself.
void YYRasterFillSpan(int x1, int x2, int y) {
    x1 = std::max(x1, R.ClipLeft), x2 = std::min(x2, R.ClipRight);
    if (x2 < x1 || y < R.ClipBottom || y > R.ClipTop) return;
    if (R.Depth == 1 || R.Depth == 3) {
        for (int x = x1; x <= x2; ++x) {
            const int p = patternPosition(x, y);
            std::uint32_t value = 0;
            if (R.Depth == 1) {
                // The row adds a multiple of 8, so p is even just where x is: even columns take
                // word A, odd ones word B.
                value = ((p % 2 == 0 ? R.FillWordA : R.FillWordB) >> p) & 1u;
            } else {
                // Mixed: the current colour's dither where x + y is even, the previous one's where odd.
                const auto& words = R.DitherWords[R.MixColours && (x + y) % 2 != 0 ? 0 : 1];
                value = (words[0] >> p & 1u) + 2 * (words[1] >> p & 1u) + 4 * (words[2] >> p & 1u);
            }
            YYRasterPutPixel(value, x, y);
        }
        return;
    }
    if (!R.MixColours) {
        YYRasterSpan(R.CurrentPixel, x1, y, x2);
        return;
    }
    // The two colours alternate as a checkerboard, the previous one where x + y is even.
    for (int x = x1; x <= x2; ++x) YYRasterPutPixel((x + y) % 2 == 0 ? R.PreviousPixel : R.CurrentPixel, x, y);
}

void YYRasterLine(int x1, int y1, int x2, int y2, int continuation) {
    const bool next = continuation & 1;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 <= x2 ? 1 : -1, sy = y1 <= y2 ? 1 : -1;
    const bool solid = GrState.lines.type == 0;
    // Dashed lines cannot go out as spans, since each pixel has to consult the pattern.
    if (solid && (dy == 0 || dx == 0)) {
        // Straight solid lines: spans of the pen's thickness; a continued line leaves out its
        // first pixel, which the line before it drew.
        const bool across = dy == 0;
        const int a = across ? x1 : y1, b = across ? x2 : y2;
        int lo = std::min(a, b), hi = std::max(a, b);
        if (next) {
            // A continued line of no length has only the pixel already drawn.
            if (a == b) return;
            if (a < b) ++lo;
            else --hi;
        }
        if (across) {
            const int top = std::min(y1 - R.PenRowOffset + R.PenRowSpan, R.ClipTop);
            for (int y = std::max(y1 - R.PenRowOffset, R.ClipBottom); y <= top; ++y)
                YYRasterSpan(R.CurrentPixel, std::max(lo, R.ClipLeft), y, std::min(hi, R.ClipRight));
        } else {
            const int left = std::max(x1 - R.PenColumnOffset, R.ClipLeft);
            const int right = std::min(x1 - R.PenColumnOffset + R.PenColumnSpan, R.ClipRight);
            for (int y = std::max(lo, R.ClipBottom); y <= std::min(hi, R.ClipTop); ++y)
                YYRasterSpan(R.CurrentPixel, left, y, right);
        }
        return;
    }
    // Bresenham along the major axis, one stroke per pen row or column, each from the dash
    // state the line began with; strokes start inside the clip and never step out of it.
    const bool yMajor = dx < dy;
    const int major = yMajor ? dy : dx, minor = yMajor ? dx : dy;
    const int majorStep = yMajor ? sy : sx, minorStep = yMajor ? sx : sy;
    const int minorLo = yMajor ? R.ClipLeft : R.ClipBottom, minorHi = yMajor ? R.ClipRight : R.ClipTop;
    const int span = yMajor ? R.PenColumnSpan : R.PenRowSpan, offset = yMajor ? R.PenColumnOffset : R.PenRowOffset;
    const int unit = yMajor ? R.DashUnitY : R.DashUnitX;
    // The dash state carries over from line to line until the line type is set again.
    const int startIndex = R.DashIndex, startRepeat = R.DashRepeat;
    for (int k = 0; k <= span; ++k) {
        R.DashIndex = startIndex, R.DashRepeat = startRepeat;
        int m = yMajor ? y1 : x1;
        int n = std::clamp((yMajor ? x1 : y1) - offset + k, minorLo, minorHi);
        // The error term decides when to step sideways. For dx = 5, dy = 2 it starts at -1, and
        // the six pixels get y offsets 0, 0, 1, 1, 2, 2.
        int e = 2 * minor - major;
        int steps = major + 1;
        // Skipping the first pixel still advances the error term, or the slope would shift. The
        // dash does not move, as the line before counted that pixel.
        if (next) {
            m += majorStep, --steps;
            if (e >= 0) n = std::clamp(n + minorStep, minorLo, minorHi), e += 2 * minor - 2 * major;
            else e += 2 * minor;
        }
        for (; steps > 0; --steps, m += majorStep) {
            if (R.DashBits >> R.DashIndex & 1u) {
                const int x = yMajor ? n : m, y = yMajor ? m : n;
                if (insideClip(x, y)) YYRasterPutPixel(R.CurrentPixel, x, y);
            }
            if (e >= 0) n = std::clamp(n + minorStep, minorLo, minorHi), e += 2 * minor - 2 * major;
            else e += 2 * minor;
            // Pixels outside the clip count too, so clipping does not shift the pattern.
            if (++R.DashRepeat > unit) R.DashRepeat = 1, R.DashIndex = (R.DashIndex + 1) % R.DashLength;
        }
    }
}

// Stores the colour with alpha 255, whatever its own top byte holds.
void YYRasterPixelOpaque(int x, int y, int colour) {
    YYRasterPutPixel((static_cast<std::uint32_t>(colour) & 0xFFFFFFu) | 0xFF000000u, x, y);
}

// Turns an image colour into the value the raster's depth stores: the colour itself, a palette
// slot or ramp entry, or a dithered code.
void YYRasterPixelRgb(int x, int y, int colour) {
    const std::uint32_t value = static_cast<std::uint32_t>(colour);
    int r = 0, g = 0, b = 0;
    YYRgbaSplit(value, &r, &g, &b, nullptr);
    const int change = option(HardcopyOptionCode::ColourChange);
    std::uint32_t pixel = 0;
    switch (R.Depth) {
        case 24: pixel = R.TransparentBackground ? value ^ 0xFF000000u : value & 0xFFFFFFu; break;
        case 8:
        case 4: {
            int slot = 0;
            YYGrColourIndex(static_cast<int>(value & 0xFFFFFFu), slot);
            slot = std::clamp(slot, 0, 255);
            pixel = static_cast<std::uint32_t>(R.Depth == 8 ? slot : kRamp[slot / 16]);
            break;
        }
        case 3: {
            int code = ditheredCode(r, g, b, patternPosition(x, y));
            // Here any nonzero colour change swaps black and white, while colour() does so for 2
            // alone.
            if (change != 0 && (code == 0 || code == 7)) code = 7 - code;
            if (printerColourMode() == 2) code = 7 - code;
            pixel = static_cast<std::uint32_t>(code);
            break;
        }
        default: {
            const int p = patternPosition(x, y);
            int code = ditheredCode(r, g, b, p);
            // The primaries are complemented with the code, so that the light test below judges
            // the swapped colour.
            if (change != 0 && (code == 0 || code == 7)) code = 7 - code, r = 255 - r, g = 255 - g, b = 255 - b;
            // A light colour takes its pattern from the upper eight of the sixteen.
            if (r > 191 || g > 191 || b > 191) code += 8;
            pixel = monochromeImagePattern(code) >> p & 1u;
            break;
        }
    }
    YYRasterPutPixel(pixel, x, y);
}

// Red is the low byte and alpha the high one; a null pointer skips its channel.
void YYRgbaSplit(std::uint32_t word, int* r, int* g, int* b, int* a) {
    if (r) *r = static_cast<int>(word & 255u);
    if (g) *g = static_cast<int>(word >> 8 & 255u);
    if (b) *b = static_cast<int>(word >> 16 & 255u);
    if (a) *a = static_cast<int>(word >> 24 & 255u);
}

// The stored pixel keeps its weight a0 and the new colour fills a share a / 255 of the rest. With
// a0 = 128 and a = 255, old 100 and new 200 give (12800 + 25400) / 255 = 149.
void YYRgbaBlend(std::uint32_t& target, int r, int g, int b, int a) {
    int r0 = 0, g0 = 0, b0 = 0, a0 = 0;
    YYRgbaSplit(target, &r0, &g0, &b0, &a0);
    const int k = 255 - a0;
    const int alpha = k * a / 255 + a0;
    // Both pixels are fully transparent here, and the division below would be by zero.
    if (alpha == 0) {
        target = 0;
        return;
    }
    auto channel = [&](int old, int add) { return static_cast<std::uint32_t>((old * a0 + add * k * a / 255) / alpha); };
    target = channel(r0, r) | channel(g0, g) << 8 | channel(b0, b) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

// Reads back what YYRasterPutPixel stored, or 0 outside the image and without a raster. In word
// mode the top byte may hold alpha, so callers wanting only the colour must mask it.
std::uint32_t rasterPixel(int x, int y) {
    if (!insideImage(x, y) || RasterWords.empty()) return 0;
    switch (R.StoreMode) {
        case 1: return RasterWords[wordAt(0, y, x / 32)] >> (x % 32) & 1u;
        case 2: {
            std::uint32_t value = 0;
            for (int p = 0; p <= R.PlaneLast; ++p) value |= (RasterWords[wordAt(p, y, x / 32)] >> (x % 32) & 1u) << p;
            return value;
        }
        case 3: return RasterWords[wordAt(0, y, x / 4)] >> (8 * (x % 4)) & 255u;
        default: return RasterWords[wordAt(0, y, x)];
    }
}

// Runs the handler for one element; codes without a case are ignored.
void YYRasterElement(int code) {
    switch (code) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: line(); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::EllipseOutline: ElementReply() = 2; break;
        // Clearing ignores the clip rectangle and covers all planes at once.
        case GraphicsElementCode::Clear: std::fill(RasterWords.begin(), RasterWords.end(), R.ClearWord); break;
        case GraphicsElementCode::BeginPicture: beginPicture(); break;
        case GraphicsElementCode::EndOutput: endOutput(); break;
        case GraphicsElementCode::Clip: clipRectangle(); break;
        case GraphicsElementCode::Point: point(); break;
        case GraphicsElementCode::LineType: lineType(); break;
        case GraphicsElementCode::LineWidth: lineWidth(); break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::ImageFile: imageFile(); break;
        case GraphicsElementCode::ShadedPolygon: shadedPolygon(); break;
        case GraphicsElementCode::ShapeStart: beginShape(); break;
        default: break;
    }
}

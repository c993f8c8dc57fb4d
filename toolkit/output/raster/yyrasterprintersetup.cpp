/*
 * Turns the chosen printer model and the print options into the layout of a raster dump and the
 * bytes that frame it, kept in RasterPrinterState. YYRasterPrinterSetup resets that state, works
 * out dots, density, passes and planes, and only then calls one of three sequence builders by
 * model family, because they read the layout just stored. dotMatrixRowHeader takes the density
 * from the same state, so it depends on a setup having run.
 */
#include "toolkit/output/raster/yyrasterprintersetup.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"

RasterPrinterStateType RasterPrinterState;

namespace {

constexpr char ESC = 27;

// The width is a minimum and negative values become 0: with width 3, 75 gives "075" and 1200 stays
// "1200".
std::string digits(int value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*d", width, std::max(0, value));
    return text;
}
// Low byte first: 300 gives the bytes 44 and 1. Bits above the sixteenth are dropped.
std::string lowHigh(int value) { return {static_cast<char>(value & 255), static_cast<char>((value >> 8) & 255)}; }
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// Positions count from 1. One outside the model's list moves to the nearest end, and an empty list
// still reads the first entry.
int resolutionAt(int position) {
    const auto& r = RasterPrinterModel.resolutions;
    return r[static_cast<std::size_t>(std::clamp(position, 1, std::max(1, rasterResolutionCount())) - 1)];
}

void pagePrinterSequences(RasterPrinterStateType& s, int first, int second, int option19, int option20, int copies) {
    const RasterPrinterModelType& m = RasterPrinterModel;
    const int h = std::max(0, 10 * first), v = std::max(0, 10 * second);
    // Rounds up to whole bytes: 1001 dots need 126 bytes, so the raster width sent below is 1008.
    const int rowBytes = (s.dotsAcross + 7) / 8;
    // Only the on/off codes 0 and 1 leave out the reset at the start.
    s.start = option19 == 0 || option19 == 1 ? std::string() : std::string{ESC, 'E'};
    s.start += std::string{ESC} + "&a" + digits(h, 4) + "h" + digits(v, 4) + "V";
    s.start += std::string{ESC} + "*t" + digits(s.resolution, 3) + "R";
    // This prefix is shared by the width, the plane count and the closing "1A": a lower-case
    // letter keeps the sequence open for another parameter, a capital ends it.
    s.start += std::string{ESC} + "*r";
    if (m.code > 11) {
        s.start += digits(8 * rowBytes, 4) + "s";
        if (m.planes > 1) s.start += (m.scheme == 1 ? "" : "-") + std::to_string(m.planes) + "u";
    }
    s.start += "1A";
    if ((m.family == 9 || m.family == 10) && option20 != 0) s.start += std::string{ESC} + "&k3W";
    if (s.compression != 0) s.start += std::string{ESC} + "*b" + std::to_string(s.compression) + "M";
    // The copy count and the end of raster graphics go before the reset that an odd option19 adds,
    // since a reset returns the printer to its defaults.
    s.end = YYDeviceCopies(HardcopyDevice::RasterPrinter, 0) ? std::string{ESC} + "&l" + digits(copies, 2) + "X" : std::string();
    s.end += std::string{ESC} + "*rB";
    if (option19 & 1) s.end += std::string{ESC, 'E'};
}

void stylusSequences(RasterPrinterStateType& s, int first, int second, int option19) {
    const int n = first * s.resolution / 72;
    s.rowOffsetX = second * s.resolution / 72;
    s.unit = 3600 / std::max(1, s.resolution);
    // The two bytes after each command letter count the parameter bytes that follow, low byte
    // first: 1, 0 before a single byte, 2, 0 before the lowHigh pair.
    s.start = std::string{ESC, '@'} + std::string{ESC} + "(G" + bytes({1, 0, 1}) + std::string{ESC} + "(U" +
              bytes({1, 0, s.unit}) + std::string{ESC} + "(V" + bytes({2, 0}) + lowHigh(n);
    s.rowAdvance = std::string{ESC} + "(v" + bytes({2, 0, 1, 0});
    s.end = std::string{ESC, '@'} + (option19 & 1 ? "\f" : "");
}

void dotMatrixSequences(RasterPrinterStateType& s, int first, int second, int option19) {
    const RasterPrinterModelType& m = RasterPrinterModel;
    // An offset left of the paper's edge sends no blank bytes: a row's count must count the bytes
    // that follow it, or the printer reads the rest of the row as commands.
    const int x = std::max(0, second * s.resolution / 72), feed = std::clamp(3 * first, 0, 255);
    // A 24-pin column takes three bytes, so 36 points at 180 dpi are 90 columns but 270 blank
    // bytes.
    s.leftOffset = std::min(m.pins == 24 ? 3 * x : x, 39999);
    s.start = std::string{ESC, 'U', 1};
    if (feed > 0) s.start += std::string{ESC, 'J', static_cast<char>(feed)};
    if (s.passes == 1) s.start += std::string{ESC, '3', static_cast<char>(m.lineSpacing)};
    // The two feeds add up to one band, so the second pass prints one unit lower and the next band
    // still starts in place: spacing 24 gives 1 and 23.
    s.passFeed = {std::string{ESC, '3', 1}, std::string{ESC, '3', static_cast<char>(m.lineSpacing - 1)}};
    s.end = std::string{ESC, '2'} + (option19 & 1 ? "\f" : "");
}

}  // namespace

std::string dotMatrixRowHeader(int count) {
    const int family = RasterPrinterModel.family, dpi = RasterPrinterState.resolution;
    const std::string n = lowHigh(count);
    // Families 4 and 5 are settled first, as their 60 or 120 dpi would otherwise reach the ESC K
    // or ESC L cases. A density without a case of its own takes the last code of its family.
    if (family == 4) return std::string{ESC} + "[g" + n + static_cast<char>(dpi == 60 ? 8 : dpi == 120 ? 9 : dpi == 180 ? 11 : 12);
    if (family == 5) return std::string{ESC, '*', static_cast<char>(dpi == 90 ? 38 : dpi == 120 ? 33 : dpi == 180 ? 39 : 40)} + n;
    if (dpi == 60 || (dpi == 80 && family == 3)) return std::string{ESC, 'K'} + n;
    if (dpi == 80) return std::string{ESC, '*', 4} + n;
    if (dpi == 90) return std::string{ESC, '*', 6} + n;
    if (dpi == 240) return std::string{ESC, 'Z'} + n;
    return std::string{ESC, 'L'} + n;
}

void YYRasterPrinterSetup(int dotsAcross, int dotsDown) {
    using namespace HardcopyOptionCode;
    RasterPrinterStateType& s = RasterPrinterState;
    const RasterPrinterModelType& m = RasterPrinterModel;
    // Everything set earlier is lost here, including currentPlane, ditherMode and exchange, so a
    // caller changes those after the setup.
    s = RasterPrinterStateType{};
    const bool image = dotsAcross <= 0;
    const HardcopyOptionSet& o = image ? HardcopyState.ImagePrintOption : HardcopyState.HardcopyOption;
    const bool landscape = o(Orientation) == 1;
    if (image) {
        const ImageCaptureAreaType& a = ImageCaptureArea;
        // A picture of no width or height would divide by zero: it is taken as one point.
        const auto nonZero = [](int points) { return points == 0 ? 1 : points; };
        const int pw = nonZero(o(PictureWidth)), ph = nonZero(o(PictureHeight));
        const double across = (landscape ? ph : pw) / 72.0, down = (landscape ? pw : ph) / 72.0;
        // Dots per inch that give each pixel its own dot, plus 1 for the division's lost
        // remainder: 400 pixels over 288 points need 101.
        const int need = std::max(a.width * 72 / pw + 1, a.height * 72 / ph + 1);
        // The lowest density that shows every pixel; the user's choice may raise it.
        int position = 1;
        // Searches from the last position back. With densities 300, 150, 75 and a need of 101 it
        // stops at position 2; if none is enough, position 1 remains.
        for (int k = rasterResolutionCount(); k >= 1; --k)
            if (resolutionAt(k) >= need) {
                position = k;
                break;
            }
        // 0 means no choice. In the example above a choice of 1 is taken, while 3 is ignored
        // because 75 dpi would lose pixels.
        if (o(PrintDensity) != 0 && o(PrintDensity) <= position) position = o(PrintDensity);
        s.resolution = resolutionAt(position);
        s.dotsAcross = static_cast<int>(across * s.resolution);
        if (m.family >= 6) {
            s.dotsDown = static_cast<int>(down * s.resolution);
        } else if (m.family == 5) {
            s.dotsDown = static_cast<int>(down * 180);
        } else {
            // Dot rows per inch: a band of pins rows every line-feed unit of 1/216 inch.
            const int d = static_cast<int>(down * (m.pins * 216.0 / std::max(1, m.lineSpacing)));
            // With 8 pins and spacing 24 there are 72 rows per inch, so 4 inches hold 288. A
            // picture with more pixel rows gets two passes and 576 rows; in landscape its width
            // runs down the paper.
            s.passes = (landscape ? a.width : a.height) > d ? 2 : 1;
            s.dotsDown = d * s.passes;
        }
        // At least one dot per pixel: the print grows beyond the requested size rather than
        // dropping pixels.
        s.dotsAcross = std::max(s.dotsAcross, landscape ? a.height : a.width);
        s.dotsDown = std::max(s.dotsDown, landscape ? a.width : a.height);
        // One plane when the picture's colours could not fill the model's planes.
        const bool fewColours = (1 << m.planes) > GrState.colours.deviceColours;
        s.planes = o(ColourChange) == 1 || fewColours ? 1 : m.planes;
    } else {
        s.dotsAcross = dotsAcross;
        s.dotsDown = dotsDown;
        s.resolution = resolutionAt(HardcopyState.ResolutionIndex);
        // Here dotsDown stays as the caller gave it, while the image branch multiplies it by the
        // passes.
        s.passes = m.family < 5 && s.resolution > 100 ? 2 : 1;
        s.planes = o(ColourChange) == 1 ? 1 : m.planes;
    }
    s.compression = o(DumpOption);
    const int first = landscape ? o(PictureY) : o(PictureX), second = landscape ? o(PictureX) : o(PictureY);
    s.colourSelect = {std::string{ESC, 'r', 4}, std::string{ESC, 'r', 1}, std::string{ESC, 'r', 2}, std::string{ESC, 'r', 0}};
    if (m.family >= 7) pagePrinterSequences(s, first, second, o(DeviceOnOff), o(TransparencyMode), o(Copies));
    else if (m.family == 6) stylusSequences(s, first, second, o(DeviceOnOff));
    else dotMatrixSequences(s, first, second, o(DeviceOnOff));
}

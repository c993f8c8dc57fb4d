/*
 * Writes a picture as PostScript or EPS text, one element at a time. Lines are gathered into a
 * pending path and painted late, when the path is full or something that affects its look is about
 * to change; fills, ellipses, images and clips therefore stroke it first. Colours are lazy too: an
 * element sets the wanted colour, and it is written just before painting if it differs from the
 * last one written. The shared state must mirror what the printer holds, so code that writes
 * operators directly has to keep the path length, last point and written colour true.
 */
#include "toolkit/output/drivers/yydriverpostscript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/letters/windows1252.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/primitives/grellipsegeometry.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/elementimage.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/hpglplotter.h"
#include "toolkit/output/drivers/yypostscriptmedia.h"
#include "toolkit/output/imagefiles/decodedimage.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/pagesetup/papertable.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

namespace {

constexpr std::size_t kTextLine = 2048;
// A last point no drawing is expected to match, so the next line opens with its own moveto.
constexpr float kNoPoint = -9999.0f;

using Rgb = std::array<float, 3>;

// What the output so far has left in the interpreter, beside what the picture wants next.
// PathLength counts the pending segments, and zero means there is nothing to paint.
struct PostScriptStateType {
    float LastX = kNoPoint, LastY = kNoPoint;
    int PathLength = 0;
    Rgb WantedColour{0, 0, 0};
    // The value -1 matches no real colour, so the first paint of a picture writes its colour.
    Rgb WrittenColour{-1, -1, -1};
    int LastLineWidth = 0;
    int LastLineType = 0;
    bool FontPending = true;
    int PageNumber = 1;
    // The colour lines go back to after a filled shape; -1 stands for black.
    int LineColour = 0;
} Ps;

int option(int code) { return HardcopyState.HardcopyOption(code); }
bool eps() { return option(HardcopyOptionCode::EpsOutput) == 1; }

void writeLine(std::string_view text) { YYDriverWriteLine(2, text, static_cast<int>(text.size())); }

std::string trimmedField(const std::string& field) { return YYFieldText(field); }

Rgb rgbOf(int value) {
    Rgb c{};
    YYPsRgb(value, c[0], c[1], c[2]);
    return c;
}

void stroke() { YYPsPaintPath(1); }

// The length is tested as well as the point: after a stroke the last point is still remembered,
// but the interpreter's path is empty and a lineto would have no current point.
bool continuesPath(float x, float y) { return Ps.PathLength > 0 && x == Ps.LastX && y == Ps.LastY; }

void fullPathCheck() {
    if (Ps.PathLength >= option(HardcopyOptionCode::StrokeFrequency)) stroke();
}

// A segment of the pending path.
void segment(float x1, float y1, float x2, float y2) {
    // Checked before the join test, because a stroke here empties the path and makes the moveto
    // necessary. Two joined segments come out as one moveto and two linetos.
    fullPathCheck();
    if (!continuesPath(x1, y1)) YYPsPoint(x1, y1, "m");
    YYPsPoint(x2, y2, "l");
    ++Ps.PathLength;
    Ps.LastX = x2, Ps.LastY = y2;
}

void polyline() {
    const int n = ElementCount();
    if (n < 1) return;
    fullPathCheck();
    if (!continuesPath(PointsX(1), PointsY(1))) YYPsPoint(PointsX(1), PointsY(1), "m");
    // A full path is stroked in mid-line and taken up again from the previous point. With a limit
    // of 255 and an empty path, 300 points give 255 segments up to point 256, then 44 more
    // starting from there.
    for (int i = 2; i <= n; ++i) {
        if (Ps.PathLength >= option(HardcopyOptionCode::StrokeFrequency)) {
            stroke();
            YYPsPoint(PointsX(i - 1), PointsY(i - 1), "m");
        }
        YYPsPoint(PointsX(i), PointsY(i), "l");
        ++Ps.PathLength;
    }
    Ps.LastX = PointsX(n), Ps.LastY = PointsY(n);
}

// A filled shape starts its own path: lines still pending are stroked first, or the fill would
// take them in.
void filledPath(const std::vector<std::array<float, 2>>& points) {
    if (points.empty()) return;
    stroke();
    YYPsPoint(points[0][0], points[0][1], "m");
    for (std::size_t i = 1; i < points.size(); ++i) YYPsPoint(points[i][0], points[i][1], "l");
    // Must be above zero, or YYPsPaintPath would take the path for empty and leave the fill out;
    // it sets the count back to zero itself.
    Ps.PathLength = static_cast<int>(points.size());
    YYPsPaintPath(2);
    Ps.LastX = Ps.LastY = kNoPoint;
}

void polygon() {
    std::vector<std::array<float, 2>> points;
    for (int i = 1; i <= ElementCount(); ++i) points.push_back({PointsX(i), PointsY(i)});
    filledPath(points);
}

void rectangle() {
    float x1 = ElementX(1), y1 = ElementY(1), x2 = ElementX(2), y2 = ElementY(2);
    if (eps()) {
        // EPS has no clip: the rectangle is held to the clip area itself.
        x1 = std::max(x1, ClipWindow.left), y1 = std::max(y1, ClipWindow.bottom);
        x2 = std::min(x2, ClipWindow.right), y2 = std::min(y2, ClipWindow.top);
    }
    filledPath({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

std::string ellipseNumber(float value) { return realField(value, "(F8.1)", 8); }

// Ellipses and arcs draw inside gsave and grestore; a pending path is painted first, or an
// outline would join its last point and a fill would take its lines in.
void ellipse(int code) {
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    // The radii are scaled to points here, since the ellipse line is put together without
    // YYPsPoint, which would otherwise do it.
    const float rx = ElementX(2) * sx, ry = ElementY(2) * sy;
    stroke();
    std::string angles = " 0 360 ";
    const bool arc = code == GraphicsElementCode::FilledArc || code == GraphicsElementCode::ArcOutline;
    if (arc) {
        // The angle arrives adjusted for the two scaled radii and is turned from radians into
        // degrees, as the arc operator expects.
        const float start = YYGrAngleMod(ElementX(3), rx, ry) / 0.017453292f;
        const float end = YYGrAngleMod(ElementY(3), rx, ry) / 0.017453292f;
        angles = ellipseNumber(start) + ellipseNumber(end);
        // With the centre as current point, arc first draws a line from it to the start of the
        // curve, and closing the path makes a pie slice.
        if (ElementCount() == 1) YYPsPoint(ElementX(1), ElementY(1), "m");
    }
    writeLine("gsave");
    YYPsLine(ellipseNumber(ElementX(1) * sx) + ellipseNumber(ElementY(1) * sy) + ellipseNumber(rx) +
             ellipseNumber(ry) + angles + ellipseNumber(ElementAngle()) + " el");
    // Written inside the gsave and deliberately not noted in WrittenColour: grestore brings the
    // earlier colour back, so the record would be wrong.
    if (Ps.WantedColour != Ps.WrittenColour) YYPsColour(Ps.WantedColour[0], Ps.WantedColour[1], Ps.WantedColour[2], "g");
    // An outline is stroked as it stands for a full ellipse or an open arc, and closed first for
    // an arc with a nonzero count.
    if (code == GraphicsElementCode::EllipseOutline || (code == GraphicsElementCode::ArcOutline && ElementCount() == 0))
        writeLine("s");
    else if (code == GraphicsElementCode::ArcOutline) writeLine("cs");
    else writeLine("cf");
    writeLine("grestore");
}

void colour() {
    // With the colour option on, lines in a slot other than 0 are drawn black, while shapeBegin
    // still takes the fill from the real entry.
    const bool blackLines = option(HardcopyOptionCode::ColourUse) != 0 && GrState.colours.current.slot != 0;
    Ps.LineColour = blackLines ? -1 : ColourEntry();
    const Rgb wanted = rgbOf(Ps.LineColour);
    if (wanted != Ps.WantedColour) {
        // The pending lines must be stroked while their own colour is still the wanted one.
        stroke();
        Ps.WantedColour = wanted;
    }
}

void shapeBegin() {
    const int style = GrState.fill.style;
    if (!(style > 2 || (style > 0 && option(HardcopyOptionCode::ColourUse) != 0))) return;
    stroke();
    Rgb fill = rgbOf(ColourEntry());
    // Style 3 mixes the fill half and half with the previous colour: red (1, 0, 0) after white (1,
    // 1, 1) gives (1, 0.5, 0.5).
    if (style == 3) {
        const Rgb previous = rgbOf(PreviousColourEntry());
        for (std::size_t k = 0; k < 3; ++k) fill[k] = (fill[k] + previous[k]) / 2;
    }
    Ps.WantedColour = fill;
}

void shapeEnd() {
    if (GrState.fill.style > 0) stroke();
    // LineColour was left alone by shapeBegin, so the lines that follow get their own colour back.
    Ps.WantedColour = rgbOf(Ps.LineColour);
}

void lineType() {
    static constexpr std::array<std::string_view, 8> dashes{
        "[] 0", "[1 5] 4", "[6 6] 3", "[1 3 4 4] 0", "[1 2 1 2 4 2] 0", "[5 2 3 2] 2", "[3 3] 1", "[5 2 3 2 3 2] 0"};
    const int type = std::clamp(GrState.lines.type, 0, 7);
    if (type == Ps.LastLineType) return;
    // The dash pattern in force when the path is painted applies to the whole of it, so earlier
    // lines go out before the change.
    stroke();
    YYPsLine(std::string(dashes[static_cast<std::size_t>(type)]) + " d");
    Ps.LastLineType = type;
}

void lineWidth() {
    const int width = option(HardcopyOptionCode::HardcopyLineWidth);
    if (width == Ps.LastLineWidth) return;
    stroke();
    // The option counts tenths of a point, so 5 is written as a width of 0.5.
    YYPsValue(static_cast<float>(width) / 10.0f, "w");
    Ps.LastLineWidth = width;
}

void clip() {
    if (eps()) return;
    stroke();
    // The clip operator can only shrink the present clip area, so it is reset before the new
    // rectangle is set. Lines drawn under the old area have been stroked by then.
    writeLine("initclip");
    // Rounded outwards in drawing units: a left edge of 10.7 becomes 10 and a right edge of 99.2
    // becomes 100, while 99.0 stays 99.
    const float x1 = std::trunc(ClipWindow.left), y1 = std::trunc(ClipWindow.bottom);
    const float x2 = std::trunc(ClipWindow.right + 0.99f), y2 = std::trunc(ClipWindow.top + 0.99f);
    YYPsPoint(x1, y1, "m");
    YYPsPoint(x2, y1, "l");
    YYPsPoint(x2, y2, "l");
    YYPsPoint(x1, y2, "l");
    writeLine("clip");
    // The clip operator leaves its path in place, and without newpath the next stroke would draw
    // the rectangle.
    writeLine("newpath");
    Ps.PathLength = 0;
    Ps.LastX = Ps.LastY = kNoPoint;
}

void font() {
    const float width = GrState.area.width * drawableWidth(), height = GrState.area.height * drawableHeight();
    float w = std::clamp(TextState.charWidth * width * HardcopyState.RotatedScaleX, 1.0f, 999.0f);
    float h = std::clamp(TextState.charHeight * height * HardcopyState.RotatedScaleY, 1.0f, 999.0f);
    static constexpr float wf[3]{1.65f, 1.33f, 1.72f}, hf[3]{1.0f, 0.82f, 0.82f};
    const auto f = static_cast<std::size_t>(std::clamp(FontState(), 0, 2));
    w *= wf[f], h *= hf[f];
    static constexpr std::array<std::string_view, 4> families{"/Courier-", "/Helvetica-", "/Times-", "/Symbol"};
    const int family = TextFamily();
    // A family outside 1 to 4 writes nothing, so the font already set stays in use.
    if (family >= 1 && family <= 4) {
        std::string name(families[static_cast<std::size_t>(family - 1)]);
        // The digit picks one of the variants that header() defines: family 2 with style 2 gives
        // /Helvetica-3, the oblique one. Symbol has a single form and takes no digit.
        if (family != 4) name += static_cast<char>('1' + TextStyle() % 4);
        YYPsLine(name + " ff [" + trimmedField(realField(w, "(F5.1)", 5)) + " 0 0 " + realField(h, "(F5.1)", 5) +
                 " 0 0] ms");
    }
    Ps.FontPending = false;
}

void text() {
    // Mode 3 writes the colour without painting. Pending lines stay in the path, which text does
    // not disturb, and are stroked later.
    YYPsPaintPath(3);
    if (Ps.FontPending) font();
    const bool placed = FontState() == 1;
    const int justify = placed ? 0 : std::clamp(TextJustify(), 0, 2);
    static constexpr std::array<std::string_view, 3> shows{"lsh", "csh", "rsh"};
    // "(", the text, ") " and the operator within the line.
    const std::string line = "(" + psEscapedText(elementTextBytes(), kTextLine - 6) + ") " +
                             std::string(shows[static_cast<std::size_t>(justify)]);
    float x = ElementX(1) + 0.27f * TextOffsetX(), y = ElementY(1) - 0.27f * TextOffsetY();
    // The anchor moves along the line from point 1 to point 3. With x at 100 and 180, centred text
    // is placed at 140 and right-aligned text at 180, and csh or rsh then steps back by half or
    // all of the string's width.
    const float part = justify == 1 ? 0.5f : justify == 2 ? 1.0f : 0.0f;
    x += part * (ElementX(3) - ElementX(1)), y += part * (ElementY(3) - ElementY(1));
    YYPsPoint(x, y, "m");
    const float angle = TextAngle();
    const float turn = std::trunc(angle);
    if (angle != 0) YYPsValue(turn, "ro");
    // Written directly, since YYPsLine would squeeze runs of blanks in the text and cut it at 255
    // characters.
    writeLine(line);
    // Completes the full circle instead of saving the state: a turn of 30 degrees is undone by
    // 330.
    if (angle != 0) YYPsValue(360 - turn, "ro");
    // Showing text moves the current point, so the next line may not be joined to the last one
    // drawn.
    Ps.LastX = Ps.LastY = kNoPoint;
}

void image() {
    stroke();
    const int width = ElementIX(2), height = ElementIY(2);
    if (width <= 0 || height <= 0) return;
    std::vector<int> pixels;
    if (!loadElementImage(pixels, width, height)) return;
    YYPsImageRows(width, height, pixels);
}

void setUp() {
    using namespace HardcopyOptionCode;
    if (ElementCount() == -999) {
        ElementCount() = 2;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::Margins | DriverFlagBits::Paper | DriverFlagBits::PrintCommand;
    DriverReset();
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    // A reply of -998 keeps the margins, orientation and paper already chosen and renews the
    // remaining settings below.
    if (ElementReply() != -998) {
        o(MarginTop) = 28, o(MarginLeft) = 43, o(MarginBottom) = 27, o(MarginRight) = 43;
        o(Orientation) = 1;
        const int paper = StartupSettings.paperSizeCode;
        YYHardcopyPaper(1, paper >= 1 && paper <= 22 ? paper : 5);
        // Remembered as the way last used: an orientation chosen next places this picture on
        // the turned page again, where it would otherwise keep its size and run off the page.
        HardcopyState.MarginMode = 2;
        YYPageMargins(o, HardcopyState.PaperWidth, HardcopyState.PaperHeight, 2, HardcopyState.DriverFlags);
    }
    o(StrokeFrequency) = 255;
    o(CtrlDTerminator) = 1;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 600;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 1, 0, 1, 0, 256, 256, 1.7e38f, 8};
    DeviceCapabilities.hardcopy = "00000111111111100010011011110";
    HardcopyState.DefaultOutputName = "dorvplot.ps";
    HardcopyState.DriverKind = HardcopyDevice::PostScript;
}

void header() {
    using namespace HardcopyOptionCode;
    const bool landscape = option(Orientation) != 0;
    const int pw = option(PictureWidth), ph = option(PictureHeight);
    // The box is measured on the unturned page, so a landscape picture of 756 by 540 has a box 540
    // wide and 756 high.
    const int boxWidth = landscape ? ph : pw, boxHeight = landscape ? pw : ph;
    writeLine(eps() ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-3.0");
    if (eps()) YYPsLine("%%BoundingBox: 0 0 " + integerField(boxWidth, 5) + " " + integerField(boxHeight, 5));
    if (ElementIX(1) != 0) writeLine("%%Title: " + windows1252Letters(HardcopyState.PictureTitle.trimmed()));
    writeLine("%%Creator: Dorvaskelle PostScript driver");
    writeLine(landscape ? "%%Orientation: Landscape" : "%%Orientation: Portrait");
    if (eps()) YYPostScriptMedia("-", boxWidth, boxHeight);
    else YYPostScriptPaperMedia(std::clamp(option(PaperSize), 1, 22));
    writeLine(ImagePrintMedia.media.trimmed());
    writeLine("%%EndComments");
    writeLine("%%BeginProlog");
    // The short operators used by the rest of the driver. el takes its values off the stack last
    // first, which fixes the order ellipse() writes them in, and it restores the matrix before the
    // path is painted, so the stretching that makes the ellipse does not distort the line width.
    static constexpr std::array<std::string_view, 7> prolog{
        "/l {lineto} def/m {moveto} def/g {setrgbcolor} def/w {setlinewidth} def",
        "/d {setdash} def/cf {closepath fill} def/s {stroke} def/ff {findfont} def",
        "/ms {makefont setfont} def/ro {rotate} def/tr {translate} def/cs {closepath stroke} def",
        "/lsh {show} def/rsh {dup stringwidth pop 0 exch sub 0 rmoveto show} def",
        "/csh {dup stringwidth pop 2 div 0 exch sub 0 rmoveto show} def",
        "/el {/Arot exch def/Aend exch def/Astart exch def/Ry exch def/Rx exch def/Y exch def/X exch def/savematrix "
        "matrix currentmatrix def",
        "X Y translate Arot rotate Rx Ry scale 0 0 1 Astart Aend arc savematrix setmatrix} def"};
    for (std::string_view line : prolog) writeLine(line);
    writeLine("%%EndProlog");
    if (!eps()) {
        writeLine("%%BeginSetup");
        // Held to 999 because the field is three characters wide.
        YYPsLine("/#copies " + integerField(std::min(option(Copies), 999), 3) + " def");
        writeLine(ImagePrintMedia.pageDevice.view());
        writeLine("%%EndSetup");
    }
    // The text fonts re-encoded for ISO 8859-1.
    static constexpr std::array<std::array<std::string_view, 4>, 3> bases{{
        {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
        {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
        {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    }};
    static constexpr std::array<std::string_view, 3> names{"Courier", "Helvetica", "Times"};
    for (std::size_t family = 0; family < 3; ++family) {
        for (std::size_t variant = 0; variant < 4; ++variant) {
            // Each font is copied entry by entry without its FID, which definefont supplies anew,
            // then given the Latin-1 encoding and stored under the numbered name that font() asks
            // for.
            YYPsLine("/" + std::string(bases[family][variant]) + " ff");
            writeLine("dup length dict begin");
            writeLine("{1 index /FID ne {def} {pop pop} ifelse} forall");
            writeLine("/Encoding ISOLatin1Encoding def");
            YYPsLine("currentdict end /" + std::string(names[family]) + "-" + std::to_string(variant + 1) +
                     " exch definefont pop");
        }
    }
    // Symbol is copied in the same way but keeps its own encoding, as its glyphs are not Latin
    // letters.
    writeLine("/Symbol ff");
    writeLine("dup length dict begin");
    writeLine("{1 index /FID ne {def} {pop pop} ifelse} forall");
    writeLine("currentdict end /Symbol exch definefont pop");
    writeLine("%%BeginPageSetup");
    if (landscape) YYPsValue(90.0f, "ro");
    float tx = 0, ty = 0;
    if (eps()) {
        ty = landscape ? -static_cast<float>(ph) : 0;
    } else {
        tx = static_cast<float>(option(MarginLeft));
        // After a turn of 90 degrees y runs towards the left edge of the paper, so the origin is
        // moved down by the paper's width to bring the picture back onto it. For paper 595 wide
        // and a bottom margin of 27, ty is -568.
        ty = static_cast<float>(option(MarginBottom) - (landscape ? HardcopyState.PaperWidth : 0));
    }
    YYPsLine(realField(tx, "(F8.1)", 8) + realField(ty, "(F8.1)", 8) + " translate");
    writeLine("%%EndPageSetup");
    writeLine("newpath");
    writeLine("%%Page: 1 1");
}

void begin() {
    using namespace HardcopyOptionCode;
    HardcopyState.DeviceScaleX = static_cast<float>(option(PictureWidth)) / drawableSizeX();
    HardcopyState.DeviceScaleY = static_cast<float>(option(PictureHeight)) / drawableSizeY();
    YYRotatedScales();
    if (ElementReply() <= 0) return;
    if (!openPictureFile()) return;
    // The colour may have been set before the picture began, so it survives the reset. The rest
    // starts afresh to match an interpreter that has been told nothing yet.
    const Rgb wanted = Ps.WantedColour;
    const int lineColour = Ps.LineColour;
    Ps = PostScriptStateType{};
    Ps.WantedColour = wanted;
    Ps.LineColour = lineColour;
    header();
}

void endPage() {
    stroke();
    // showpage resets the graphics state; the gsave around it carries the rotation, origin and
    // line settings over to the next page.
    if (!eps()) writeLine("gsave showpage grestore");
    // A reply of 0 means that no further page follows.
    if (ElementReply() == 0) return;
    ++Ps.PageNumber;
    YYPsLine("%%Page: " + integerField(Ps.PageNumber, 4) + " " + integerField(Ps.PageNumber, 4));
    Ps.FontPending = true;
}

void endOutput() {
    writeLine("%%EOF");
    if (!eps()) {
        writeLine("initgraphics");
        if (option(HardcopyOptionCode::CtrlDTerminator) != 0) {
            // Character 4, Ctrl-D, marks the end of the job for the printer. It is sent as raw
            // bytes rather than as a line.
            const char endOfJob[2] = {' ', 4};
            YYDriverWrite(2, endOfJob, 2);
        }
    }
    YYDriverFileClose(2);
}

}  // namespace

// Squeezes runs of blanks to one and drops those at either end, so callers can join fixed-width
// fields freely. Strings whose blanks count must go to writeLine instead.
void YYPsLine(std::string_view text) {
    std::string out;
    bool gap = false;
    for (const char c : text) {
        if (c == ' ') {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out += ' ';
        out += c;
        gap = false;
    }
    if (out.size() > 255) out.resize(255);
    writeLine(out);
}

std::string psNumber(float value) {
    std::string field = realField(value, "(F9.2)", 9);
    // Drops a zero in the second decimal and keeps the first: 12.50 becomes 12.5 and 12.00 becomes
    // 12.0.
    if (field[8] == '0') field[8] = ' ';
    return trimmedField(field);
}

void YYPsValue(float value, std::string_view op) { YYPsLine(psNumber(value) + " " + std::string(op)); }

void YYPsPoint(float x, float y, std::string_view op) {
    YYPsLine(psNumber(x * HardcopyState.DeviceScaleX) + " " + psNumber(y * HardcopyState.DeviceScaleY) + " " +
             std::string(op));
}

// For a coordinate system turned by 90 or 270 degrees, where x runs along the page's height and so
// takes the vertical scale.
void YYPsPointSwapped(float x, float y, std::string_view op) {
    YYPsLine(psNumber(x * HardcopyState.DeviceScaleY) + " " + psNumber(y * HardcopyState.DeviceScaleX) + " " +
             std::string(op));
}

void YYPsColour(float red, float green, float blue, std::string_view op) {
    YYPsLine(psNumber(red) + " " + psNumber(green) + " " + psNumber(blue) + " " + std::string(op));
}

void YYPsRgb(int value, float& red, float& green, float& blue) {
    red = green = blue = 0;
    if (value != -1) {
        int r = 0, g = 0, b = 0;
        YYColourToRGB(value, r, g, b);
        red = static_cast<float>(r) / 255.0f, green = static_cast<float>(g) / 255.0f, blue = static_cast<float>(b) / 255.0f;
    }
    const int change = option(HardcopyOptionCode::ColourChange);
    // Near black means channels up to 10 of 255, near white from 245 up. Change 2 swaps just these
    // two and leaves a full red alone; change 1 inverts whatever comes, including the black of -1.
    const bool dark = red < 0.04f && green < 0.04f && blue < 0.04f;
    const bool light = red > 0.96f && green > 0.96f && blue > 0.96f;
    if (change == 1 || (change == 2 && (dark || light))) red = 1 - red, green = 1 - green, blue = 1 - blue;
}

void YYPsPaintPath(int mode) {
    // An empty path returns before the colour is written, so several colour changes in a row cost
    // no output.
    if (Ps.PathLength == 0 && mode != 3) return;
    if (Ps.WantedColour != Ps.WrittenColour) {
        YYPsColour(Ps.WantedColour[0], Ps.WantedColour[1], Ps.WantedColour[2], "g");
        Ps.WrittenColour = Ps.WantedColour;
    }
    if (mode == 3) return;
    writeLine(mode == 1 ? "s" : "cf");
    Ps.PathLength = 0;
}

std::string psEscapedText(std::string_view text, std::size_t capacity) {
    std::string out;
    for (const char c : text) {
        const bool escaped = c == '(' || c == ')' || c == '\\';
        // Counts the backslash with its character, so the cut at the capacity cannot split an
        // escape and leave the closing bracket escaped.
        if (out.size() + (escaped ? 2 : 1) > capacity) break;
        if (escaped) out += '\\';
        out += c;
    }
    return out;
}

void YYPsImageRows(int width, int height, std::span<const int> pixels) {
    writeLine("gsave");
    // The string holds one image row, three bytes to a pixel.
    YYPsLine("/picstr " + integerField(3 * width, 10) + " string def");
    const int rotation = GrState.area.rotation;
    YYPsValue(static_cast<float>(rotation), "ro");
    const float x1 = ClipWindow.left, y1 = ClipWindow.bottom, x2 = ClipWindow.right, y2 = ClipWindow.top;
    const float w = x2 - x1, h = y2 - y1;
    switch (rotation) {
        case 0: YYPsPoint(x1, y1, "translate"), YYPsPoint(w, h, "scale"); break;
        // The image operator fills a unit square, which is laid over the clip window as seen in
        // the turned system. A window from (10, 20) to (110, 70) turned by 90 has its origin at
        // (20, -110) and measures 50 by 100.
        case 90: YYPsPointSwapped(y1, -x2, "translate"), YYPsPointSwapped(h, w, "scale"); break;
        case 180: YYPsPoint(-x2, -y2, "translate"), YYPsPoint(w, h, "scale"); break;
        case 270: YYPsPointSwapped(-y2, x1, "translate"), YYPsPointSwapped(h, w, "scale"); break;
        default: break;
    }
    const std::string iw = trimmedField(integerField(width, 10)), ih = trimmedField(integerField(height, 10));
    // The negative height and the offset put the first row of pixels at the top.
    YYPsLine(iw + " " + ih + " 8 [" + iw + " 0 0 -" + ih + " 0 " + ih + "]");
    writeLine("{currentfile picstr readhexstring pop}");
    writeLine("false 3");
    writeLine("colorimage");
    // Data lines run on across image rows: 40 pixels each, only the last one shorter.
    char buffer[240];
    int used = 0;
    // The smaller of the two counts, so a short pixel list is not read past its end.
    const std::size_t count = std::min(pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < count; ++i) {
        const int value = pixels[i];
        // Red is in the lowest byte of the pixel, then green, then blue.
        YYHexRgb(value & 255, (value >> 8) & 255, (value >> 16) & 255, buffer + used);
        used += 6;
        // Six digits to a pixel divide 240 evenly, so the buffer fills exactly. The line breaks
        // are harmless to readhexstring, which skips characters that are not hex digits.
        if (used == 240) {
            YYDriverWriteLine(2, std::string_view(buffer, 240), 240);
            used = 0;
        }
    }
    if (used > 0) YYDriverWriteLine(2, std::string_view(buffer, static_cast<std::size_t>(used)), used);
    writeLine("grestore");
}

void YYDriverPostScript(int element) {
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: segment(ElementX(1), ElementY(1), ElementX(2), ElementY(2)); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::EllipseOutline:
        case GraphicsElementCode::FilledEllipse:
        case GraphicsElementCode::FilledArc:
        case GraphicsElementCode::ArcOutline:
            ellipse(element); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            polygon(); break;
        case GraphicsElementCode::FilledRectangle: rectangle(); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput: endOutput(); break;
        case GraphicsElementCode::EndPicture: endPage(); break;
        case GraphicsElementCode::TextFont: Ps.FontPending = true; break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Clip: clip(); break;
        // A point is a segment of no length, so it joins the pending path and counts towards its
        // limit like a line.
        case GraphicsElementCode::Point: segment(ElementX(1), ElementY(1), ElementX(1), ElementY(1)); break;
        case GraphicsElementCode::LineType: lineType(); break;
        case GraphicsElementCode::LineWidth: lineWidth(); break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::LineJoin: {
            stroke();
            const int join = std::clamp(option(HardcopyOptionCode::LineJoinOption), 0, 2);
            writeLine(std::to_string(join) + " setlinejoin");
            // Join 0 is the mitred one; the limit bevels corners whose mitre would be longer than
            // five line widths.
            if (join == 0) YYPsValue(5.0f, "setmiterlimit");
            break;
        }
        case GraphicsElementCode::LineCap:
            stroke();
            writeLine(std::to_string(std::clamp(option(HardcopyOptionCode::LineCapOption), 0, 2)) + " setlinecap");
            break;
        case GraphicsElementCode::ImageFile: image(); break;
        case GraphicsElementCode::ShapeStart: shapeBegin(); break;
        case GraphicsElementCode::ShapeEnd: shapeEnd(); break;
        default: break;
    }
}

/*
 * Writes a picture as an SVG text file, one element at a time, with coordinates scaled from the
 * drawable and y turned to run downward. Colours and line settings are not repeated on each
 * element but inherited from groups: one stroke group stays open until a setting changes, and fill
 * and text groups are nested inside it. Beginning the picture sets the scales, opens the file and
 * resets the group state, so it must come before any drawing. The end closes the stroke group
 * without a test, so a colour or line element must have come before it.
 */
#include "toolkit/output/drivers/yydriversvg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/letters/windows1252.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/grellipsegeometry.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yypostscriptmedia.h"

namespace {

constexpr std::size_t kLineLimit = 256;
constexpr std::size_t kTextCapacity = 4352;

struct SvgStateType {
    bool ClipActive = false;
    // Numbers the clip paths of one file, so that each has its own id; ClipId is the same number
    // as text.
    int ClipCount = 0;
    std::string ClipId;
    // Red, green, blue, width, line type, join and cap of the open stroke group; -1 in the first
    // place means that none is open.
    std::array<int, 7> GroupStyle{-1, -1, -1, -1, -1, -1, -1};
    // Kept apart from the style because text() fills its letters with the stroke colour.
    std::string StrokeHex = "000000";
    std::string FillHex = "000000";
} SvgState;

// The six hexadecimal digits of a colour, as the attributes take them.
std::string hexColour(int red, int green, int blue) {
    char t[6];
    YYHexRgb(red, green, blue, t);
    return std::string(t, 6);
}

void writeLine(const std::string& line) { YYDriverWriteLine(2, line, static_cast<int>(line.size())); }

// The leading blank lets attributes be chained directly after a tag name. The value is written as
// it is, so it must hold no double quote; the font names in text() use single ones for that
// reason.
std::string attribute(std::string_view name, std::string_view value) {
    std::string a(" ");
    a.append(name).append("=\"").append(value).append("\"");
    return a;
}

std::string integerText(int value) {
    std::array<char, 10> t{};
    IntegerToString(value, t, "(I10)");
    return YYFieldText(t);
}

int option(int code) { return HardcopyState.HardcopyOption(code); }

void strokeGroup() {
    int red = 0, green = 0, blue = 0;
    YYColourToRGB(ColourEntry(), red, green, blue);
    YYColourChange(red, green, blue);
    // Converts 1/720 inch to units of 1/150 inch, rounded: 10 gives 2.08 and so 2, while 1 gives
    // 0.21, becomes 0 and is raised to 1.
    int width = static_cast<int>(static_cast<float>(option(HardcopyOptionCode::HardcopyLineWidth)) * 150.0f / 720.0f + 0.5f);
    if (width <= 0) width = 1;
    // Limiting type, join and cap keeps them inside the tables of 8, 3 and 3 entries below.
    const int type = std::clamp(GrState.lines.type, 0, 7);
    const int join = std::clamp(option(HardcopyOptionCode::LineJoinOption), 0, 2);
    const int cap = std::clamp(option(HardcopyOptionCode::LineCapOption), 0, 2);
    const std::array<int, 7> style{red, green, blue, width, type, join, cap};
    // Colour and line elements all end up here, so a setting repeated with the same value writes
    // nothing.
    if (style == SvgState.GroupStyle) return;
    static constexpr std::array<const char*, 8> dashes{"none", "1 5", "6 6", "1 3 4 4", "1 2 1 2 4 2", "5 2 3 2", "3 3",
                                                       "5 2 3 2 3 2"};
    static constexpr std::array<const char*, 3> joins{"miter", "round", "bevel"};
    static constexpr std::array<const char*, 3> caps{"butt", "round", "square"};
    SvgState.StrokeHex = hexColour(red, green, blue);
    // The former group is closed before the next one opens, so stroke groups follow each other and
    // never nest.
    if (SvgState.GroupStyle[0] != -1) writeLine("</g>");
    std::string value = "fill:none;stroke:#" + SvgState.StrokeHex + ";stroke-dasharray:" + dashes[type] +
                        ";stroke-width:" + integerText(width) + ";stroke-linejoin:" + joins[join] +
                        ";stroke-linecap:" + caps[cap];
    writeLine("<g" + attribute("style", value) + ">");
    SvgState.GroupStyle = style;
}

void fillGroup() {
    // Styles up to 2 get no group. The end of the shape makes the same test before writing the
    // closing tag, so the fill style must stay the same in between or the tags would not balance.
    if (GrState.fill.style <= 2) return;
    int red = 0, green = 0, blue = 0;
    YYShapeFillColour(red, green, blue);
    SvgState.FillHex = hexColour(red, green, blue);
    std::string value = "stroke:none;fill:#" + SvgState.FillHex;
    // A clip definition has no effect by itself; this reference applies the latest one to the
    // shapes in the group.
    if (SvgState.ClipActive) value += ";clip-path:url(#clip" + SvgState.ClipId + ")";
    writeLine("<g" + attribute("style", value) + ">");
}

std::string pair(float x, float y) { return YYSvgNumber(YYSvgX(x)) + "," + YYSvgNumber(YYSvgY(y)); }

// A point list element, pairs never split across lines of at most 256 characters.
void pointList(std::string_view name) {
    std::string line = "<" + std::string(name) + " points=\"";
    const int n = ElementCount();
    for (int i = 1; i <= n; ++i) {
        const std::string p = pair(PointsX(i), PointsY(i));
        // The blank after a pair is not counted, because it is dropped if the line ends there: 250
        // characters and a pair of 6 make 256, which fits, and the 257th is the blank removed
        // before writing. The line break then separates the pairs.
        if (line.size() + p.size() > kLineLimit) {
            if (!line.empty() && line.back() == ' ') line.pop_back();
            writeLine(line);
            line.clear();
        }
        line += p;
        line += ' ';
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    // Room for the three closing characters: 253 characters still take them, 254 are written first
    // and the ending gets its own line.
    if (line.size() + 3 > kLineLimit) {
        writeLine(line);
        line.clear();
    }
    writeLine(line + "\"/>");
}

// Written as four corners rather than as a rect element, so the two given corners may come in any
// order; a rect takes no negative width or height.
void rectangle() {
    const float x1 = ElementX(1), y1 = ElementY(1), x2 = ElementX(2), y2 = ElementY(2);
    writeLine("<polygon points=\"" + pair(x1, y1) + " " + pair(x2, y1) + " " + pair(x2, y2) + " " + pair(x1, y2) +
              "\"/>");
}

// A positive SVG angle turns clockwise on the screen because y runs downward, hence the changed
// sign. The centre comes as finished text, so it matches the shape's own coordinates exactly.
std::string rotation(float angle, const std::string& cx, const std::string& cy) {
    if (angle == 0) return {};
    return attribute("transform", "rotate(" + YYSvgNumber(-angle) + "," + cx + "," + cy + ")");
}

// Outlined and filled ellipses are written alike; the enclosing group decides how they are
// painted. The radii are lengths, so they are only scaled, without the turning of y that the
// centre gets.
void ellipse() {
    const std::string cx = YYSvgNumber(YYSvgX(ElementX(1))), cy = YYSvgNumber(YYSvgY(ElementY(1)));
    writeLine("<ellipse" + attribute("cx", cx) + attribute("cy", cy) +
              attribute("rx", YYSvgNumber(ElementX(2) * HardcopyState.DeviceScaleX)) +
              attribute("ry", YYSvgNumber(ElementY(2) * HardcopyState.DeviceScaleY)) +
              rotation(ElementAngle(), cx, cy) + "/>");
}

void clip() {
    const GrAreaGroup& a = GrState.area;
    // An area covering the full 0 to 1 range in both directions needs no clipping, and later fill
    // groups then name no clip path.
    SvgState.ClipActive = a.x1 > 0 || a.y1 > 0 || a.x2 < 1 || a.y2 < 1;
    if (!SvgState.ClipActive) return;
    ++SvgState.ClipCount;
    SvgState.ClipId = integerText(SvgState.ClipCount);
    const float left = YYSvgX(ClipWindow.left), right = YYSvgX(ClipWindow.right);
    // Turning y makes the bottom the larger value: with a height of 480 and a scale of 1, a bottom
    // of 100 and a top of 400 become 380 and 80, so the height below is a positive 300.
    const float bottom = YYSvgY(ClipWindow.bottom), top = YYSvgY(ClipWindow.top);
    writeLine("<defs><clipPath" + attribute("id", "clip" + SvgState.ClipId) + "><rect" +
              attribute("width", YYSvgNumber(right - left)) + attribute("height", YYSvgNumber(bottom - top)) +
              attribute("x", YYSvgNumber(left)) + attribute("y", YYSvgNumber(top)) + "/></clipPath></defs>");
}

// A text inherits its colour, family, weight, slant, anchor and size from a group written at
// its first piece; the pieces of a split text share it.
void text() {
    // Bit 1 marks the first piece and bit 2 the last, so an unsplit text has 3 and both opens and
    // closes its group.
    const int pieces = ElementIX(2);
    const int family = TextFamily(), fontState = FontState();
    if (pieces & 1) {
        static constexpr std::array<std::string_view, 5> families{
            "", "'Courier New',Courier;", "Arial,Helvetica;", "'Times New Roman','Times Roman';", "Symbol;"};
        static constexpr std::array<float, 5> factors{0, 1.68f, 1.52f, 1.72f, 1.51f};
        const bool known = family >= 1 && family <= 4;
        const float f = fontState == 1 ? 1.33f : known ? factors[static_cast<std::size_t>(family)] : 0;
        const float unitScale = GrState.area.width * static_cast<float>(CurrentDrawable.width);
        // For family 1, a character width of 0.0125 on a full area 640 wide is 8 units; times 1.68
        // at a scale of 1 this gives 13.44px.
        const float size = f * TextState.charWidth * unitScale * HardcopyState.RotatedScaleX;
        // The surrounding stroke group says fill:none, so the letters need a fill of their own to
        // be visible.
        std::string style = "fill:#" + SvgState.StrokeHex + ";stroke:none;font-family:";
        if (known) style += families[static_cast<std::size_t>(family)];
        if (family != 4 && (TextStyle() & TextStyleBit::Bold)) style += "font-weight:bold;";
        if (family != 4 && (TextStyle() & TextStyleBit::Italic)) style += "font-style:italic;";
        if (fontState != 1 && TextJustify() == 1) style += "text-anchor:middle;";
        if (fontState != 1 && TextJustify() == 2) style += "text-anchor:end;";
        writeLine("<g" + attribute("style", style + "font-size:" + YYSvgNumber(size) + "px") + ">");
    }
    float x = ElementX(1), y = ElementY(1);
    // The position has to suit the anchor set in the group: the middle of points 1 and 3 for
    // centred text, point 3 itself for text anchored at its end. Centred text from 100 to 300 is
    // placed at 200.
    if (fontState != 1 && TextJustify() == 1) x = (x + ElementX(3)) / 2, y = (y + ElementY(3)) / 2;
    if (fontState != 1 && TextJustify() == 2) x = ElementX(3), y = ElementY(3);
    x += 0.2f * TextOffsetX(), y -= 0.2f * TextOffsetY();
    std::string transform = "translate(" + YYSvgNumber(YYSvgX(x)) + "," + YYSvgNumber(YYSvgY(y)) + ")";
    // Turning after the translation makes the text rotate about its own anchor and not about the
    // corner of the picture.
    if (TextAngle() != 0) transform += "rotate(" + YYSvgNumber(-TextAngle()) + ")";
    // The stated length is limited to the stored text, so the cut below cannot run past its end.
    const int length = std::clamp(ElementIX(1), 0, static_cast<int>(ElementText().size()));
    writeLine("<text" + attribute("transform", transform) + ">" +
              svgEscapedText(std::string_view(ElementText()).substr(0, static_cast<std::size_t>(length)),
                             kTextCapacity) +
              "</text>");
    if (pieces & 2) writeLine("</g>");
}

void setUp() {
    // A count of -999 asks only for the device number, 3, and changes nothing else.
    if (ElementCount() == -999) {
        ElementCount() = 3;
        return;
    }
    HardcopyState.DriverFlags = 0;
    DriverReset();
    // Each set-up puts the size back to 640 x 480; YYDriverSetUpForWindow restores a kept size
    // afterwards.
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth) = 640;
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = 480;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 72;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 1, 0, 1, 0, 256, 256, 1.7e38f, 8};
    DeviceCapabilities.hardcopy = "00000111111111100010011011110";
    HardcopyState.DefaultOutputName = "dorvplot.svg";
    HardcopyState.DriverKind = HardcopyDevice::Svg;
}

void begin() {
    // The scales are needed even when no file is wanted, so they are set before the reply is
    // tested.
    HardcopyState.DeviceScaleX = static_cast<float>(option(HardcopyOptionCode::PictureWidth)) / drawableSizeX();
    HardcopyState.DeviceScaleY = static_cast<float>(option(HardcopyOptionCode::PictureHeight)) / drawableSizeY();
    YYRotatedScales();
    if (ElementReply() <= 0) return;
    if (!openPictureFile()) return;
    const std::string w = integerText(option(HardcopyOptionCode::PictureWidth));
    const std::string h = integerText(option(HardcopyOptionCode::PictureHeight));
    writeLine("<?xml" + attribute("version", "1.0") + attribute("standalone", "no") + "?>");
    writeLine(R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)");
    // The viewBox repeats width and height, so one coordinate unit is one unit of the picture
    // size.
    writeLine("<svg" + attribute("xmlns", "http://www.w3.org/2000/svg") + attribute("version", "1.1") +
              attribute("width", w) + attribute("height", h) + attribute("viewBox", "0 0 " + w + " " + h) + ">");
    // Without this reset the first group of a second file would begin by closing a group that
    // belongs to the file before.
    SvgState.GroupStyle.fill(-1);
    SvgState.ClipActive = false;
    SvgState.ClipCount = 0;
}

}  // namespace

float YYSvgX(float x) { return x * HardcopyState.DeviceScaleX; }
float YYSvgY(float y) { return (drawableSizeY() - y) * HardcopyState.DeviceScaleY; }

// Two decimals less one trailing zero: 12.50 becomes 12.5, 3.00 becomes 3.0 and 0.25 stays. Eight
// characters hold values up to 99999.99.
std::string YYSvgNumber(float value) {
    std::array<char, 8> t{};
    IRealToString(value, t, "(F8.2)");
    std::string s = YYFieldText(t);
    if (s.size() > 1 && s.back() == '0') s.pop_back();
    return s;
}

std::string svgEscapedText(std::string_view text, std::size_t capacity) {
    // Each letter by the program's one rule (UTF-8, else one-byte letters), beyond ASCII as a
    // character reference; the control characters the code page leaves unused are dropped.
    const std::string letters = textLetters(text);
    std::string out;
    for (std::size_t i = 0; i < letters.size();) {
        // The call moves i past the letter, so the branches that drop a letter can simply
        // continue.
        const char32_t c = nextUtf8(letters, i);
        std::string piece;
        if (c == '&') piece = "&#38;";
        else if (c == '<') piece = "&#60;";
        else if (c >= 0x80 && c <= 0x9F) continue;
        else if (c > 0xFF) {
            char t[16];
            // Letters above 0xFF become hexadecimal references, such as &#x20AC; for the euro
            // sign; those from 0xA0 to 0xFF become decimal ones, such as &#233; for e acute.
            std::snprintf(t, sizeof t, "&#x%04X;", static_cast<unsigned>(c));
            piece = t;
        } else if (c >= 0xA0) piece = "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
        else if ((c < 32 && c != '\t') || c == 127) continue;
        else piece.assign(1, static_cast<char>(c));
        // The limit counts the escaped form and is tested for whole pieces, so a reference is
        // never cut in the middle.
        if (out.size() + piece.size() > capacity) break;
        out += piece;
    }
    return out;
}

void YYSvgArc() {
    const float cx = ElementX(1), cy = ElementY(1), rx = ElementX(2), ry = ElementY(2);
    float sx = 0, sy = 0, ex = 0, ey = 0;
    // Start and end are computed for the unturned ellipse, with 0 as its angle; the rotate
    // transform on the finished path turns the whole arc.
    YYGrEllipsePoint(cx, cy, ElementX(3), 0, rx, ry, sx, sy);
    YYGrEllipsePoint(cx, cy, ElementY(3), 0, rx, ry, ex, ey);
    const std::string S = pair(sx, sy), E = pair(ex, ey);
    const std::string Cx = YYSvgNumber(YYSvgX(cx)), Cy = YYSvgNumber(YYSvgY(cy));
    std::string d = "M " + S + "A " + YYSvgNumber(rx * HardcopyState.DeviceScaleX) + "," +
                    YYSvgNumber(ry * HardcopyState.DeviceScaleY) + " 0" +
                    (std::fabs(ElementY(4)) < 180 ? " 0 0" : " 1 0") + " " + E;
    // A count of 1 closes the arc through the centre as a sector, 2 closes it with a straight
    // chord, and any other count leaves it open.
    if (ElementCount() == 1) d += " L " + Cx + "," + Cy + " L " + S;
    else if (ElementCount() == 2) d += " L " + S;
    writeLine("<path" + attribute("d", d) + rotation(ElementAngle(), Cx, Cy) + "/>");
}

void YYDriverSvg(int element) {
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line:
            writeLine("<line" + attribute("x1", YYSvgNumber(YYSvgX(ElementX(1)))) +
                      attribute("y1", YYSvgNumber(YYSvgY(ElementY(1)))) +
                      attribute("x2", YYSvgNumber(YYSvgX(ElementX(2)))) +
                      attribute("y2", YYSvgNumber(YYSvgY(ElementY(2)))) + "/>");
            break;
        case GraphicsElementCode::Colour:
        case GraphicsElementCode::LineType:
        case GraphicsElementCode::LineWidth:
        case GraphicsElementCode::LineJoin:
        case GraphicsElementCode::LineCap:
            strokeGroup(); break;
        case GraphicsElementCode::EllipseOutline: case GraphicsElementCode::FilledEllipse: ellipse(); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            pointList("polygon"); break;
        case GraphicsElementCode::FilledRectangle: rectangle(); break;
        case GraphicsElementCode::FilledArc: case GraphicsElementCode::ArcOutline: YYSvgArc(); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput:
            writeLine("</g></svg>");
            YYDriverFileClose(2);
            break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Clip: clip(); break;
        case GraphicsElementCode::Point: {
            const std::string x = YYSvgNumber(YYSvgX(ElementX(1))), y = YYSvgNumber(YYSvgY(ElementY(1)));
            writeLine("<line" + attribute("x1", x) + attribute("y1", y) + attribute("x2", x) + attribute("y2", y) +
                      " />");
            break;
        }
        case GraphicsElementCode::Polyline: pointList("polyline"); break;
        case GraphicsElementCode::ShapeStart: fillGroup(); break;
        case GraphicsElementCode::ShapeEnd:
            if (GrState.fill.style > 2) writeLine("</g>");
            break;
        default: break;
    }
}

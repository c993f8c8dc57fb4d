// RecordingCanvas (canvas.h): a canvas that records every call as a line of text, for tests that check what was drawn.
#include <sstream>

#include "platform/drawing/canvas.h"
#include "platform/drawing/surface.h"

namespace plat {

namespace {

std::string str(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
// Position, a blank, then the size: a 30 by 40 rectangle at 10,20 reads "10,20 30x40".
std::string str(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}
// A stream drops trailing zeros and keeps six significant digits, so 90.0 is logged as "90" and
// 0.5 as "0.5"; std::to_string would give "90.000000". Tests compare this text, so a change of
// format changes what they must expect.
std::string str(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
// Each point brings its own leading blank, so callers add none after the call's name: two points
// give "polyline 1,2 3,4", and an empty list leaves just "polyline".
std::string str(const std::vector<Point>& points) {
    std::string s;
    for (const Point& p : points) s += " " + str(p);
    return s;
}
const char* str(RasterOp op) {
    switch (op) {
        case RasterOp::Or: return "or";
        case RasterOp::And: return "and";
        case RasterOp::Xor: return "xor";
        // Copy leaves the switch and shares the return below, which also gives the function a
        // result for a value outside the enum.
        case RasterOp::Copy: break;
    }
    return "copy";
}
const char* str(TextAlign a) { return a == TextAlign::Left ? "left" : a == TextAlign::Center ? "center" : "right"; }

// Fixed cell sizes make text measurements the same on all machines, whatever fonts are installed.
constexpr int kCellWidth = 8, kCellHeight = 16, kCellAscent = 13;

}  // namespace

// The size is given by the caller and kept in the canvas's own fields, as no Surface is passed in
// to take it from.
RecordingCanvas::RecordingCanvas(int width, int height) {
    ownWidth_ = width;
    ownHeight_ = height;
}

// The state setters hand the value to Canvas first and then log it, so the base class gets the
// same calls as without recording. A solid pen of width 1 and colour 255 gives "setPen solid 1
// 255"; dash lengths follow when the pen has some, whatever its style.
void RecordingCanvas::setPen(const Pen& pen) {
    Canvas::setPen(pen);
    std::string s = "setPen ";
    s += pen.style == Pen::Style::Null ? "null" : pen.style == Pen::Style::Solid ? "solid" : "dashed";
    s += " " + std::to_string(pen.width) + " " + std::to_string(pen.colour);
    for (int d : pen.dashes) s += " " + std::to_string(d);
    log(s);
}
// The colour is logged for a solid brush alone; a pattern brush leaves just the word, so two
// different patterns give the same line.
void RecordingCanvas::setBrush(const Brush& brush) {
    Canvas::setBrush(brush);
    log(std::string("setBrush ") + (brush.style == Brush::Style::Null ? "null" : brush.style == Brush::Style::Solid
                                                                                    ? "solid " + std::to_string(brush.colour)
                                                                                    : "pattern"));
}
void RecordingCanvas::setBrushOrigin(Point origin) {
    Canvas::setBrushOrigin(origin);
    log("setBrushOrigin " + str(origin));
}
void RecordingCanvas::setRasterOp(RasterOp op) {
    Canvas::setRasterOp(op);
    log(std::string("setRasterOp ") + str(op));
}
void RecordingCanvas::setClip(const Rect& r) {
    Canvas::setClip(r);
    log("setClip " + str(r));
}
void RecordingCanvas::clearClip() {
    Canvas::clearClip();
    log("clearClip");
}
void RecordingCanvas::setYScale(double scale, double cy) {
    Canvas::setYScale(scale, cy);
    log("setYScale " + str(scale) + " " + str(cy));
}
// The position is stored here and in lineTo, while polyline and angleArc leave it where it was.
void RecordingCanvas::moveTo(Point p) {
    position_ = p;
    log("moveTo " + str(p));
}
void RecordingCanvas::lineTo(Point p) {
    position_ = p;
    log("lineTo " + str(p));
}
void RecordingCanvas::polyline(const std::vector<Point>& points) { log("polyline" + str(points)); }
// Angles go through the double overload of str, the radius through std::to_string, so whole angles
// and radii look alike in the line.
void RecordingCanvas::angleArc(Point centre, int radius, double start, double sweep) {
    log("angleArc " + str(centre) + " " + std::to_string(radius) + " " + str(start) + " " + str(sweep));
}
void RecordingCanvas::polygon(const std::vector<Point>& points) { log("polygon" + str(points)); }
void RecordingCanvas::rectangle(const Rect& box) { log("rectangle " + str(box)); }
void RecordingCanvas::ellipse(const Rect& box) { log("ellipse " + str(box)); }
void RecordingCanvas::chord(const Rect& box, Point from, Point to) {
    log("chord " + str(box) + " " + str(from) + " " + str(to));
}
void RecordingCanvas::sector(Point centre, int radius, double start, double sweep) {
    log("sector " + str(centre) + " " + std::to_string(radius) + " " + str(start) + " " + str(sweep));
}
void RecordingCanvas::setPixel(Point p, int colour) { log("setPixel " + str(p) + " " + std::to_string(colour)); }
// There are no pixels to read, so the answer is the -1 that Surface::pixel also gives where it has
// none; the call leaves no line in the record.
int RecordingCanvas::pixel(Point) const { return -1; }
void RecordingCanvas::fill(const Rect& r, int colour) { log("fill " + str(r) + " " + std::to_string(colour)); }
// The source surface is not recorded, only the rectangle taken from it: "blit 0,0 16x16 to 5,5
// copy".
void RecordingCanvas::blit(const Surface&, const Rect& from, Point to, RasterOp op) {
    log("blit " + str(from) + " to " + str(to) + " " + str(op));
}
void RecordingCanvas::stretchBlit(const Surface&, const Rect& from, const Rect& to, StretchMode mode, RasterOp op) {
    // A mode other than Smooth is written as "nearest".
    log("stretchBlit " + str(from) + " to " + str(to) + (mode == StretchMode::Smooth ? " smooth " : " nearest ") + str(op));
}
void RecordingCanvas::scroll(int dx, int dy, int colour) {
    log("scroll " + std::to_string(dx) + "," + std::to_string(dy) + " " + std::to_string(colour));
}
void RecordingCanvas::setFont(const CanvasFont& font) {
    Canvas::setFont(font);
    // Italic and underline appear only when set, so the number of words varies: face, height,
    // width, weight, the flags, then the escapement last.
    log("setFont " + font.face + " " + std::to_string(font.height) + " " + std::to_string(font.width) + " " +
        std::to_string(font.weight) + (font.italic ? " italic" : "") + (font.underline ? " underline" : "") + " " +
        std::to_string(font.escapement));
}
void RecordingCanvas::setTextColour(int colour) {
    Canvas::setTextColour(colour);
    log("setTextColour " + std::to_string(colour));
}
void RecordingCanvas::setBackColour(int colour) {
    Canvas::setBackColour(colour);
    log("setBackColour " + std::to_string(colour));
}
void RecordingCanvas::setOpaqueText(bool opaque) {
    Canvas::setOpaqueText(opaque);
    log(std::string("setOpaqueText ") + (opaque ? "1" : "0"));
}
void RecordingCanvas::text(Point at, std::string_view text, TextAlign align) {
    // The text comes last and unquoted, so blanks inside it cannot be mistaken for further fields.
    log("text " + str(at) + " " + str(align) + " " + std::string(text));
}
// With the fixed cell this is 16 high, 13 above the baseline, 16 - 13 = 3 below it, and 8 wide.
TextMetrics RecordingCanvas::textMetrics() const { return {kCellHeight, kCellAscent, kCellHeight - kCellAscent, kCellWidth}; }
// Counts bytes, not letters: a letter that takes two bytes in UTF-8 is 16 wide here.
int RecordingCanvas::textWidth(std::string_view text) const { return kCellWidth * static_cast<int>(text.size()); }

void RecordingCanvas::controlFace(const Rect& r, ControlFace face, std::string_view text, int state) {
    // Indexed by the enum's value, so the names must stay in the order of ControlFace, and a new
    // face needs its name here or the index runs past the end.
    static const char* const names[] = {"pushButton", "checkBox", "heading"};
    log(std::string("controlFace ") + names[static_cast<int>(face)] + " " + str(r) + " " + std::string(text) + " " +
        std::to_string(state));
}

}  // namespace plat

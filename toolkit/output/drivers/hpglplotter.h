#pragma once
// What the HP-GL plotter driver and the HP-GL/2 driver write alike: the user space of 0 to 32760
// on both axes, the scaling points, lines and points with the pen position kept, rectangles,
// circles and arcs through an isotropic scaling, the clip window, text direction, size and
// labels. Each driver keeps its own HpglPlotter.
#include <array>
#include <string>
#include <string_view>

struct HpglPlotter {
    float UnitsPerPoint = 1;          // plotter units per point
    int P1x = 0, P1y = 0, P2x = 0, P2y = 0;
    // Where the pen stands, drawable units; -10000 when no position is held.
    float PenX = -10000, PenY = -10000;
    void forgetPen() { PenX = PenY = -10000; }
};

// "SC0 32760 0 32760": back to the user space of the whole picture.
void hpglScaleReset();
// Element 18: drawable units onto 0..32760 on both axes; true when a picture begins and its
// file is open, false when only the drawable's size changed or the file cannot be opened.
bool hpglBeginPicture();
// The IP points from the picture's offset and size, then the lines "IN; IP" and "RO 90; IP",
// the 9 blanked when rotated90 is false.
void hpglFrame(HpglPlotter& p, bool rotated90);

// Lines, points and rectangles; each keeps the pen position.
void hpglLine(HpglPlotter& p);
void hpglPoint(HpglPlotter& p);
void hpglRectangle(HpglPlotter& p);
// A point list's first point: PU only when the pen is elsewhere.
void hpglMoveTo(HpglPlotter& p, float x, float y);
// Element 41's refusals: a rotated ellipse, a rotated, oval or chord arc goes back as a
// polygon (ElementFillReply 3).
void hpglShapeRefusals();

// The circle or ellipse of elements 4 and 5 and the arc, pie or chord of 13 and 34; they
// refuse rotated shapes they cannot draw (ElementReply 2).
void YYHpglCircle(int code, HpglPlotter& p);
void YYHpglArc(int code, HpglPlotter& p);
void hpglEllipseElement(int code, HpglPlotter& p);
void hpglArcElement(int code, HpglPlotter& p);

// The clip window as an IW in plotter units.
void hpglClip(const HpglPlotter& p);
// "LT" with the line type's entry of the driver's table (pattern number and length).
void hpglLineType(const std::array<std::string_view, 8>& table);
// "DI" with the text direction.
void hpglDirection();
// "PW" with the line width in millimetres, held to low .. 5.0.
void hpglLineWidth(const HpglPlotter& p, float low);
// "SR" with the character size in percent of the picture, for this width divisor and the
// width and height factors of the font state.
void hpglTextSize(float widthDivisor, const float (&widthFactor)[3], const float (&heightFactor)[3]);
// Where a label starts: the reference point moved onto the baseline and in from the cell edge.
void hpglTextStart(float& x, float& y);
// "LB", the text and the terminator, as one line whatever its length; the pen position is lost.
void hpglLabel(HpglPlotter& p, std::string_view text, char terminator);
// The element's text, its length held to 0 .. the text held, in the code page's bytes
// (windows1252Letters): the plotter and page description files keep one-byte characters.
std::string elementTextBytes();

// Number fields by a format descriptor, as the text drivers write them.
std::string integerField(int value, int width);
std::string integerField(int value, std::string_view format, int width);
std::string realField(double value, std::string_view format, int width);

#pragma once
// Canvas: a device context on a Surface (a window's or field's backing image, a memory bitmap,
// a printer page). It keeps the drawing state between calls (pen, brush, raster operation, clip
// rectangle, current position, font and text colours, a y-scaling transform) and draws without
// antialiasing, in the pixel rules the toolkit's back end counts on:
// - a 1-pixel line lights its first pixel and not its last (the caller lengthens a line by one
//   pixel to light both ends); so does a polyline at its last point;
// - rectangle, ellipse and chord take a bounding box whose right and bottom edges lie outside
//   the figure: with a pen the figure covers left..right-1, top..bottom-1; with the null pen its
//   fill covers left..right-2, top..bottom-2;
// - polygons fill by the alternate (even-odd) rule.
// Coordinates are pixels, x to the right and y down from the top-left corner. Colours are
// packed as red + 256 x green + 65536 x blue.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/widget.h"

namespace plat {

class Surface;

enum class LineCap { Flat, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct Pen {
    enum class Style { Solid, Null, Dashed };
    Style style = Style::Solid;
    int width = 1;                 // pixels; 0 counts as 1
    int colour = 0;
    std::vector<int> dashes{};     // Dashed: dash, gap, dash, gap ... in pixels
    LineCap cap = LineCap::Flat;   // only for widths of 2 and more
    LineJoin join = LineJoin::Miter;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    enum class Style { Solid, Null, Pattern };
    Style style = Style::Solid;
    int colour = 0xFFFFFF;
    std::array<int, 64> pattern{};  // Pattern: 8 x 8 colours, row by row from the top
    bool operator==(const Brush&) const = default;
};

// The pen and the brush that draw nothing.
inline Pen nullPen() {
    Pen p;
    p.style = Pen::Style::Null;
    return p;
}
inline Brush nullBrush() {
    Brush b;
    b.style = Brush::Style::Null;
    return b;
}

// Raster operations of pen, brush and area copies with what is already there.
enum class RasterOp { Copy, Or, And, Xor };

struct CanvasFont {
    std::string face = "Arial";
    int height = 12;       // pixels of the character (em) height
    int width = 0;         // average character width in pixels; 0: the face's own
    int weight = 400;      // 700 bold
    bool italic = false;
    bool underline = false;
    int escapement = 0;    // tenths of a degree, counter-clockwise
    bool operator==(const CanvasFont&) const = default;
};

struct TextMetrics {
    int height = 0, ascent = 0, descent = 0;
    int averageWidth = 0;  // of the letters A-Z and a-z
};

enum class TextAlign { Left, Center, Right };  // about the reference point, on the baseline

enum class StretchMode { Nearest, Smooth };

// The looks of controls the platform style draws into a rectangle (grid cells and headings).
enum class ControlFace { PushButton, CheckBox, Heading };
enum FaceState : int { FaceChecked = 1, FaceDisabled = 2, FaceSelected = 4, FaceLeftText = 8 };

class Canvas {
public:
    explicit Canvas(Surface& target);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;   // of the target, pixels
    int height() const;

    // The drawing state.
    virtual void setPen(const Pen& pen);
    virtual void setBrush(const Brush& brush);
    virtual void setBrushOrigin(Point origin);  // where the pattern's top-left pixel repeats from
    virtual void setRasterOp(RasterOp op);
    virtual void setClip(const Rect& r);        // one rectangle; drawing outside it is left out
    virtual void clearClip();
    // y' = cy + scale (y - cy): stretches everything drawn vertically about row cy; 1 ends it.
    virtual void setYScale(double scale, double cy);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    RasterOp rasterOp() const { return rop_; }
    Point position() const { return position_; }

    // Lines with the pen; lineTo and the polyline leave out their last pixel.
    virtual void moveTo(Point p);
    virtual void lineTo(Point p);
    virtual void polyline(const std::vector<Point>& points);
    // Arc of a circle from the current position: a line to the arc's start, the arc from start
    // degrees (counter-clockwise from 3 o'clock) over sweep degrees; the position ends on it.
    virtual void angleArc(Point centre, int radius, double start, double sweep);

    // Figures: outlined with the pen and filled with the brush.
    virtual void polygon(const std::vector<Point>& points);
    virtual void rectangle(const Rect& box);
    virtual void ellipse(const Rect& box);
    // The part of the box's ellipse cut off by the chord from the radial through `from` to the
    // radial through `to` (counter-clockwise).
    virtual void chord(const Rect& box, Point from, Point to);
    // A circular sector: the centre and the arc of angleArc, closed.
    virtual void sector(Point centre, int radius, double start, double sweep);

    // Pixels and areas, inside the clip rectangle; neither the raster operation nor the
    // transform applies (copies take their own raster operation).
    virtual void setPixel(Point p, int colour);
    virtual int pixel(Point p) const;  // -1 outside or unreadable
    virtual void fill(const Rect& r, int colour);
    // Copies a part of a surface (or of this one: overlapping areas move correctly) to a point
    // of this one, combined by the raster operation.
    virtual void blit(const Surface& source, const Rect& from, Point to, RasterOp op = RasterOp::Copy);
    virtual void stretchBlit(const Surface& source, const Rect& from, const Rect& to, StretchMode mode,
                             RasterOp op = RasterOp::Copy);
    // Moves the whole content by (dx, dy); the uncovered strips get the colour.
    virtual void scroll(int dx, int dy, int colour);

    // Text in the current font, its reference point on the baseline.
    virtual void setFont(const CanvasFont& font);
    virtual void setTextColour(int colour);
    virtual void setBackColour(int colour);
    virtual void setOpaqueText(bool opaque);  // the text's cell is painted in the back colour
    virtual void text(Point at, std::string_view text, TextAlign align);
    virtual TextMetrics textMetrics() const;
    virtual int textWidth(std::string_view text) const;

    // A control's look in the platform style, with its text in the current font; FaceSelected
    // paints the highlight colour under a check box.
    virtual void controlFace(const Rect& r, ControlFace face, std::string_view text, int state);

protected:
    friend class CanvasPainter;
    Canvas();  // without a target: for the recording canvas

    Surface* target_ = nullptr;
    int ownWidth_ = 0, ownHeight_ = 0;  // the recording canvas's size
    Pen pen_{};
    Brush brush_{};
    Point brushOrigin_{};
    RasterOp rop_ = RasterOp::Copy;
    bool clipped_ = false;
    Rect clip_{};
    double yScale_ = 1.0, yScaleAbout_ = 0.0;
    Point position_{};
    CanvasFont font_{};
    int textColour_ = 0, backColour_ = 0xFFFFFF;
    bool opaqueText_ = false;
    struct Cache;  // the window system's pen, brush and font, made when the state changes
    std::unique_ptr<Cache> cache_;
};

// A canvas that draws nothing and logs every call in a line of text, for tests that need the
// calls and not the pixels ("lineTo 10,20"). Queries answer from a fixed 8 x 16 pixel cell.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width, int height);
    std::vector<std::string> calls;

    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setBrushOrigin(Point origin) override;
    void setRasterOp(RasterOp op) override;
    void setClip(const Rect& r) override;
    void clearClip() override;
    void setYScale(double scale, double cy) override;
    void moveTo(Point p) override;
    void lineTo(Point p) override;
    void polyline(const std::vector<Point>& points) override;
    void angleArc(Point centre, int radius, double start, double sweep) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(const Rect& box) override;
    void ellipse(const Rect& box) override;
    void chord(const Rect& box, Point from, Point to) override;
    void sector(Point centre, int radius, double start, double sweep) override;
    void setPixel(Point p, int colour) override;
    int pixel(Point p) const override;
    void fill(const Rect& r, int colour) override;
    void blit(const Surface& source, const Rect& from, Point to, RasterOp op) override;
    void stretchBlit(const Surface& source, const Rect& from, const Rect& to, StretchMode mode, RasterOp op) override;
    void scroll(int dx, int dy, int colour) override;
    void setFont(const CanvasFont& font) override;
    void setTextColour(int colour) override;
    void setBackColour(int colour) override;
    void setOpaqueText(bool opaque) override;
    void text(Point at, std::string_view text, TextAlign align) override;
    TextMetrics textMetrics() const override;
    int textWidth(std::string_view text) const override;
    void controlFace(const Rect& r, ControlFace face, std::string_view text, int state) override;

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace plat

/*
 * Draws lines, shapes, pictures, text and control faces through QPainter, either into a surface's
 * image or onto a print page. The setters only record state, turning pen and brush into Qt objects
 * at once and leaving the font to its first use. A drawing call then opens a short-lived
 * CanvasPainter, which picks the painter, may apply the recorded state, and undoes it on a page
 * when the call ends. Solid one-pixel lines on images bypass Qt's line drawing and are plotted
 * point by point. lineTo() and angleArc() start at the current position and move it on, so their
 * order matters.
 */
#include "platform/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include "platform/drawing/fonts.h"
#include "platform/qt/aliasedtext.h"
#include "platform/qt/qtsurface.h"

namespace plat {

namespace {

// Two averages divide this string's advance by 52, its number of letters: the string and both
// divisors must change together.
const QString kAverageSample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// Fonts are measured on the device that will be painted: the page painter's own device while there
// is one, else the surface's image.
QPaintDevice* deviceOf(Surface& s) {
    Surface::Private& d = s.priv();
    return d.pagePainter ? d.pagePainter->device() : static_cast<QPaintDevice*>(&d.image());
}

QPainter::CompositionMode compositionOf(RasterOp op) {
    switch (op) {
        case RasterOp::Or: return QPainter::RasterOp_SourceOrDestination;
        case RasterOp::And: return QPainter::RasterOp_SourceAndDestination;
        case RasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
        // Copy leaves the switch for the plain Source mode, which replaces the destination.
        case RasterOp::Copy: break;
    }
    return QPainter::CompositionMode_Source;
}

QPen qtPen(const Pen& pen) {
    if (pen.style == Pen::Style::Null) return QPen(Qt::NoPen);
    // Qt takes a width of 0 as a cosmetic pen that ignores the transform, so widths below 1 become
    // 1.
    const int w = std::max(1, pen.width);
    QPen q(qtColour(pen.colour));
    q.setWidth(w);
    // A 1-pixel line leaves out its last pixel, whatever the cap asked.
    q.setCapStyle(w == 1 ? Qt::FlatCap : pen.cap == LineCap::Round ? Qt::RoundCap
                                       : pen.cap == LineCap::Square ? Qt::SquareCap : Qt::FlatCap);
    q.setJoinStyle(pen.join == LineJoin::Round ? Qt::RoundJoin : pen.join == LineJoin::Bevel ? Qt::BevelJoin
                                                                                           : Qt::MiterJoin);
    if (pen.style == Pen::Style::Dashed && !pen.dashes.empty()) {
        // Qt counts dashes in pen widths, the toolkit in pixels.
        QList<qreal> pattern;
        // With a pen 3 wide, a dash of 6 pixels becomes 2.0. A dash of 0 becomes 0.01, so that no
        // entry is zero.
        for (int d : pen.dashes) pattern.append(std::max(0.01, static_cast<qreal>(d) / w));
        // Qt wants an even count of dash and gap entries. An odd pattern is repeated once: 3, 1, 2
        // becomes 3, 1, 2, 3, 1, 2, with dashes and gaps trading places the second time round.
        if (pattern.size() % 2) pattern.append(pattern);
        q.setDashPattern(pattern);
    }
    return q;
}

QBrush qtBrush(const Brush& b) {
    switch (b.style) {
        case Brush::Style::Null: return QBrush(Qt::NoBrush);
        case Brush::Style::Pattern: {
            QImage tile(8, 8, QImage::Format_RGB32);
            // The pattern holds its 64 colours row by row: x = 3, y = 2 reads entry 19.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, qtColour(b.pattern[static_cast<std::size_t>(8 * y + x)]));
            return QBrush(tile);
        }
        case Brush::Style::Solid: break;
    }
    return QBrush(qtColour(b.colour));
}

QFont qtCanvasFont(const CanvasFont& f, QPaintDevice* device) {
    QFont q(QString::fromStdString(mappedFace(f.face)));
    // The height is in pixels, not points, and Qt refuses a pixel size of 0 or less.
    q.setPixelSize(std::max(1, f.height));
    // A weight of 0 or less means none was asked and gives the normal 400; others are held to Qt's
    // range of 1 to 1000.
    q.setWeight(static_cast<QFont::Weight>(f.weight <= 0 ? 400 : std::clamp(f.weight, 1, 1000)));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStyleStrategy(QFont::NoAntialias);
    if (f.width > 0) {
        // A character width becomes a horizontal stretch of the face's own average width.
        const qreal natural = QFontMetricsF(q, device).horizontalAdvance(kAverageSample) / 52.0;
        if (natural > 0) q.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * f.width / natural)), 1, 4000));
    }
    return q;
}

// Angles run counterclockwise from three o'clock. The sine is subtracted because y grows
// downwards: centre (50, 50), radius 10 and 90 degrees give (50, 40).
QPointF arcPoint(Point c, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

// The outline is traced along the box's first and last pixels, hence one less each way: a box 10
// wide at x = 0 runs from 0 to 9.
QRectF figureBox(const Rect& box) { return QRectF(box.x, box.y, box.width - 1, box.height - 1); }

}  // namespace

struct Canvas::Cache {
    // Pen and brush here stand until setPen() and setBrush() run; the constructor that takes a
    // surface calls both at once.
    QPen pen{Qt::black};
    QBrush brush{Qt::white};
    std::optional<QFont> font;  // made at its first use after a change: it is measured on the device
    QPolygon points;            // of the last polyline or polygon, its room kept for the next
    QPolygon pixels;            // of the last thin line, its room kept for the next

    // The result refers to the shared buffer and holds only until the next call. Resizing keeps
    // the room already allocated.
    const QPolygon& polygonOf(const std::vector<Point>& from) {
        points.resize(static_cast<qsizetype>(from.size()));
        for (std::size_t i = 0; i < from.size(); ++i) points[static_cast<qsizetype>(i)] = QPoint(from[i].x, from[i].y);
        return points;
    }
};

// One call's painter: its own on an image, the print job's (state saved around the call) on a page.
class CanvasPainter {
public:
    // Without withState the raster op, clip, vertical scale, pen and brush are left for the caller
    // to set. Pictures, fills, text and control faces use that form, since they bring their own
    // colours or modes.
    CanvasPainter(const Canvas& c, Surface& s, bool withState) {
        Surface::Private& d = s.priv();
        if (d.pagePainter) {
            p_ = d.pagePainter;
            // The job's painter outlives this object, so whatever a call changes on it must be
            // undone by the destructor's restore().
            p_->save();
        } else {
            own_.emplace(&d.image());
            p_ = &*own_;
        }
        p_->setRenderHint(QPainter::Antialiasing, false);
        p_->setRenderHint(QPainter::TextAntialiasing, false);
        if (!withState) return;
        if (!d.pagePainter) p_->setCompositionMode(compositionOf(c.rop_));
        // Set before the vertical scale: Qt reads a clip in the coordinates in force at that
        // moment, so the clip itself is not scaled.
        if (c.clipped_) clipTo(QRect(c.clip_.x, c.clip_.y, c.clip_.width, c.clip_.height));
        // Maps y to scale * y + (1 - scale) * about, which leaves the line y = about in place: at
        // scale 0.5 about 100, 100 stays and 80 becomes 90. The final true combines this with the
        // painter's existing transform instead of replacing it.
        if (c.yScale_ != 1.0) p_->setWorldTransform(QTransform(1, 0, 0, c.yScale_, 0, (1 - c.yScale_) * c.yScaleAbout_), true);
        p_->setPen(c.cache_->pen);
        p_->setBrush(c.cache_->brush);
        p_->setBrushOrigin(c.brushOrigin_.x, c.brushOrigin_.y);
    }
    ~CanvasPainter() {
        // An empty own_ means the painter was borrowed and saved. An owned one simply ends with
        // this object.
        if (!own_) p_->restore();
    }
    // A clip within what the painter clips already (a picture on a page stays inside itself).
    void clipTo(const QRect& r) { p_->setClipRect(r, p_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip); }
    // The canvas's font, made for the device at its first use after a change.
    static const QFont& font(const Canvas& c, QPaintDevice* device) {
        // Const methods such as textWidth() can fill the cache too, as it is reached through a
        // pointer. Only setFont() empties it again.
        if (!c.cache_->font) c.cache_->font = qtCanvasFont(c.font_, device);
        return *c.cache_->font;
    }

    QPainter& operator*() { return *p_; }
    QPainter* operator->() { return p_; }

private:
    std::optional<QPainter> own_;
    // Points into own_ or at the page's painter, and is never deleted here.
    QPainter* p_ = nullptr;
};

Canvas::Canvas(Surface& target) : target_(&target), cache_(std::make_unique<Cache>()) {
    // Setting the members to themselves builds their Qt counterparts in the cache.
    setPen(pen_);
    setBrush(brush_);
}
Canvas::Canvas() : cache_(std::make_unique<Cache>()) {}
// Defined here because the unique_ptr can only destroy Cache where that type is complete.
Canvas::~Canvas() = default;

// A canvas without a surface answers with a size of its own.
int Canvas::width() const { return target_ ? target_->width() : ownWidth_; }
int Canvas::height() const { return target_ ? target_->height() : ownHeight_; }

void Canvas::setPen(const Pen& pen) {
    // Both forms are kept: the drawing methods test the toolkit's pen for style and width, while
    // the painter is given Qt's.
    pen_ = pen;
    cache_->pen = qtPen(pen);
}
void Canvas::setBrush(const Brush& brush) {
    brush_ = brush;
    cache_->brush = qtBrush(brush);
}
void Canvas::setBrushOrigin(Point origin) { brushOrigin_ = origin; }
void Canvas::setRasterOp(RasterOp op) { rop_ = op; }
// Replaces the former clip; two calls do not intersect.
void Canvas::setClip(const Rect& r) {
    clipped_ = true;
    clip_ = r;
}
void Canvas::clearClip() { clipped_ = false; }
// Acts on lines, figures and text. fill(), setPixel(), blit(), stretchBlit() and controlFace()
// work in unscaled coordinates.
void Canvas::setYScale(double scale, double cy) {
    yScale_ = scale;
    yScaleAbout_ = cy;
}

void Canvas::moveTo(Point p) { position_ = p; }

namespace {
// The pixels of a thin line from a up to b, b left out, stepping as the window system's line
// drawing does. Qt's own thin lines leave out the first pixel instead of the last in some
// directions.
void addLinePixels(QPolygon& out, Point a, Point b) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    // Bresenham's method, with dy kept negative so that one error term serves both axes. From (0,
    // 0) to (3, 1) it starts at 2 and yields (0, 0), (1, 0) and (2, 1). When a equals b nothing is
    // added.
    int err = dx + dy, x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        out.append(QPoint(x, y));
        // Taken once, before either step alters err, so that both tests see the same error and a
        // diagonal step can move x and y together.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}
// Widths of 0 and below count as thin too, in step with qtPen(), which raises them to 1.
bool thinSolid(const Pen& p) { return p.style == Pen::Style::Solid && p.width <= 1; }
}  // namespace

// The end pixel stays unlit, so a following lineTo() begins on it without painting it twice, which
// under Xor would cancel it.
void Canvas::lineTo(Point p) {
    if (pen_.style != Pen::Style::Null) {
        CanvasPainter q(*this, *target_, true);
        if (thinSolid(pen_) && !target_->isPage()) {
            cache_->pixels.clear();
            addLinePixels(cache_->pixels, position_, p);
            q->drawPoints(cache_->pixels);
        } else {
            q->drawLine(QPoint(position_.x, position_.y), QPoint(p.x, p.y));
        }
    }
    // Moves even under a null pen, when nothing is drawn.
    position_ = p;
}

// Neither reads nor moves the current position.
void Canvas::polyline(const std::vector<Point>& points) {
    if (points.size() < 2 || pen_.style == Pen::Style::Null) return;
    CanvasPainter q(*this, *target_, true);
    if (thinSolid(pen_) && !target_->isPage()) {
        cache_->pixels.clear();
        // Each segment omits its end, which the next one lights as its start, so joints are
        // plotted once.
        for (std::size_t k = 1; k < points.size(); ++k) addLinePixels(cache_->pixels, points[k - 1], points[k]);
        q->drawPoints(cache_->pixels);
        return;
    }
    q->drawPolyline(cache_->polygonOf(points));
}

// Draws a line from the current position to the arc's start, then the arc, in degrees with
// positive sweeps counterclockwise. Centre (100, 100), radius 50, start 0 and sweep 90 go to (150,
// 100), then curve up to (100, 50), which becomes the position.
void Canvas::angleArc(Point centre, int radius, double start, double sweep) {
    const QPointF from = arcPoint(centre, radius, start), to = arcPoint(centre, radius, start + sweep);
    if (pen_.style != Pen::Style::Null) {
        CanvasPainter q(*this, *target_, true);
        // drawPath() would otherwise fill the area between the line and the arc.
        q->setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(position_.x, position_.y));
        path.lineTo(from);
        path.arcTo(QRectF(centre.x - radius, centre.y - radius, 2.0 * radius, 2.0 * radius), start, sweep);
        if (thinSolid(pen_) && !target_->isPage()) {
            // Pixel by pixel along the flattened curve, both ends lit: Qt's own thin curve left
            // out the arc's first pixel at some angles (0 degrees among them).
            const QTransform stretch = q->worldTransform();
            // The transform goes into the flattened points instead, so each plotted point is one
            // device pixel; scaling the points afterwards would leave gaps or doubled rows. The
            // clip set earlier stays where it is.
            q->setWorldTransform(QTransform());
            cache_->pixels.clear();
            for (const QPolygonF& run : path.toSubpathPolygons(stretch)) {
                if (run.isEmpty()) continue;
                auto pixel = [](QPointF p) {
                    return Point{static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
                };
                Point last = pixel(run.first());
                // The first round runs from the first point to itself and adds nothing. The end
                // that every step leaves out is appended after the loop.
                for (const QPointF& p : run) addLinePixels(cache_->pixels, last, pixel(p)), last = pixel(p);
                cache_->pixels.append(QPoint(last.x, last.y));
            }
            q->drawPoints(cache_->pixels);
        } else {
            q->drawPath(path);
        }
    }
    // Runs under a null pen too, so that a later lineTo() starts at the arc's end.
    position_ = {static_cast<int>(std::lround(to.x())), static_cast<int>(std::lround(to.y()))};
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    CanvasPainter q(*this, *target_, true);
    // Qt closes the figure from the last point to the first. With odd-even filling, areas enclosed
    // twice stay empty.
    q->drawPolygon(cache_->polygonOf(points), Qt::OddEvenFill);
}

void Canvas::rectangle(const Rect& box) {
    // figureBox() takes one off each extent, so a side of 1 would leave nothing to outline.
    if (box.width < 2 || box.height < 2) return;
    CanvasPainter q(*this, *target_, true);
    q->drawRect(figureBox(box));
}

void Canvas::ellipse(const Rect& box) {
    if (box.width < 2 || box.height < 2) return;
    CanvasPainter q(*this, *target_, true);
    q->drawEllipse(figureBox(box));
}

// The two points give directions from the centre and need not lie on the ellipse. The part kept
// runs counterclockwise from the first direction to the second.
void Canvas::chord(const Rect& box, Point from, Point to) {
    if (box.width < 2 || box.height < 2) return;
    const QRectF r = figureBox(box);
    const QPointF c = r.center();
    const double a1 = std::atan2(c.y() - from.y, from.x - c.x()) * 180.0 / std::numbers::pi;
    const double a2 = std::atan2(c.y() - to.y, to.x - c.x()) * 180.0 / std::numbers::pi;
    // The angles lie between -180 and 180, so adding 720 keeps the dividend positive: from 170 to
    // -170 gives 380, hence a span of 20.
    double span = std::fmod(a2 - a1 + 720.0, 360.0);
    if (span == 0.0) span = 360.0;  // one radial twice: the whole ellipse
    CanvasPainter q(*this, *target_, true);
    // Equal points would give a line of no length, and the division by hypot() below would fail.
    if (span < 360.0 && (from.x != to.x || from.y != to.y)) {
        // The ellipse as ellipse() draws it, kept on the arc's side of the line between the two
        // points and on that line (the clip reaches half a pixel past the pixel centres on it):
        // the system's own chord fell a pixel short of the ellipse where its arc begins.
        const double mid = (a1 + span / 2) * std::numbers::pi / 180.0;
        // The middle of the arc, used only to tell on which side of the line the arc lies.
        const QPointF onArc(c.x() + r.width() / 2 * std::cos(mid), c.y() - r.height() / 2 * std::sin(mid));
        const QPointF p1(from.x + 0.5, from.y + 0.5), p2(to.x + 0.5, to.y + 0.5);
        QPointF along = p2 - p1;
        along /= std::hypot(along.x(), along.y());
        QPointF toArc(-along.y(), along.x());
        // toArc is perpendicular to the line; a negative product means it points away from the arc
        // and has to be turned round.
        if (QPointF::dotProduct(toArc, onArc + QPointF(0.5, 0.5) - p1) < 0) toArc = -toArc;
        constexpr double far = 1.0e5;
        const QPointF a = p1 - 0.5 * toArc - far * along, b = p2 - 0.5 * toArc + far * along;
        QPainterPath side;
        // Qt has no half-plane clip, so a quadrilateral reaching 100000 pixels along the line and
        // to the arc's side stands in for one.
        side.addPolygon(QPolygonF{a, b, b + far * toArc, a + far * toArc});
        q->setClipPath(side, q->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    // Pen and brush follow the ellipse alone, so the straight side is merely where the clip ends
    // and gets no pen line.
    q->drawEllipse(r);
}

// The path goes from the centre to the arc's start, along the arc and back, so the pen draws both
// radii too. The current position is not used.
void Canvas::sector(Point centre, int radius, double start, double sweep) {
    QPainterPath path(QPointF(centre.x, centre.y));
    path.arcTo(QRectF(centre.x - radius, centre.y - radius, 2.0 * radius, 2.0 * radius), start, sweep);
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    CanvasPainter q(*this, *target_, true);
    q->drawPath(path);
}

void Canvas::setPixel(Point p, int colour) {
    // Tested by hand because an image is written below without a painter, which would have applied
    // the clip. The right and bottom edges are exclusive.
    if (clipped_ && (p.x < clip_.x || p.x >= clip_.right() || p.y < clip_.y || p.y >= clip_.bottom())) return;
    if (target_->isPage()) {
        CanvasPainter q(*this, *target_, false);
        q->fillRect(QRect(p.x, p.y, 1, 1), qtColour(colour));
        return;
    }
    QImage& img = qtImage(*target_);
    // QImage::setPixel() does not accept coordinates outside the image.
    if (p.x < 0 || p.y < 0 || p.x >= img.width() || p.y >= img.height()) return;
    img.setPixel(p.x, p.y, qtColour(colour).rgb());
}

int Canvas::pixel(Point p) const { return target_->pixel(p.x, p.y); }

// Heeds the clip, but neither the raster op nor the vertical scale.
void Canvas::fill(const Rect& r, int colour) {
    CanvasPainter q(*this, *target_, false);
    if (clipped_) q.clipTo(QRect(clip_.x, clip_.y, clip_.width, clip_.height));
    q->fillRect(QRect(r.x, r.y, r.width, r.height), qtColour(colour));
}

void Canvas::blit(const Surface& source, const Rect& from, Point to, RasterOp op) {
    if (source.isPage()) return;
    const QImage& image = qtImage(source);
    const QRect area(from.x, from.y, from.width, from.height);
    // Copied first where the area moves within one image (so that it comes out whole), reaches
    // past the image (whose copy is black there) or goes to a page; otherwise drawn from where
    // it lies.
    const bool copied = &source == target_ || !image.rect().contains(area) || target_->isPage();
    const QImage part = copied ? image.copy(area) : QImage();
    CanvasPainter q(*this, *target_, false);
    if (clipped_) q.clipTo(QRect(clip_.x, clip_.y, clip_.width, clip_.height));
    // The op comes from the argument, not from setRasterOp(), and a page ignores it.
    if (!target_->isPage()) q->setCompositionMode(compositionOf(op));
    if (copied)
        q->drawImage(to.x, to.y, part);
    else
        q->drawImage(QPoint(to.x, to.y), image, area);
}

void Canvas::stretchBlit(const Surface& source, const Rect& from, const Rect& to, StretchMode mode, RasterOp op) {
    if (source.isPage() || from.width <= 0 || from.height <= 0 || to.width == 0 || to.height == 0) return;
    // Always a copy, so source and target may be the same surface and overlap.
    QImage part = qtImage(source).copy(from.x, from.y, from.width, from.height);
    // A negative extent mirrors the picture along that axis.
    QRect dest(to.x, to.y, to.width, to.height);
    if (to.width < 0 || to.height < 0) {
        part = part.mirrored(to.width < 0, to.height < 0);
        // A mirrored extent counts back from its starting pixel, which is included: x = 100 with
        // width -10 covers 91 to 100. For a positive extent min() just picks the start.
        dest = QRect(QPoint(std::min(to.x, to.x + to.width + 1), std::min(to.y, to.y + to.height + 1)),
                     QSize(std::abs(to.width), std::abs(to.height)));
    }
    CanvasPainter q(*this, *target_, false);
    if (clipped_) q.clipTo(QRect(clip_.x, clip_.y, clip_.width, clip_.height));
    if (!target_->isPage()) q->setCompositionMode(compositionOf(op));
    q->setRenderHint(QPainter::SmoothPixmapTransform, mode == StretchMode::Smooth);
    q->drawImage(dest, part);
}

// Moves the whole image, whatever the clip, since it uses a plain QPainter. With dy = -16 the
// picture rises 16 rows and the bottom 16 show the colour.
void Canvas::scroll(int dx, int dy, int colour) {
    if (target_->isPage()) return;
    QImage& img = qtImage(*target_);
    const QImage old = img.copy();
    img.fill(qtColour(colour));
    QPainter p(&img);
    p.drawImage(dx, dy, old);
}

void Canvas::setFont(const CanvasFont& font) {
    // Setting the same font again keeps the cached one and spares measuring it anew.
    if (font == font_) return;
    font_ = font;
    cache_->font.reset();
}

void Canvas::setTextColour(int colour) { textColour_ = colour; }
void Canvas::setBackColour(int colour) { backColour_ = colour; }
void Canvas::setOpaqueText(bool opaque) { opaqueText_ = opaque; }

void Canvas::text(Point at, std::string_view s, TextAlign align) {
    if (s.empty()) return;
    const QString t = QString::fromStdString(unicodeText(font_.face, s));
    const QFont& f = CanvasPainter::font(*this, deviceOf(*target_));
    const QFontMetrics m(f, deviceOf(*target_));
    const AliasedLine line(f, deviceOf(*target_), t);
    const int w = line.width();
    // Offset of the text's left edge from the anchor: a width of 41 gives -20 when centred and -41
    // when set to the right.
    const int left = align == TextAlign::Left ? 0 : align == TextAlign::Center ? -w / 2 : -w;
    CanvasPainter q(*this, *target_, false);
    if (clipped_) q.clipTo(QRect(clip_.x, clip_.y, clip_.width, clip_.height));
    // Applied before the move to the anchor, so the anchor's own y is scaled as well.
    if (yScale_ != 1.0) q->setWorldTransform(QTransform(1, 0, 0, yScale_, 0, (1 - yScale_) * yScaleAbout_), true);
    q->translate(at.x, at.y);
    // The escapement is in tenths of a degree counterclockwise, while Qt turns clockwise: 900
    // becomes -90 and the text climbs. Rotating after translate() turns it about the anchor.
    if (font_.escapement != 0) q->rotate(-font_.escapement / 10.0);
    // Painted in the turned coordinates, so the background follows the text's slope. It reaches
    // one ascent above the anchor, which thus lies on the baseline.
    if (opaqueText_) q->fillRect(QRect(left, -m.ascent(), w, m.height()), qtColour(backColour_));
    q->setFont(f);
    q->setPen(qtColour(textColour_));
    line.draw(*q, left);
}

TextMetrics Canvas::textMetrics() const {
    QPaintDevice* device = deviceOf(*target_);
    const QFontMetrics m(CanvasPainter::font(*this, device), device);
    // Adding 26, half of 52, rounds the average to the nearest pixel: an advance of 390 gives 8,
    // not 7.
    return {m.height(), m.ascent(), m.descent(), (m.horizontalAdvance(kAverageSample) + 26) / 52};
}

int Canvas::textWidth(std::string_view s) const {
    QPaintDevice* device = deviceOf(*target_);
    // The bytes are converted by face just as text() does it, so the width is taken of the same
    // characters.
    return aliasedTextWidth(CanvasPainter::font(*this, device), device, QString::fromStdString(unicodeText(font_.face, s)));
}

void Canvas::controlFace(const Rect& r, ControlFace face, std::string_view text, int state) {
    if (!target_ || r.width <= 0 || r.height <= 0) return;
    QStyle* style = QApplication::style();
    CanvasPainter q(*this, *target_, false);
    if (clipped_) q.clipTo(QRect(clip_.x, clip_.y, clip_.width, clip_.height));
    // Has to come before the options below are filled, as they take their font metrics from the
    // painter.
    q->setFont(CanvasPainter::font(*this, deviceOf(*target_)));
    const QRect box(r.x, r.y, r.width, r.height);
    const QString t = QString::fromStdString(unicodeText(font_.face, text));
    QPalette palette = QApplication::palette();
    QStyle::State s = (state & FaceDisabled) ? QStyle::State_None : QStyle::State_Enabled;
    switch (face) {
        case ControlFace::PushButton: case ControlFace::CheckBox: {
            QStyleOptionButton o;
            o.rect = box;
            o.text = t;
            o.palette = palette;
            o.fontMetrics = q->fontMetrics();
            if (face == ControlFace::PushButton) {
                o.state = s | QStyle::State_Raised;
                style->drawControl(QStyle::CE_PushButton, &o, &*q);
                break;
            }
            // The style's check box draws an indicator and a label but no ground, so the box is
            // filled first.
            q->fillRect(box, palette.color((state & FaceSelected) ? QPalette::Highlight : QPalette::Button));
            o.state = s | ((state & FaceChecked) ? QStyle::State_On : QStyle::State_Off);
            // Changes only the option's copy of the palette, to make the label readable on the
            // highlight.
            if (state & FaceSelected) o.palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
            style->drawControl(QStyle::CE_CheckBox, &o, &*q);
            break;
        }
        case ControlFace::Heading: {
            QStyleOptionHeader o;
            o.rect = box;
            o.text = t;
            o.palette = palette;
            o.fontMetrics = q->fontMetrics();
            o.state = s | QStyle::State_Raised | QStyle::State_Horizontal;
            o.textAlignment = (state & FaceLeftText) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            o.position = QStyleOptionHeader::Middle;
            // The style's whole heading would clip to the box alone, drawing over what lies
            // outside the canvas's clip: its section and label are drawn within both.
            q.clipTo(box);
            style->drawControl(QStyle::CE_HeaderSection, &o, &*q);
            // The label is set as every other text of the canvas: the style's own routine, without
            // smoothing, lets the space between two hinted glyphs shrink to a pixel.
            const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &o);
            // An empty heading ends here with its section already drawn.
            if (!label.isValid() || t.isEmpty()) break;
            const AliasedLine line(q->font(), deviceOf(*target_), t);
            const QFontMetrics m(q->font(), deviceOf(*target_));
            // A label 80 wide holding 50 of text starts 15 in. Text wider than the label gives a
            // negative offset and sticks out on both sides, cut off at the box.
            const int left = label.left() + ((state & FaceLeftText) ? 0 : (label.width() - line.width()) / 2);
            // Centres the line's height and goes down to its baseline: top 2, height 20, font
            // height 14 and ascent 11 give 2 + 3 + 11 = 16. Only y is moved, as draw() is handed
            // the left edge.
            q->translate(0, label.top() + (label.height() - m.height()) / 2 + m.ascent());
            q->setPen(palette.color(QPalette::ButtonText));
            line.draw(*q, left);
            break;
        }
    }
}

}  // namespace plat

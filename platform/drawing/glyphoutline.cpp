/*
 * Turns one character into polygons by having Qt add it to a painter path at 256 pixels,
 * flattening the path's curves and dividing by 256. Qt's y runs downwards from the baseline, so y
 * is negated on the way out.
 */
#include "platform/drawing/glyphoutline.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/drawing/fonts.h"

namespace plat {

GlyphOutline glyphOutline(std::string_view face, int weight, bool italic, int code) {
    // Outlines are taken at a large size and scaled down, so curves keep their shape.
    constexpr double em = 256.0;
    QFont font(QString::fromStdString(mappedFace(face)));
    font.setPixelSize(static_cast<int>(em));
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    // Only the low byte counts: 0x141 gives the same A as 0x41.
    const QString text(QChar(static_cast<char16_t>(code & 0xFF)));
    QPainterPath path;
    path.addText(0, 0, font, text);

    GlyphOutline out;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        std::vector<std::array<double, 2>> contour;
        for (const QPointF& p : polygon) contour.push_back({p.x() / em, -p.y() / em});
        // A closed subpath repeats its first point.
        if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
        // Fewer than three points enclose no area; a space yields no contours but keeps its
        // advance.
        if (contour.size() >= 3) out.contours.push_back(std::move(contour));
    }
    out.advance = QFontMetricsF(font).horizontalAdvance(text) / em;
    const QRectF ink = path.boundingRect();
    out.inkLeft = ink.left() / em;
    out.inkTop = -ink.top() / em;
    out.inkWidth = ink.width() / em;
    out.inkHeight = ink.height() / em;
    return out;
}

}  // namespace plat

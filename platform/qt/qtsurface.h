#pragma once
// Platform-internal: the image behind a surface, or the painter of a printer page.
#include <QColor>
#include <QImage>

#include "platform/drawing/surface.h"

class QPainter;

namespace plat {

struct Surface::Private {
    // The pixels, made when first drawn on or read.
    QImage& image() {
        if (!blank.isEmpty()) makeImage();
        return pixels;
    }
    void makeImage();
    QImage pixels;
    // While not empty, the surface's size: every pixel is still the fill colour and no image is
    // made (a window's client that nothing draws on, such as an editor's, holds no picture).
    QSize blank;
    QPainter* pagePainter = nullptr;  // a printer page: the print job's painter, open all along
    int pageWidth = 0, pageHeight = 0;
    int fillColour = 0xFFFFFF;
};

inline QImage& qtImage(Surface& s) { return s.priv().image(); }
inline const QImage& qtImage(const Surface& s) { return s.priv().image(); }
inline QColor qtColour(int packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }
inline int packedColour(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }
// Paints the part r of a surface at the same place of the painter's device.
void drawSurface(QPainter& p, const QRect& r, const Surface& s);

}  // namespace plat

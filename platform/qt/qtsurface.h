#pragma once
// Platform-internal: the image behind a surface, or the painter of a printer page.
#include <QColor>
#include <QImage>
#include <QTransform>

#include "platform/drawing/surface.h"

class QPainter;

namespace plat {

struct Surface::Private {
    QImage image;
    QPainter* pagePainter = nullptr;  // a printer page: the print job's painter, open all along
    int pageWidth = 0, pageHeight = 0;
    // A picture on a page: its own pixels taken to their place on the page, drawn inside it.
    bool onPage = false;
    QTransform toPage;
    int fillColour = 0xFFFFFF;
};

inline QImage& qtImage(Surface& s) { return s.priv().image; }
inline const QImage& qtImage(const Surface& s) { return s.priv().image; }
inline QColor qtColour(int packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }
inline int packedColour(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }

}  // namespace plat

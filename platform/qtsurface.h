/*
 * Opens the QImage a surface owns to the platform's Qt code, and converts colours to and from
 * their packed form.
 */
#pragma once
// Platform-internal: the image behind a surface.
#include <QColor>
#include <QImage>

#include "platform/surface.h"

namespace plat {

struct Surface::Private {
    QImage image;
};

inline QImage& qtImage(Surface& s) { return s.priv().image; }
inline const QImage& qtImage(const Surface& s) { return s.priv().image; }
inline QColor qtColour(int packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }
// Alpha is dropped; red 1, green 2, blue 3 pack to 1 + 512 + 196608 = 197121.
inline int packedColour(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }

}  // namespace plat

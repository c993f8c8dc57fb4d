/*
 * Turns paletted resource images into Qt images, and builds icons and cursors on that conversion
 * by way of pixmaps.
 */
#include "platform/qt/qtimages.h"

#include <QPixmap>

namespace plat {

QImage qtImage(const res::Image& image) {
    QImage out(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    table.reserve(image.paletteSize);
    for (int i = 0; i < image.paletteSize; ++i) table.push_back(image.palette[i]);  // 0xAARRGGBB is a QRgb
    out.setColorTable(table);
    // Copied row by row because QImage pads scan lines to four bytes: at width 5, source row 2
    // starts at byte 10, Qt's at 16.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels + static_cast<std::size_t>(y) * image.width, image.width, out.scanLine(y));
    return out;
}

QIcon qtIcon(const res::Icon& icon) {
    QIcon out;
    for (const res::Image& im : icon.sizes()) out.addPixmap(QPixmap::fromImage(qtImage(im)));
    return out;
}

QCursor qtCursor(const res::Image& image) {
    return QCursor(QPixmap::fromImage(qtImage(image)), image.hotspotX, image.hotspotY);
}

}  // namespace plat

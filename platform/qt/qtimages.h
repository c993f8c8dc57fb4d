#pragma once
// Platform-internal: compiled resource images as Qt images, icons and cursors.
#include <QCursor>
#include <QIcon>
#include <QImage>

#include "resources/resourcedata.h"

namespace plat {
QImage qtImage(const res::Image& image);
QIcon qtIcon(const res::Icon& icon);
QCursor qtCursor(const res::Image& image);
}  // namespace plat

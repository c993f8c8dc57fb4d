#pragma once
// What a widget shows, as an image (tests sample its pixels).
#include <memory>

#include "platform/drawing/surface.h"
#include "platform/windows/widget.h"

namespace plat {
std::unique_ptr<Surface> widgetImage(const Widget& w);
}  // namespace plat

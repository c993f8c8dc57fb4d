#pragma once
// Where the toolkit puts the top-left corner of the system dialogs it places itself (colour,
// font, folder and printer choice), in screen pixels. Without a place Qt centres a dialog over
// its owner.
#include <optional>

#include "platform/windows/widget.h"

namespace plat {

void setDialogPlace(std::optional<Point> place);
std::optional<Point> dialogPlace();

}  // namespace plat

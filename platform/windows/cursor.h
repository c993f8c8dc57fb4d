#pragma once
// Mouse cursors of widgets: the system shapes by the toolkit's numbers, or a cursor resource.
#include "platform/windows/widget.h"
#include "resources/resourcedata.h"

namespace plat {

// The system shapes 0 to 13: arrow, wait, arrow with wait, cross, I-beam, no entry, four-headed
// arrow, north-south, west-east, north-east/south-west, north-west/south-east, up arrow, hand,
// arrow with question mark.
constexpr int kSystemCursorCount = 14;

// The cursor the widget shows while the mouse is over it: a system shape, or above 13 the
// cursor image (the program's cursor resource of that number); -1, or a higher shape without
// an image, the widget's default.
void setWidgetCursor(Widget& w, int shape, const res::Image* image = nullptr);
// The shape set on the widget, -1 when it shows its default (tests, YYCursorInfo's checks).
int widgetCursor(const Widget& w);
// The mouse lies over the widget's area now.
bool mouseOver(const Widget& w);

}  // namespace plat

#pragma once
// A short message at a field, drawn as the platform draws tool tips: why a character or a value
// was refused, told where the user looks. It opens just below the widget, or where it hides no
// other control of the widget's window: to its right, above it or to its left (on the screen;
// where each place hides some, the one that hides least). It stays a few seconds, so that a user
// who types on still reads it; it goes sooner when the focus leaves the widget, a mouse button is
// pressed (after the press that caused it), or the widget is hidden or goes. One balloon at a
// time: a new one takes the place of the last.
#include <string>

#include "platform/windows/widget.h"

namespace plat {

void showBalloon(const Widget& at, const std::string& text);
void hideBalloon();
// The message shown now, empty when none.
std::string balloonText();
// Where it is shown, in screen pixels (empty when none).
Rect balloonRect();

}  // namespace plat

#pragma once
// Windows that take no input for a while: while a modal window of the program runs, the other
// dialogs and windows get no keys, mouse or wheel input, and look exactly as they did (nothing is
// greyed).
#include "platform/windows/widget.h"

namespace plat {

// Blocks or lets through the input of the widget and of everything inside it.
void setInputBlocked(Widget& w, bool blocked);
bool inputBlocked(const Widget& w);

}  // namespace plat

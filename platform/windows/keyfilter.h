#pragma once
// The program's key filter: every key pressed is offered to it before any widget sees the key
// (the toolkit's accelerators). While the toolkit's wait has its message already, keys are not
// offered: they wait for the next message wait in the widget that receives them.
#include <functional>

#include "platform/windows/frame.h"

namespace plat {

// frame: the nearest frame around the widget the key is for (nullptr: none, such as a dialog of
// its own). True: the key is consumed and no widget sees it.
using KeyFilter = std::function<bool(Frame* frame, int key, unsigned modifiers)>;
void setKeyFilter(KeyFilter filter);  // an empty filter removes it

}  // namespace plat

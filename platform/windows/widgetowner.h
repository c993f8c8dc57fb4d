#pragma once

#include "platform/windows/widget.h"

namespace plat {

// Whether `other` lies inside `owner` or inside a window that `owner` holds, at any depth: the
// widgets the platform destroys together with `owner`.
bool owns(const Widget& owner, const Widget& other);

}  // namespace plat

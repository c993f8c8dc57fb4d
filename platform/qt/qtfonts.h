#pragma once
// Platform-internal: Qt fonts from the toolkit's font descriptions.
#include <QFont>

#include "platform/drawing/fonts.h"

namespace plat {
QFont qtFont(const FontSpec& spec);
void installFaceSubstitutions();
}  // namespace plat

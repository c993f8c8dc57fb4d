#pragma once
// Platform-internal: between Qt's keys and the platform's.
#include <Qt>

namespace plat {
int keyFromQt(int qtKey);
int qtKeyFromKey(int key);
unsigned modifiersFromQt(Qt::KeyboardModifiers m);
Qt::KeyboardModifiers qtModifiers(unsigned modifiers);
}  // namespace plat

#pragma once
// Platform-internal: between Qt's keys and mouse buttons and the platform's.
#include <Qt>

namespace plat {
int keyFromQt(int qtKey);
int qtKeyFromKey(int key);
unsigned modifiersFromQt(Qt::KeyboardModifiers m);
Qt::KeyboardModifiers qtModifiers(unsigned modifiers);
// The button an event names: 1 left, 2 middle, 3 right, 0 any other.
int buttonFromQt(Qt::MouseButton b);
}  // namespace plat

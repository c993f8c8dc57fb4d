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

class QKeyEvent;
class QWidget;
class QMouseEvent;
class QWheelEvent;

namespace plat {
struct Event;
enum class EventKind;
// The platform's events of Qt's key press, mouse and wheel events (positions in the widget's
// pixels); a wheel event that turns nothing has delta 0. A key pressed over a widget carries
// the pointer's position in it.
Event keyEventFromQt(const QKeyEvent& e, const QWidget* over = nullptr);
Event mouseEventFromQt(EventKind kind, const QMouseEvent& e);
Event wheelEventFromQt(const QWheelEvent& e);
}  // namespace plat

/*
 * Translates keys and modifiers both ways between Qt and the platform and mouse buttons one way,
 * and builds the platform's key, mouse and wheel events from Qt's. The event builders fill their
 * fields through the smaller translators, so a change to the key table or to a modifier reaches
 * the events too. A key lookup tries the function keys first, then the table, then Latin-1 codes,
 * and ends in an unknown key.
 */
#include "platform/qt/qtkeys.h"

#include "platform/windows/keys.h"

namespace plat {

namespace {
struct Pair {
    int qt;
    int key;
};
// Searched from the front in both directions, so order matters where a value appears twice: Alt
// and AltGr both become key::Alt, which goes back to Qt::Key_Alt because that pair stands first.
constexpr Pair kSpecial[] = {
    {Qt::Key_Backspace, key::Backspace}, {Qt::Key_Tab, key::Tab}, {Qt::Key_Backtab, key::Backtab},
    {Qt::Key_Return, key::Return}, {Qt::Key_Enter, key::Enter}, {Qt::Key_Escape, key::Escape},
    {Qt::Key_Insert, key::Insert}, {Qt::Key_Delete, key::Delete}, {Qt::Key_Pause, key::Pause},
    {Qt::Key_Print, key::Print}, {Qt::Key_SysReq, key::SysReq}, {Qt::Key_Clear, key::Clear},
    {Qt::Key_Home, key::Home}, {Qt::Key_End, key::End}, {Qt::Key_Left, key::Left}, {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right}, {Qt::Key_Down, key::Down}, {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown}, {Qt::Key_Shift, key::Shift}, {Qt::Key_Control, key::Control},
    {Qt::Key_Alt, key::Alt}, {Qt::Key_AltGr, key::Alt}, {Qt::Key_Meta, key::Meta},
    {Qt::Key_CapsLock, key::CapsLock}, {Qt::Key_NumLock, key::NumLock}, {Qt::Key_ScrollLock, key::ScrollLock},
    {Qt::Key_Menu, key::Menu}, {Qt::Key_Select, key::Select}, {Qt::Key_Help, key::Help},
};
}  // namespace

int keyFromQt(int qtKey) {
    // Needs the platform's function keys to be consecutive as Qt's are: Qt::Key_F5 is four past F1
    // and becomes key::F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35) return key::F1 + (qtKey - Qt::Key_F1);
    for (const auto& p : kSpecial)
        if (p.qt == qtKey) return p.key;
    if (qtKey > 0 && qtKey < 0x100) return qtKey;  // Latin-1: Qt's key is the upper-case character
    return key::Unknown;
}

int qtKeyFromKey(int k) {
    if (k >= key::F1 && k < key::F1 + 35) return Qt::Key_F1 + (k - key::F1);
    for (const auto& p : kSpecial)
        if (p.key == k) return p.qt;
    if (k > 0 && k < 0x100) return k;
    return Qt::Key_unknown;
}

// A modifier outside these four, such as Meta, is dropped, so it does not survive a round trip
// through qtModifiers.
unsigned modifiersFromQt(Qt::KeyboardModifiers m) {
    unsigned r = 0;
    if (m & Qt::ShiftModifier) r |= key::ShiftModifier;
    if (m & Qt::ControlModifier) r |= key::ControlModifier;
    if (m & Qt::AltModifier) r |= key::AltModifier;
    if (m & Qt::KeypadModifier) r |= key::KeypadModifier;
    return r;
}

Qt::KeyboardModifiers qtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers m;
    if (modifiers & key::ShiftModifier) m |= Qt::ShiftModifier;
    if (modifiers & key::ControlModifier) m |= Qt::ControlModifier;
    if (modifiers & key::AltModifier) m |= Qt::AltModifier;
    if (modifiers & key::KeypadModifier) m |= Qt::KeypadModifier;
    return m;
}

}  // namespace plat

#include <QGuiApplication>

namespace plat {
unsigned keyboardModifiers() {
    // Asks the window system for the keys held now, not for the state at the last event Qt
    // delivered; before the application object exists the answer is 0.
    return QGuiApplication::instance() ? modifiersFromQt(QGuiApplication::queryKeyboardModifiers()) : 0;
}
int buttonFromQt(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::MiddleButton: return 2;
        case Qt::RightButton: return 3;
        default: return 0;
    }
}

}  // namespace plat

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/windows/widget.h"

namespace plat {

namespace {
unsigned held(Qt::MouseButtons b) {
    unsigned r = 0;
    if (b & Qt::LeftButton) r |= LeftHeld;
    if (b & Qt::MiddleButton) r |= MiddleHeld;
    if (b & Qt::RightButton) r |= RightHeld;
    return r;
}
}  // namespace

Event keyEventFromQt(const QKeyEvent& e, const QWidget* over) {
    Event k;
    k.kind = EventKind::KeyDown;
    k.key = keyFromQt(e.key());
    k.modifiers = modifiersFromQt(e.modifiers());
    k.text = e.text().toStdString();
    // A Qt key event has no pointer position, so it is read from the cursor at the time of this
    // call; without a widget x and y keep their defaults.
    if (over) {
        const QPoint at = over->mapFromGlobal(QCursor::pos());
        k.x = at.x();
        k.y = at.y();
    }
    return k;
}

Event mouseEventFromQt(EventKind kind, const QMouseEvent& e) {
    Event m;
    m.kind = kind;
    // A move is caused by no button; those held down during it are in buttons.
    m.button = kind == EventKind::MouseMove ? 0 : buttonFromQt(e.button());
    m.buttons = held(e.buttons());
    m.modifiers = modifiersFromQt(e.modifiers());
    m.x = qRound(e.position().x());
    m.y = qRound(e.position().y());
    m.globalX = qRound(e.globalPosition().x());
    m.globalY = qRound(e.globalPosition().y());
    return m;
}

Event wheelEventFromQt(const QWheelEvent& e) {
    Event w;
    w.kind = EventKind::Wheel;
    // Only the vertical turn is taken, in Qt's eighths of a degree: a usual wheel notch of 15
    // degrees gives 120, a purely sideways turn 0.
    w.delta = e.angleDelta().y();
    w.x = qRound(e.position().x());
    w.y = qRound(e.position().y());
    w.globalX = qRound(e.globalPosition().x());
    w.globalY = qRound(e.globalPosition().y());
    w.buttons = held(e.buttons());
    w.modifiers = modifiersFromQt(e.modifiers());
    return w;
}

}  // namespace plat

#pragma once
// Keys as the platform reports them. A key that stands for a printable character is its
// upper-case Latin-1 code ('A', '7', '+'); the others have the codes below.
namespace plat::key {

enum : int {
    Backspace = 0x1001, Tab, Backtab, Return, Enter, Escape, Insert, Delete, Pause, Print, SysReq,
    Clear, Home, End, Left, Up, Right, Down, PageUp, PageDown, Shift, Control, Alt, Meta, CapsLock,
    NumLock, ScrollLock, Menu, Select, Help, Unknown,
    F1 = 0x1100,  // F1 + n - 1 for Fn, n up to 35
};

enum Modifier : unsigned { ShiftModifier = 1, ControlModifier = 2, AltModifier = 4, KeypadModifier = 8 };

}  // namespace plat::key

namespace plat {
// The modifier keys held now (key::Modifier bits).
unsigned keyboardModifiers();
}  // namespace plat

#pragma once
// The owner of a top-level window where an X window manager reads it, and kept by a raise where
// no window manager keeps it; the window the X server gives the keyboard to, where Qt missed it.
class QWidget;
class QWindow;

namespace plat {

// Writes the window's transient parent (or that it has none) as the window manager's
// transient-for hint, which keeps a window above its owner whichever of the two is clicked.
// Qt's X back end writes the hint only for dialog-type windows, and clears it whenever it shows
// any other: call it after every show. On other window systems Qt hands the transient parent on
// itself, and this does nothing.
void writeOwnerHint(QWindow& window);

// Raises a top-level window and, after it, every shown window it owns (directly or through
// another), so that an owned window stays above its owner as on the original's window system.
// A window manager keeps that itself with the hint above; on a bare X server nothing does, and a
// main window raised as it takes the focus would hide the modal box that holds it. Only windows
// the server stacks directly on its root are raised after it: one a window manager has framed is
// the manager's to keep, and they keep their order among themselves.
void raiseWithOwnedWindows(QWidget& window);

// With no shown window active, the program takes the one the X server gives the keyboard to. A
// window that already had the keyboard while a window above it held the input (a dialog) gets
// no new focus event when that one is hidden: Qt would go on taking the hidden window, or none,
// as its active one, and the keys typed would go nowhere. Elsewhere it does nothing.
void takeKeyboardFromServer();

}  // namespace plat

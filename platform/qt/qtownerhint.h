#pragma once
// The owner of a top-level window where an X window manager reads it.
class QWindow;

namespace plat {

// Writes the window's transient parent (or that it has none) as the window manager's
// transient-for hint, which keeps a window above its owner whichever of the two is clicked.
// Qt's X back end writes the hint only for dialog-type windows, and clears it whenever it shows
// any other: call it after every show. On other window systems Qt hands the transient parent on
// itself, and this does nothing.
void writeOwnerHint(QWindow& window);

}  // namespace plat

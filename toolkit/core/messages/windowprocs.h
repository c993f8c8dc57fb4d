#pragma once
// The window procedures: every event of a frame and of a client area of a toolkit window comes
// here from the platform and becomes what the toolkit makes of it (mostly a message in the
// slot, see wmessageget.h).
#include "platform/windows/widget.h"

namespace plat {
class ToolBar;
}

void YYFrameWindowProc(plat::Widget& frame, const plat::Event& e);
void YYClientWindowProc(plat::Widget& client, const plat::Event& e);

// Lays out window n's frame: status bar at the bottom, then the top, bottom, left and right
// toolbars, and the client in what remains.
void YYFrameLayout(int n);
// What window n's frame adds around its client (non-client parts, toolbars, status bar), as
// width and height.
plat::Rect YYFrameOuterForClient(int n);
// Raising a window: its frame to the top of its siblings without activation, and the active
// look on it.
void YYWindowRaiseFrame(int n);
// A command of window n's frame: from its menu or a key (sender nullptr), for the pane the split
// chain leads to; from one of its toolbars, for window n itself, and that toolbar repaints at once.
// A text editor or grid window carries it out itself; any other gets a command message.
void YYFrameCommand(int n, int id, plat::ToolBar* sender);
// The pane that receives a command of window n: at every split window its menu pane when set,
// else its command pane.
int YYCommandTarget(int n);
// A key pressed in window n's client (the pointer at e.x, e.y in its pixels), as the window's
// key message; the keys that make none (modifiers alone, Alt, F10) give nothing.
void windowKeyMessage(int n, const plat::Event& e);
// Gives window n's frame and client their procedures.
void YYAttachProcedures(int n);

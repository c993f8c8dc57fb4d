#pragma once
// The system menu of a frame inside a parent (a child window's, a child dialog's): a floating
// menu of Restore, Minimize, Maximize and Close, opened by a right click on the caption bar,
// greyed by the frame's boxes and show state, its highlighted item's help text in the status
// bar, its choice carried out on the frame.
#include <memory>

#include "platform/windows/frame.h"
#include "platform/windows/menus.h"
#include "toolkit/core/bars/menuprompts.h"

// The menu as a frame with these boxes in this state offers it: Restore only when minimised or
// maximised, Minimize and Maximize only with their box and when not so already; the default
// item is Restore when it can be chosen, else Close.
std::unique_ptr<plat::PopupMenu> YYSystemMenuBuild(plat::ShowState state, bool minimizeBox, bool maximizeBox);
// Tracks the menu at the screen point, the help texts in window n's status bar (or the status
// bar of the nearest window around it); the chosen SystemCommand, 0 none.
int YYSystemMenuTrack(plat::PopupMenu& menu, int n, plat::Point at);
// Carries out a system command on the frame; Close as its close box does.
void YYSystemCommand(plat::Frame& f, int command);
// The whole of it: the frame's menu at the point, its choice carried out.
void YYSystemMenuPopup(plat::Frame& f, int n, plat::Point at);

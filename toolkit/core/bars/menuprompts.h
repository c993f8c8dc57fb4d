#pragma once
// The menu loop as the frame sees it: while a menu is open, the status bar of the window (or of
// the nearest window around it that has one) shows the highlighted item's prompt in its simple
// mode: the item's own prompt, else the prompt the menu resource gives its command id.
#include <string>

#include "platform/windows/widget.h"

// The procedure of the menu bars: commands go on to the frame, the loop and the highlighted
// items to the prompts.
void YYMenuBarProc(plat::Widget& bar, const plat::Event& e);
void YYMenuLoopStart(int n, bool popup);
// Window n's frame highlights the item with the command id (popupTitle: the item opens a popup;
// floating: the item belongs to the floating menu).
void YYMenuPromptShow(int n, int commandId, bool popupTitle, bool floating);
void YYMenuLoopEnd(int n);

// The system menu (the caption popup of a child dialog): its commands and their help texts.
enum SystemCommand : int { SystemRestore = 1, SystemMove, SystemSize, SystemMinimize, SystemMaximize, SystemClose };
std::string YYSystemMenuPrompt(int command);
// Shows a system-menu item's help text in window n's status bar while the system menu is open.
void YYSystemMenuPromptShow(int n, int command);

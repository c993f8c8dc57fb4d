#pragma once
// The discipline every system dialog of the toolkit runs under (message boxes, the selection
// dialogs, the editor's file dialogs): it is owned by the toolkit dialog or window activated
// last, the other dialogs and windows take no input while it is up, and afterwards a child
// window that owns it is active again and the focus goes back where it was.
#include <functional>
#include <string_view>

#include "platform/windows/widget.h"

// Runs the dialog under the discipline; the owner is set for the platform while it runs.
void runModal(const std::function<void()>& dialog);

// The modal refresh around a system dialog: the other dialogs and windows keep their contents
// on screen (YYModalSnapshot begin and end, no window left out).
void modalRefreshBegin();
void modalRefreshEnd();

// The window half of a message box (the handler the window layer binds for WMessageBox): the
// refresh, the box under the discipline; the button pressed, -1 when it was not shown.
int showMessageBoxModal(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title);

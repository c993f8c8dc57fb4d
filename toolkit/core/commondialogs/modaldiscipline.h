#pragma once
// The discipline every system dialog of the toolkit runs under (message boxes, the selection
// dialogs, the editor's file dialogs): it is owned by the toolkit dialog or window activated
// last, the other dialogs and windows take no input while it is up, and afterwards they take
// input exactly as they did before it (a window another one holds stays held), a child window
// that owns it is active again and the focus goes back where it was.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/windows/frame.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/widget.h"

// Which dialogs and windows take input and which windows are enabled when a modal box or the
// first modal dialog comes up, given back as found when it ends: not everything let through,
// since a window another one holds (the main window while the report is open) stays held.
class InputStateFound {
public:
    InputStateFound();
    void giveBack() const;

private:
    plat::BlockedInput blocked_;
    std::vector<std::pair<plat::Frame*, bool>> frames_;  // by window number
};

// Runs the dialog under the discipline; the owner is set for the platform while it runs. An
// unowned dialog has no owner and holds every window.
void runModal(const std::function<void()>& dialog, bool owned = true);

// The modal refresh around a system dialog: the other dialogs and windows keep their contents
// on screen (YYModalSnapshot begin and end, no window left out).
void modalRefreshBegin();
void modalRefreshEnd();

// The window half of a message box (the handler the window layer binds for WMessageBox): the
// refresh, the box under the discipline; the button pressed, -1 when it was not shown.
int showMessageBoxModal(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title);
// The same box owned by no window (the abnormal exit's).
int showMessageBoxUnowned(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title);

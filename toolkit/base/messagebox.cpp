/*
 * Passes message box requests to handlers bound at run time and keeps the last answer in one
 * shared variable. WMessageBox turns its default code into a button position, shows the box
 * through YYMessageBoxShow and records the button; the two YYMessageBox functions only return it.
 * WInfoDialog reads that variable for codes 4 and 15 and hands other codes to its own handler.
 */
#include "toolkit/base/messagebox.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"

namespace {
vl::MessageBoxHandler boxHandler;
vl::MessageBoxHandler unownedBoxHandler;
std::function<int(int)> infoDialogHandler;
// Stays 0, which is no button's number, until a box is answered or setLastAnswer is called.
int answer = 0;

// The default code (1 affirmative, 2 No or Abort, other the cancelling button) as a position.
int defaultPosition(int buttonSet, int defaultButton) {
    switch (buttonSet) {
        case 1: case 2: case 3: return defaultButton == 1 ? 1 : 2;
        case 4: return defaultButton == 1 ? 1 : defaultButton == 2 ? 2 : 3;
        // Retry is the affirmative button but stands second, so code 1 gives position 2 and code 2
        // (Abort) gives position 1.
        case 5: return defaultButton == 1 ? 2 : defaultButton == 2 ? 1 : 3;
        default: return 1;
    }
}
}  // namespace

namespace vl {
void setMessageBoxHandler(MessageBoxHandler handler) { boxHandler = std::move(handler); }
void setUnownedMessageBoxHandler(MessageBoxHandler handler) { unownedBoxHandler = std::move(handler); }
int lastAnswer() { return answer; }
void setLastAnswer(int value) { answer = value; }
void setInfoDialogHandler(std::function<int(int)> handler) { infoDialogHandler = std::move(handler); }
}  // namespace vl

int YYMessageBoxShow(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title) {
    // Before the window layer is there no box can be shown, and no button was pressed.
    if (!boxHandler) return -1;
    const int result = boxHandler(buttonSet, icon, defaultPosition, text, title);
    // A handler's 0 counts as "not shown", so callers need to test for -1 alone.
    return result == 0 ? -1 : result;
}

int YYMessageBoxShowUnowned(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title) {
    if (!unownedBoxHandler) return YYMessageBoxShow(buttonSet, icon, defaultPosition, text, title);
    const int result = unownedBoxHandler(buttonSet, icon, defaultPosition, text, title);
    return result == 0 ? -1 : result;
}

void WMessageBox(int buttonSet, int icon, int defaultButton, std::string_view text, std::string_view title) {
    const int result = YYMessageBoxShow(buttonSet, icon, defaultPosition(buttonSet, defaultButton),
                                        vl::platformText(text), vl::platformText(title));
    // Returning early keeps the previous answer when no box was shown.
    if (result == -1) {
        YYErrorReport(ToolkitError::CommonDialogFailed, "WMessageBox");
        return;
    }
    answer = result;
}

int WInfoDialog(int code) {
    if (code == 4) {
        if (answer == 1 || answer == 4 || answer == 6) return 1;
        if (answer == 3 || answer == 7) return 2;
        // Cancel (2), Ignore (5) and the initial 0 all end here; code 15 tells them apart.
        return 0;
    }
    if (code == 15) return answer;
    return infoDialogHandler ? infoDialogHandler(code) : 0;
}

#pragma once
// The other dialogs and windows while a modal window of the program runs (a modal dialog, a
// message box, a common dialog, a modal editor or grid window): they take no input until it
// ends, and keep their contents on the screen.
#include <optional>

#include "platform/windows/widget.h"
#include "toolkit/core/dialogshowmode.h"

// Blocks the input of every shown dialog that does not sit in another dialog, except `spare`
// (a dialog or a frame; nullptr none) and a dialog combined with it; with `windows` set, also
// of the frame of every visible toolkit window but `spare`. Nothing is greyed.
void YYModalDisable(plat::Widget* spare, int windows);
// Lets the same dialogs and frames take input again: while a modal dialog runs only `spare`
// (when it is among them) and the dialogs shown modeless beside it, else all of them.
void YYModalEnable(plat::Widget* spare, int windows);
// Mode 1 begins a modal section, any other mode ends it; skip is a window number left out.
void YYModalSnapshot(int mode, int skip);
// The toolkit window whose client holds or owns the current dialog, 0 none.
int YYDialogParentWindow();
// While it lives, the current dialog's parent window is the current window, so that WindowUnits
// place the dialog across that window; the window current before is current again at its end
// (when it is still open).
class ParentWindowCurrent {
public:
    ParentWindowCurrent();
    ~ParentWindowCurrent();
    ParentWindowCurrent(const ParentWindowCurrent&) = delete;
    ParentWindowCurrent& operator=(const ParentWindowCurrent&) = delete;

private:
    int saved_ = -1;
};
// A dialog position as the public routines take it into pixels: as it is for a top-level dialog,
// from WindowUnits of the current window for a child. A coordinate absent or -999999 is not
// given and stays -999999.
constexpr int kDialogPositionNotGiven = -999999;
void YYDialogPositionPixels(bool child, std::optional<int> x, std::optional<int> y, int& px, int& py);
// Whether the program draws on the dialog, one of its fields or a page shown in its tab fields.
bool YYDialogHasGraphics(const struct Dialog& d);
// Shows the current dialog, one of the toolkit's own, at the toolkit's place for them: the
// common dialog offset (20, 20 at start) from the client corner of the owner (window number
// `owner`; below 0 the active dialog or the fallback owner), with WDialogShow's modes.
void YYDialogRunModal(int focusField = 0, int mode = DialogModeless, int owner = -1);

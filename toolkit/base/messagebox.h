#pragma once
// Message boxes and their last answer, as far as they need no window. The window layer binds
// the real box (shown modally over the toolkit's windows); tests bind scripted answers. With
// nothing bound no box can be shown: it fails as a box the system refuses.
#include <functional>
#include <string_view>

namespace vl {

// Shows a box and gives the button pressed: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,
// 7 No; -1 when the box could not be shown. Button sets: 1 OK/Cancel, 2 Retry/Cancel, 3 Yes/No,
// 4 Yes/No/Cancel, 5 Abort/Retry/Ignore, any other OK. Icons: 1 stop, 2 question, 3 exclamation,
// 4 information, any other none. The default position counts from 1, left to right. Text and
// title come without trailing blanks.
using MessageBoxHandler =
    std::function<int(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title)>;
void setMessageBoxHandler(MessageBoxHandler handler);
// The box of the toolkit's abnormal exit: owned by no window, every window held while it is up.
// Unbound, the abnormal exit uses the ordinary handler.
void setUnownedMessageBoxHandler(MessageBoxHandler handler);

// The answer of the last message box or common dialog (the selection dialogs write it too).
int lastAnswer();
void setLastAnswer(int answer);

// The codes of WInfoDialog other than 4 and 15 belong to the dialog layer, which binds them here.
void setInfoDialogHandler(std::function<int(int code)> handler);

}  // namespace vl

// The answers of a box, by the button pressed.
enum MessageBoxAnswer : int {
    AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7,
};

// Shows the box with the default position 1 to 3 and returns the answer (-1: not shown).
int YYMessageBoxShow(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title);
// The same box owned by no window.
int YYMessageBoxShowUnowned(int buttonSet, int icon, int defaultPosition, std::string_view text, std::string_view title);
// Asks the user; the answer becomes the last answer. A box that cannot be shown reports
// CommonDialogFailed.
void WMessageBox(int buttonSet, int icon, int defaultButton, std::string_view text, std::string_view title);
// The codes of WInfoDialog. Answer is the last answer reduced to 1 (OK, Yes, Retry), 2 (Abort,
// No) or 0, RawAnswer the answer as it was; both need no dialog. The others go through the dialog
// layer's handler (0 while none is bound): the push button that ended the last modal display
// (its two values and its dialog), the current dialog, its position and outer size, and what
// the dialog layer tells of it (kind, free places, client size, resizable, client origin on the
// screen, monitor).
namespace InfoDialog {
enum Code : int {
    ButtonValue1 = 1, ButtonValue2 = 2, CurrentDialog = 3, Answer = 4, ButtonDialog = 5,
    Left = 6, Top = 7, Width = 8, Height = 9, Kind = 10, FreePlaces = 11, ClientWidth = 12,
    ClientHeight = 13, Resizable = 14, RawAnswer = 15, ClientLeft = 16, ClientTop = 17, Monitor = 18,
};
}  // namespace InfoDialog
int WInfoDialog(int code);

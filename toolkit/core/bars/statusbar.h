#pragma once
// Status bars: the bar of a window opened with one, divided into parts with pixel edges; texts
// written into a part with the part's border.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/widget.h"

// Divides the current window's bar: widths in WindowUnits, or pixels with flags bit 0; -1 marks
// the one stretch part; styles 0 no border, 1 sunken (absent: all sunken), 2 raised.
void WindowStatusBarLayout(int parts, std::span<const int> widths, std::span<const int> styles = {},
                           std::optional<int> flags = {});
// Writes the text into part 1 to 255 of window n's bar (absent: the current window), up to its
// first zero character and without trailing blanks.
void WindowOutStatusBar(int part, std::string_view text, std::optional<int> n = {});
// A note in a part, said whole: of its wordings, longest first, the first the part shows whole,
// else the last, is written into part `part` of window n's bar. Gives the wording written.
std::string writeFittingStatusNote(int part, std::span<const std::string> wordings, int n);
void YYStatusBarAlloc(int parts);
void YYStatusBarSetParts(int n, int parts);
// A zero-terminated text: what follows its first zero character is not shown.
void YYStatusBarText(int part, int n, int& error, std::string_view text);
void YYStatusBarProc(plat::Widget& bar, const plat::Event& e);

// The window core's uses: a bar of one sunken stretch part for window n, its height, its end.
void YYStatusBarCreate(int n, bool sizeGrip);
// Window n's bar back to one sunken stretch part without text, as a plain window has it.
void YYStatusBarReset(int n);
int YYStatusBarHeight(int n);
void YYStatusBarRelease(int n);

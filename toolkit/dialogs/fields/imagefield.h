#pragma once
// Fields that carry pictures or positions rather than typed values: images in statics and
// buttons, progress bars and trackbars; the field information query; and the tab stops and tool
// tips of fields.
#include <optional>
#include <span>
#include <string>

#include "toolkit/dialogs/table/dialogrecord.h"

// kind 1 a bitmap of the resources, 2 an icon of the resources (id 0: "icon1"), 3 a copy of a
// memory bitmap, 4 a memory picture as played, 5 a stored picture (data kind KZVMETAFILE) as
// played, 6 a memory icon. flags bit 0: a bitmap on a button keeps its background.
void WDialogPutImage(int field, int image, std::optional<int> kind = std::nullopt, std::optional<int> flags = std::nullopt);
// mode 0 sets the position, other modes move it by the value.
void WDialogPutProgressBar(int field, int value, std::optional<int> mode = std::nullopt);
// 1, 2 position and 3, 4 size in pixels, 5 field kind, 6 state, 7, 8 trackbar range, 9 options,
// 10 menu kind, 11 window style bits; 0 otherwise. Reports nothing.
int WInfoDialogField(int field, int code);

// Window layer; each returns the error number (0 success).
int YYDialogPutImage(int field, int image, int kind, int flags);
int YYProgressRange(int field, int minimum, int maximum);  // 16-bit limits
// A progress bar holds its limits in 16 bits (from its range message or its dialog's ranges).
constexpr int progressRangeLimit(int value) { return value & 0xffff; }
int YYProgressPosition(int field, int& position);
// With a selection range, mode 0 sets the selection too (start, end) and mode 2 clears it.
int YYTrackbarPosition(int field, int position, int start, int end, int mode);
int YYTrackbarRange(int field, int minimum, int maximum, int tickStep);
int YYTrackbarSteps(int field, int line, int page);  // page 0 or less: the line size
// The selection is the undefined integer without a selection range or when start >= end.
int YYTrackbarRead(int field, int& position, int& start, int& end);
// Multi-line edits and lists.
int YYFieldTabStops(int field, std::span<const int> stops);
// Sets, changes (non-empty text) or removes (empty text) the field's tool tip; display time in
// milliseconds.
void YYFieldTooltip(Dialog& d, Field& f, int displayTime, const std::string& text);
// The window style bits of a field as its template gives them.
int fieldStyleBits(const Field& f);

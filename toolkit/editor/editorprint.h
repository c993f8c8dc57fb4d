#pragma once
// Printing an editor's text through the two text-printing slots (textprintslots.h), and the
// offered routines that read and set their pages.
#include <string>

#include "toolkit/core/commondialogs/textprintslots.h"

// Prints the whole text (range flag 0) or a range (1: with slot 1 the selection, with slot 0
// the control positions start to end) of window n's editor, from a new page: 1 printed, 0 not.
int YYEditorPrint(int n, int rangeFlag, int slot, int start, int end, const std::string& documentName);
// Text positions start to end (1-based; the whole text when start is negative or not below end)
// of the current editor through slot 0; failed becomes 1 when nothing was printed.
void YYEditorPrintRange(int start, int end, int& failed, const std::string& documentName);
// The page set-up dialog for a slot: units 0 or 1 thousandths of an inch, 2 or more hundredths
// of a millimetre, -1 as the locale measures; result 1 confirmed, 2 cancelled.
void YYTextPageSetup(int units, int slot, int& result);
// A page value of a slot in points: 1 printable width, 2 printable height, 3 or 34 left margin,
// 4 or 35 top, 36 right, 37 bottom, 5 orientation (1 landscape), 33 always 0, 38 copies.
void YYTextPageGet(int code, int& value, int slot);
void YYTextPageSet(int code, int value, int slot);

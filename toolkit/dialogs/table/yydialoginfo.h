#pragma once
// What the window layer asks about the current dialog as a whole (WInfoDialog 10 to 18).

// Code 10 the kind of the current dialog (0 none, 1 top-level, 2 a child window, 3 inside
// another dialog, 4 combined with a toolkit window); 11 free places in the table; 12, 13 the
// client size in pixels; 14 1 when it is resizable; 16, 17 the client origin on the screen; 18
// the number from 1 of the monitor showing it. Other codes, and codes but 10, 11 and 14 without
// a current dialog: 0.
int YYDialogInfo(int code);

// Dialog units of the current dialog's font to pixels, and pixels to dialog units (integer
// division by the pixels of 4 units across and 8 down). Without a current dialog: 0, 0.
void YYDialogUnitsToPixels(int x, int y, int& px, int& py);
void YYDialogPixelsToUnits(int px, int py, int& x, int& y);

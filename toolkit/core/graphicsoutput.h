#pragma once
// Where graphics elements go (screen or picture recorder), the drawing target's release, memory
// pictures as targets, and small queries and helpers of the window core.

// Beeps are on after start-up.
extern int BeepsEnabled;

void YYGraphicsOutput(int element);
int YYOutputMode();
void YYReleaseDrawDC();
void YYSelectMetafileTarget(int slot, int& width, int& height, int& errorFlag);
void YYDisplayUpdate(int ignored);
int YYDwmEnabled();
int YYMenuItemInfoSize();
void YYDefaultBeep(int force);
// Fills (x1, y1) to (x2 + 2, y2 + 2) of the current window; colour >= 0 an RGB value, -1 the
// current colour of the colour table, other negatives the window's background.
void YYWindowFillRect(int x1, int y1, int x2, int y2, int colour);
// Scrolls the current window's client; the uncovered strips get the colour.
void YYWindowScroll(int dx, int dy, int colour);

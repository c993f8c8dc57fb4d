#pragma once
// The "Copying" notice (dialog 162) shown for a moment before a picture goes to the clipboard,
// and the copy of a picture's graphics area that follows it.

// Shows the notice semi-modeless, waits 0.3 s while windows go on being served, and hides it
// again; the other windows take input again afterwards.
void showCopyingNotice();

// Copies the graphics area from `low` to `high` (fractions of the current drawable, both
// directions) to the clipboard as a bitmap.
void copyAreaToClipboard(float low, float high);

#pragma once
// The Add and Delete buttons of the pile list panel and of the pile layout dialog.

// Appends a copy of the last pile's layout, six widths of its section beside it (odd numbers
// step in +X, even ones in +Z), shows it in dialog 133, selects it in the panel and redraws the
// plot. Does nothing at 500 piles or with no pile to copy.
void ADDPILELENGTH();

// Removes pile NUM with all its data; the later piles move down one number. Dialog 133 then shows
// the pile that took its number (the new last pile when the last was removed), the panel selects
// the last pile and the plot is redrawn. Does nothing for a pile that does not exist or when
// only two piles are left.
void DELETEPILELENGTH(const int& NUM);

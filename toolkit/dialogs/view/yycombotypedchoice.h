#pragma once
// What is typed into an editable combo box is a choice: a text that names an option chooses it
// (a number names its option however the option is padded), and the program hears of the new
// choice as of one made in the list. A text that names none is refused at the field with the
// list's range, and the box shows its choice again with the user kept at it. Every editable combo
// box of every dialog settles so when it is left, on Return in it, and before a push button of its
// dialog acts. Reading the list's chosen item alone, as the box's menu routine does, answered the
// old choice under the typed number (a pile typed into the p-y curves' box plotted another pile);
// a box that keeps free text (a font name) says so with its any-text flag.
#include "toolkit/dialogs/table/dialogrecord.h"

// quiet: a refusal goes without a word (Cancel and the close box). False when a typed text was
// refused.
bool YYComboTypedChoice(Dialog& d, Field& f, bool quiet);

// The refusal of a typed text: "7 is not in the list (1 to 4)".
std::string comboRefusalText(const Field& f, std::string_view typed);

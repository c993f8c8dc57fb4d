#pragma once
// The push buttons of the result and picture dialogs: the plot dialog 140 and the other result
// dialogs' own buttons, and the families shared across dialogs: copy a picture to the
// clipboard, print a picture, tick or untick a whole check-box column, export a grid to a
// comma-separated file, and the buttons that only hide their dialog.
#include <string_view>

// A push button of `dialog` by its control id; false for a button this dialog does not have here.
bool resultDialogButton(int dialog, int button);

// Prints a picture field as drawn (its graphics area 0.01 to 0.99, as one bit image) after the
// user has set up the printing device, under the title. Where a PDF file stands in for the
// printer, the file proposed is named `pdf` (proposedFileName). A cancelled set-up prints
// nothing; a failed print is told.
void printPicture(int dialog, int field, std::string_view title, std::string_view pdf);

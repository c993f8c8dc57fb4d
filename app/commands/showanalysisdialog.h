#pragma once
// The input navigation tree, tree 1033 of dialog 109: a leaf opens the input dialog it names,
// filled from the model, and sets INPUTSTEP to that dialog's code so that its close stores it.
// The tree is filled from menu 30002 when the dialog is loaded. Nothing in the program shows
// the dialog; its push-button events (a double click on an item presses the default button)
// reach this reaction first.

// Opens the dialog of the tree's current item; a branch or no current item does nothing.
void SHOWANALYSISDIALOG();

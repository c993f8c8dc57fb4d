#pragma once
// The "Goto Line" dialog of an editor window.

// Asks window n's editor for a line (1 to the number of lines, starting from the line chosen
// last) and puts the caret at its start, the line near the top of the view. A dialog that does
// not load leaves its error as the toolkit's last error and shows nothing.
void YYEditorGotoLine(int n);

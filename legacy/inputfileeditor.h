#pragma once
// The input viewer of the older single-pile model: a readable summary of the single-pile input
// (title, options, pile, soil layers, loads) written line by line into a new read-only rich-text
// editor window, headings bold and blue, every value on a light red background. Each call opens
// one more window; the program's other windows wait while it is open.
void INPUTFILEEDITOR();

#pragma once
// The input summary file of the older single-pile model: a fixed-column text listing of the
// single-pile input (banner, title, options, pile, two soil tables with notes, loads) written
// beside the project file with the extension ".TXT" and opened read-only in an editor window.
// The file is written whole or not at all; a failure is reported and opens no window.
#include <string>

void OPENINPUTTEXTFILE();

// The lines of the listing for the model in memory, each ended by CR LF. The two debug lines per
// soil layer are written while they are made.
std::string inputSummaryText();

#pragma once
// The two text-printing slots: page set-up records kept for the whole run, slot 1 for the
// editor's Print commands (shown in the page set-up dialog), slot 0 for printing without a
// dialog. Here, below the editor, because the output drivers' device-name query reads them too.
#include <span>

#include "toolkit/core/commondialogs/pagesetup.h"

// Thousandths of an inch where the locale measures in inches, else hundredths of a millimetre.
bool localeUsesInches();
// Fills both slots once with the default printer's settings.
void YYTextPrinterInit();
PageSetupRecord& textPrintSlot(int slot);
// Forgets the slots (the toolkit starts again).
void textPrintSlotsReset();
// The device name of slot 0 (index 7) or slot 1 (index 8), blank-padded.
void YYPrinterNameByIndex(int index, std::span<char> name);

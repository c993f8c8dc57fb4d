#pragma once
// "Summarised Loads" (dialog 176): row numbers, row labels, then one column per load case with
// its point of application and its six load components.
#include <array>

#include "results/tables/inputsummarygrid.h"

using LoadSummaryTexts = std::array<inputsummary::SummaryText, 8>;

// Loads dialog 176, leaves it current and rebuilds its grid from the model; does not show it.
void SHOWLOADINPUTSUMMARY();
// The 8 row labels.
void GETLOADPROPERTYITEMTXT(LoadSummaryTexts& items);
// The 8 texts of load case k.
void GETLOADPROPERTYVALTXT(LoadSummaryTexts& texts, int k);

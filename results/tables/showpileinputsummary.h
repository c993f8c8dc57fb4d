#pragma once
// "Summarised Pile Properties" (dialog 160): one column per pile, 22 property rows from its
// section, length, batters, head connection and position. Its "Export to CSV" is the shell's.
#include <array>

#include "results/tables/inputsummarygrid.h"

using PileSummaryTexts = std::array<inputsummary::SummaryText, 22>;

// Loads dialog 160, leaves it current and rebuilds its grid from the model; does not show it.
void SHOWPILEINPUTSUMMARY();
// The 22 row labels.
void GETPILEPROPERTYITEMTXT(PileSummaryTexts& items);
// The 22 texts of pile j; "-" where a row does not apply to its section's shape.
void GETPILEPROPERTYVALTXT(PileSummaryTexts& texts, int j);

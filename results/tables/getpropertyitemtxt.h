#pragma once
// The 26 row labels of the soil layer input summary.
#include <array>

#include "results/tables/inputsummarygrid.h"

using SoilSummaryTexts = std::array<inputsummary::SummaryText, 26>;

void GETPROPERTYITEMTXT(SoilSummaryTexts& labels);

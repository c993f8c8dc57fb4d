#pragma once
// The 26 texts of one soil layer in the soil layer input summary: its class, colour, name,
// thickness, water state and model, and the p-y parameters its model uses; "-" elsewhere.
#include "results/tables/getpropertyitemtxt.h"

// Layer 1..50; a layer outside them gives 26 times "-".
void GETPROPERTYVALTXT(SoilSummaryTexts& texts, int layer);

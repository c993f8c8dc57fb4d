/*
 * Builds the soil summary grid from the model's layers in two steps: the grid is laid out first,
 * then labels and values are put in.
 */
#include "results/tables/showsoillayerinputsummary.h"

#include <algorithm>

#include "model/inputpara.h"
#include "results/tables/getpropertyvaltxt.h"

using namespace inputsummary;

void SHOWSOILLAYERINPUTSUMMARY() {
    const int n = std::clamp(LAYERNO, 0, MAXLAYERS);
    const auto layerColour = [](int i) { return LAYERCOLOR(i); };
    // The 26 rows here must agree with the 26 texts per column below.
    buildSummaryGrid(SoilSummaryDialog, SoilSummaryIcon, 26, itemColumns(n, 120, "Layer No", "(I2)", layerColour),
                     "Layer Parameters");

    // The leading blanks of the number formats stay.
    putLabelledColumns<26>(n, GETPROPERTYITEMTXT, GETPROPERTYVALTXT, Blanks::KeepLeading);
}

#include "results/tables/showsoillayerinputsummary.h"

#include <algorithm>
#include <vector>

#include "model/inputpara.h"
#include "results/tables/getpropertyvaltxt.h"

using namespace inputsummary;

void SHOWSOILLAYERINPUTSUMMARY() {
    const int n = std::clamp(LAYERNO, 0, MAXLAYERS);
    std::vector<SummaryColumn> columns;
    columns.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) columns.push_back({2, 120, numberedHeading("Layer No", i, "(I2)"), LAYERCOLOR(i)});
    buildSummaryGrid(108, 2043, 26, columns, "Layer Parameters");

    SoilSummaryTexts PROPITEMTXT, PROPTXT;
    GETPROPERTYITEMTXT(PROPITEMTXT);
    putRowLabels(PROPITEMTXT);
    for (int i = 1; i <= n; ++i) {
        GETPROPERTYVALTXT(PROPTXT, i);
        // The leading blanks of the number formats stay.
        putColumnTexts(i, PROPTXT, Blanks::KeepLeading);
    }
}

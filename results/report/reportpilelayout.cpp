/*
 * Writes the pile table from the global pile arrays, a header line and then one line per pile,
 * with columns separated by tabs.
 */
#include "results/report/reportpilelayout.h"

#include <algorithm>

#include "model/inputpara.h"
#include "results/report/reportwriter.h"

void writeReportPileLayout(ReportWriter& w) {
    w.text("4.0 Pile Group Layout");
    w.heading(21);
    w.endLine();
    w.blankLine();
    w.column("No", 4);
    // The order must match the values listed in the row loop, with the type last. Each title fills
    // nine places, as do the values: 12.5 in ES9.2 is " 1.25E+01".
    for (const char* title : {"X Pos(m)", "Z Pos(m)", "L (m)___", "Xb______", "Xz______", "Type"}) {
        w.tab();
        w.column(title, 9);
    }
    w.label(60, RangeFormat::Underlined);
    w.endLine();
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    for (int i = 1; i <= piles; ++i) {
        w.integer(i, "(I4)", 4, false);
        for (double v : {PILEXG(i), PILEZG(i), PILELG(i), PILEALPHAG(i), PILEBETAG(i)}) {
            w.tab();
            w.real(v, "(ES9.2)", 9, false);
        }
        w.tab();
        w.integer(PILETYPEG(i), "(I9)", 9, false);
        w.endLine();
    }
    w.blankLine();
}

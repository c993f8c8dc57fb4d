/*
 * Writes the closing sections of the report from the model's result arrays: three tables with a
 * row per pile and node, then two with a row per pile head. writeReportResults clamps the pile and
 * node counts once, and the table functions send cell after cell to the ReportWriter, tabs
 * between. A header's underline is recorded before its endLine, because the writer files a range
 * under the line still being built.
 */
#include "results/report/reportresults.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/report/reportwriter.h"

namespace {

using NodeResult = Array2<double, MAXPILES, MAXNODES>;

// A header row of table columns, underlined over its first `styled` characters.
void headerRow(ReportWriter& w, std::initializer_list<std::string_view> titles, std::span<const int> widths,
               int styled) {
    int c = 0;
    for (std::string_view title : titles) {
        if (c > 0) w.tab();
        w.column(title, widths[static_cast<std::size_t>(c++)]);
    }
    w.label(styled, RangeFormat::Underlined);
    w.endLine();
}

constexpr std::array<int, 7> nodeWidths{5, 5, 10, 10, 10, 10, 10};
constexpr std::array<int, 7> headWidths{3, 10, 10, 10, 10, 10, 10};

// One table of section 5.0: a row per pile and node with its depth and the members' values.
void nodeTable(ReportWriter& w, std::initializer_list<std::string_view> titles,
               std::initializer_list<const NodeResult*> members, int piles, int nodes) {
    // Seven columns are 5 + 5 + 5 * 10 = 60 letters and six tabs, 66; the four of the axial force
    // table are 30 letters and three tabs, 33.
    headerRow(w, titles, nodeWidths, titles.size() == 7 ? 66 : 33);
    for (int i = 1; i <= piles; ++i) {
        for (int j = 1; j <= nodes; ++j) {
            w.integer(i, "(I5)", 5, false);
            w.tab();
            w.integer(j, "(I5)", 5, false);
            w.tab();
            // Node 1 is the pile head and node NE + 1 the tip: a 20 m pile with NE = 40 has node 3
            // at 20 * 2 / 40 = 1 m. The test keeps NE = 0 from dividing by zero.
            w.real(NE > 0 ? PILELG(i) * (j - 1) / NE : 0.0, "(F10.4)", 10, false);
            for (const NodeResult* m : members) {
                w.tab();
                w.real((*m)(i, j), "(ES10.3)", 10, false);
            }
            w.endLine();
        }
    }
    w.blankLine();
}

// One table of section 6.0: a row per pile with the head values in the given component order.
void headTable(ReportWriter& w, std::initializer_list<std::string_view> titles,
               const Array2<double, MAXPILES, 6>& member, const std::array<int, 6>& order, int piles) {
    headerRow(w, titles, headWidths, 71);
    for (int i = 1; i <= piles; ++i) {
        w.integer(i, "(I3)", 3, false);
        for (int k : order) {
            w.tab();
            w.real(member(i, k), "(ES10.3)", 10, false);
        }
        w.endLine();
    }
}

}  // namespace

void writeReportResults(ReportWriter& w) {
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    // NE intervals have NE + 1 nodes. A negative NE gives no nodes, so the tables keep only their
    // headers, and the upper bound holds j within the arrays.
    const int nodes = std::clamp(NE, -1, MAXNODES - 1) + 1;

    w.text("5.0 Pile Group Analysis Results");
    w.heading(31);
    w.endLine();
    w.blankLine();
    nodeTable(w, {"Pile", "Node", "Depth (m)", "Ux (m)", "Uz (m)", "Mx (kN.m)", "Mz (kN.m)"},
              {&DISPUW, &DISPUV, &BMUV, &BMUW}, piles, nodes);
    nodeTable(w, {"Pile", "Node", "Depth (m)", "Qx (kN)", "Qz (kN)", "SRx (kN/m)", "SRz (kN/m)"},
              {&SFUW, &SFUV, &SRUW, &SRUV}, piles, nodes);
    nodeTable(w, {"Pile", "Node", "Depth (m)", "Fy (kN)"}, {&PAFORCE}, piles, nodes);

    w.text("6.0 Pile Group Head Analysis Results");
    w.heading(36);
    w.endLine();
    w.blankLine();
    headTable(w, {"No", "Ux (m)", "Uy (m)", "Uz (m)", "Rot-x(rad)", "Rot-y(rad)", "Rot-z(rad)"}, DISPPILEGC,
              {3, 1, 2, 6, 4, 5}, piles);
    w.blankLine();
    // The order list pairs each title with its component: Fy is 1, Fx 3, Fz 2. Titles and list
    // must change together.
    headTable(w, {"No", "Fy (kN)___", "Fx (kN)___", "Fz (kN)___", "My (kN.m) ", "Mx (kN.m) ", "Mz (kN.m) "},
              FORCEPILEGC, {1, 3, 2, 4, 6, 5}, piles);
}

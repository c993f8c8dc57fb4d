/*
 * Shows the input of the piles side by side, one column each. A pile's texts start as "-" and are
 * overwritten only where a value applies, which depends on its section number, the shape of that
 * section and its head connection. Most rows come from the NumberRows table; type, shape,
 * connection and spring are handled separately. Row numbers there count from 1 and must match the
 * order of Labels.
 */
#include "results/tables/showpileinputsummary.h"

#include <algorithm>
#include <string_view>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"

using namespace inputsummary;

namespace {

constexpr std::array<std::string_view, 22> Labels = {
    "Pile Type", "Section Type", "Pile Width - x (m)", "Pile Width - z (m)", "Section Width (m)",
    "Section Height (m)", "Web Thickness (m)", "Flange Thickness (m)", "External Diameter (m)",
    "Internal Diameter (m)", "Pile Length (m)", "Gross Section Area (m^2)", "Section Perimeter (m)",
    "Moment of Inertia, Ixx (m^4)", "Moment of Inertia, Izz (m^4)", "Pile Material Stiffness (kPa)",
    "Pile Batter in XY Plan (Degree)", "Pile Batter in YZ Plan (Degree)", "Pile Top Boundary",
    "Rotational Spring (kN.m/rad)", "X Coord (m)", "Z Coord (m)"};

// SECTIONSHAPE 1..8; shapes 7 and 8 read as 2 and 4.
constexpr std::array<std::string_view, 8> ShapeNames = {
    "Circular Section", "Rectangular Section", "Octagonal Section", "H Section",
    "Pipe Section",     "User Defined Section", "Rectangular Section", "H Section"};

// Indexed by the connection code 0, 1 or 2.
constexpr std::array<std::string_view, 3> Connections = {"Pinned", "Rigid", "Partially Restrained"};

using SectionValues = Array1<double, MAXSECTIONS>;
using PileValues = Array1<double, MAXPILES>;

// The shapes a row is written for: bit k for shape k, or every code at all.
constexpr unsigned shapes(std::initializer_list<int> codes) {
    // Shape k sets bit k, so shapes({2, 4}) is 4 + 16 = 20. Bit 0 stays clear.
    unsigned bits = 0;
    for (int c : codes) bits |= 1u << c;
    return bits;
}
constexpr unsigned EveryCode = ~0u;

// Exactly one of the two pointers is set; it decides whether the section number or the pile number
// is the index.
struct NumberRow {
    int row;
    const SectionValues* section;  // a property of the pile's section, or
    const PileValues* pile;        // a value of the pile itself
    unsigned shapes;
    std::string_view format;
};

// P1SECTION and P2SECTION each serve two rows, with shape sets that do not overlap. A pipe, shape
// 5, fills rows 9 and 10 and leaves 5 to 8 at "-"; an octagon, shape 3, fills row 5 but not 6.
const std::array<NumberRow, 18> NumberRows = {{
    {3, &PILEDXSECTION, nullptr, shapes({1, 2, 3, 4, 5, 6, 7, 8}), "(F8.3)"},
    {4, &PILEDZSECTION, nullptr, shapes({1, 2, 3, 4, 5, 6, 7, 8}), "(F8.3)"},
    {5, &P1SECTION, nullptr, shapes({2, 3, 4, 6, 7, 8}), "(F8.3)"},
    {6, &P2SECTION, nullptr, shapes({2, 4, 7, 8}), "(F8.3)"},
    {7, &P3SECTION, nullptr, shapes({4, 8}), "(F8.3)"},
    {8, &P4SECTION, nullptr, shapes({4, 8}), "(F8.3)"},
    {9, &P1SECTION, nullptr, shapes({1, 5}), "(F8.3)"},
    {10, &P2SECTION, nullptr, shapes({5}), "(F8.3)"},
    {11, nullptr, &PILELG, EveryCode, "(F8.3)"},
    {12, &PILEASSECTION, nullptr, EveryCode, "(F8.3)"},
    {13, &PILELSSECTION, nullptr, EveryCode, "(F8.3)"},
    {14, &PILEIXXSECTION, nullptr, EveryCode, "(F13.8)"},
    {15, &PILEIZZSECTION, nullptr, EveryCode, "(F13.8)"},
    {16, &PILEESECTION, nullptr, EveryCode, "(ES11.3)"},
    {17, nullptr, &PILEALPHAG, EveryCode, "(F6.2)"},
    {18, nullptr, &PILEBETAG, EveryCode, "(F6.2)"},
    {21, nullptr, &PILEXG, EveryCode, "(F6.2)"},
    {22, nullptr, &PILEZG, EveryCode, "(F6.2)"},
}};

// EveryCode is tested first because it must also pass shape 0 and codes above 8. The range check
// keeps the shift valid: for shapes({5}) = 32 and shape 5, 32 >> 5 & 1 is 1.
bool writtenFor(unsigned rowShapes, int shape) {
    return rowShapes == EveryCode || (shape >= 1 && shape <= 8 && (rowShapes >> shape & 1u));
}

// A value too wide for its format shows the conversion's overflow text.
void putNumber(SummaryText& text, double value, std::string_view format) {
    IDoubleToString(value, std::span<char>(text.chars), format);
}

}  // namespace

void GETPILEPROPERTYITEMTXT(PileSummaryTexts& items) {
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = Labels[i];
}

void GETPILEPROPERTYVALTXT(PileSummaryTexts& texts, int j) {
    texts.fill(SummaryText("-"));
    if (j < 1 || j > MAXPILES) return;
    const int s = PILETYPEG(j);
    const bool section = s >= 1 && s <= MAXSECTIONS;
    // Without a valid section the shape is 0, which no listed shape set contains.
    const int shape = section ? STSECTION(s) : 0;
    if (section) {
        // Any type code other than 1 reads as bored.
        texts[0] = PTSECTION(s) == 1 ? "Driven Pile" : "Bored Pile / Drilled Shaft";
        if (shape >= 1 && shape <= 8) texts[1] = ShapeNames[static_cast<std::size_t>(shape - 1)];
    }
    for (const NumberRow& r : NumberRows) {
        // This guards the section arrays against a bad index. The pile's own rows 11, 17, 18, 21
        // and 22 are still written for such a pile.
        if (r.section && !section) continue;
        if (!writtenFor(r.shapes, shape)) continue;
        putNumber(texts[static_cast<std::size_t>(r.row - 1)], r.section ? (*r.section)(s) : (*r.pile)(j), r.format);
    }
    const int connection = BOUNDARYOPTIONARRAY(j);
    if (connection >= 0 && connection <= 2) texts[18] = Connections[static_cast<std::size_t>(connection)];
    // The spring stiffness is written only for a partially restrained head; for pinned and rigid
    // ones row 20 keeps its "-".
    if (connection == 2) putNumber(texts[19], PILEHEADSPRINGARRAY(j), "(F10.2)");
}

void SHOWPILEINPUTSUMMARY() {
    const int N = std::clamp(PILEN, 0, MAXPILES);
    // The row count 22 has to agree with the size of Labels and with the template argument below.
    // With no piles the grid gets its row labels and no columns.
    buildSummaryGrid(PileSummaryDialog, PileSummaryIcon, 22, itemColumns(N, 90, "Pile No", "(I3)", summaryColour),
                     "Pile Parameters");

    putLabelledColumns<22>(N, GETPILEPROPERTYITEMTXT, GETPILEPROPERTYVALTXT, Blanks::Strip);
}

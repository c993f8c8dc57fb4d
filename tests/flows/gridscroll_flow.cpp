// Tables read again after the engineer scrolled them and closed their window: every number
// shown stands beside its own row name and column heading, the picture on the screen is what
// the table holds now, and the scroll bars stand where the table is scrolled.
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using flows::Program;
using flows::ShownGrid;

// The number a cell shows agrees with a stored one to the half unit of its last digit shown
// ("12.34", "-1.234E-02").
bool readsAs(const std::string& shown, double stored) {
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::string text = shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    const std::size_t point = text.find('.'), exponent = text.find_first_of("Ee");
    const std::size_t mantissaEnd = exponent == std::string::npos ? text.size() : exponent;
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissaEnd - point - 1);
    const int power = exponent == std::string::npos ? 0 : std::stoi(text.substr(exponent + 1));
    return std::abs(value - stored) <= 0.5 * std::pow(10.0, power - decimals) * (1 + 1e-9) + 1e-12 * std::abs(stored);
}

// The number at the end of a heading: "Pile No  3" 3, "Y (mm) for Node  12" 12.
int trailingNumber(const std::string& heading) {
    const std::size_t digits = heading.find_last_not_of("0123456789");
    return digits + 1 < heading.size() ? std::stoi(heading.substr(digits + 1)) : 0;
}

// What a table shows in a cell: the stored number, or nothing known (a text, an empty cell).
// `row` is the row shown there (from 1), `cells` the row's texts under `headings`, `pile` the
// pile the table is of (0: the table is of many).
using StoredNumber =
    std::function<std::optional<double>(const std::string& label, int row, const std::string& heading,
                                        const std::vector<std::string>& cells, const std::vector<std::string>& headings,
                                        int pile)>;

struct Table {
    std::string name;
    int dialog, grid;
    std::function<void(Program&)> open, close;
    int rows, columns;  // how far the engineer scrolls it down and to the right
    StoredNumber stored = nullptr;          // none: the table is read against its own cells only
    std::function<int(Program&)> pile = nullptr;  // the pile the table is of, none: of many
};

const GridRecord& gridOfTable(const Table& t) { return *gridOf(*findDialogById(t.dialog)->field(t.grid)); }

// Every cell shown is the table's own cell under the row's name (by its label where the rows
// have labels) and the column's heading, and its number the stored result.
void expectNamesBesideTheirNumbers(Program& p, const Table& t, const ShownGrid& shown) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(shown.pictureCurrent) << "the picture on the screen is left from before";
    EXPECT_TRUE(shown.barsFollow) << "the scroll bars stand elsewhere than the table";
    ASSERT_FALSE(shown.rows.empty());
    ASSERT_FALSE(shown.headings.empty());
    const int pile = t.pile ? t.pile(p) : 0;
    const int topRow = p.read([&] { return gridOfTable(t).topRow; });
    int numbers = 0;
    for (std::size_t s = 0; s < shown.rows.size(); ++s) {
        const ShownGrid::Row& r = shown.rows[s];
        // The row the label names, else the row shown in that place.
        const int row = p.read([&] {
            const GridRecord& g = gridOfTable(t);
            if (r.label.empty()) return topRow + static_cast<int>(s);
            for (int k = 0; k < g.rowCount; ++k)
                if (YYGridGetRowLabel(g, k) == r.label) return k;
            return -1;
        });
        ASSERT_GE(row, 0) << "no row is named " << r.label;
        for (std::size_t c = 0; c < shown.headings.size(); ++c) {
            const std::string& heading = shown.headings[c];
            const std::string held = p.read([&] {
                const GridRecord& g = gridOfTable(t);
                for (int column = 0; column < g.columnCount; ++column)
                    if (YYGridGetColumnLabel(g, column + 1) == heading) {
                        std::string text;
                        YYGridCellText(g, column, row, text, 0);
                        return text;
                    }
                return "no column " + heading;
            });
            EXPECT_EQ(r.cells[c], held) << "\"" << r.label << "\" (row " << row + 1 << "), \"" << heading << "\"";
            if (!t.stored || r.cells[c].find_first_not_of(' ') == std::string::npos) continue;
            const std::optional<double> stored =
                p.read([&] { return t.stored(r.label, row + 1, heading, r.cells, shown.headings, pile); });
            if (!stored) continue;
            ++numbers;
            EXPECT_TRUE(readsAs(r.cells[c], *stored))
                << "\"" << r.label << "\", \"" << heading << "\" shows " << r.cells[c] << ", stored " << *stored;
        }
    }
    if (t.stored) {
        EXPECT_GT(numbers, 0) << "no stored number read";
    }
}

// Scrolls the table, closes it, opens it again and reads it.
void scrollCloseAndReopen(Program& p, const Table& t) {
    SCOPED_TRACE(t.name);
    t.open(p);
    ASSERT_TRUE(p.dialogShown(t.dialog));
    flows::scrollGrid(p, t.dialog, t.grid, t.rows, t.columns);
    const auto [top, left] = p.read([&] {
        const GridRecord& g = gridOfTable(t);
        return std::pair(g.topRow, g.firstVisibleColumn);
    });
    ASSERT_TRUE((t.rows == 0 || top > 0) && (t.columns == 0 || left > 0)) << "scrolled to " << top << ", " << left;
    EXPECT_TRUE(flows::shownGrid(p, t.dialog, t.grid).pictureCurrent) << "scrolled: pixels left from before";
    t.close(p);
    ASSERT_FALSE(p.dialogShown(t.dialog));
    t.open(p);
    ASSERT_TRUE(p.dialogShown(t.dialog));
    expectNamesBesideTheirNumbers(p, t, flows::shownGrid(p, t.dialog, t.grid));
    // Shown semi-modeless, it holds the program's input while it is up.
    t.close(p);
}

// A value looked up by name in a list of names and values.
struct Named {
    const char* name;
    std::function<double()> value;
};
std::optional<double> byName(const std::string& name, std::initializer_list<Named> list) {
    // A row label keeps the closing blank of its line in the resources, which nobody sees.
    const std::string seen = name.substr(0, name.find_last_not_of(' ') + 1);
    for (const Named& n : list)
        if (seen == n.name) return n.value();
    return std::nullopt;
}

// ---- the tables and the results they show

const Table pileTopSummary = {
    .name = "Pile Group Results Summary", .dialog = pilecapresults::SummaryDialog, .grid = pilecapresults::PileGrid,
    .open = [](Program& p) {
        if (!p.dialogShown(pilecapresults::CapDialog)) p.menu({"Result Graph", "Pile Top Results"});
        p.click(pilecapresults::CapDialog, pilecapresults::SummaryButton);
    },
    .close = [](Program& p) { p.closeDialog(pilecapresults::SummaryDialog); }, .rows = 4, .columns = 1,
    .stored = [](const std::string& label, int, const std::string& heading, const std::vector<std::string>&,
       const std::vector<std::string>&, int) -> std::optional<double> {
        const int p = trailingNumber(heading);
        if (p < 1 || p > PILEN) return std::nullopt;
        const std::optional<double> value = byName(label, {
            {"Pile Diameter (m)", [p] { return P1SECTION(PILETYPEG(p)); }},
            {"Pile Length (m)", [p] { return PILELG(p); }},
            {"Pile X Coordinate (m)", [p] { return PILEXG(p); }},
            {"Pile Z Coordinate (m)", [p] { return PILEZG(p); }},
            {"Displacement x (m)", [p] { return DISPPILEGC(p, 3); }},
            {"Displacement y (m)", [p] { return DISPPILEGC(p, 1); }},
            {"Displacement z (m)", [p] { return DISPPILEGC(p, 2); }},
            {"Rotation x (rad)", [p] { return DISPPILEGC(p, 6); }},
            {"Rotation y (rad)", [p] { return DISPPILEGC(p, 4); }},
            {"Rotation z (rad)", [p] { return DISPPILEGC(p, 5); }},
            {"Axial Force Fy (kN)", [p] { return FORCEPILEGC(p, 1); }},
            {"Shear Force Fx (kN)", [p] { return FORCEPILEGC(p, 3); }},
            {"Shear Force Fz (kN)", [p] { return FORCEPILEGC(p, 2); }},
            {"Torsion My (kN.m)", [p] { return FORCEPILEGC(p, 4); }},
            {"Moment Mx (kN.m)", [p] { return FORCEPILEGC(p, 6); }},
            {"Moment Mz (kN.m)", [p] { return FORCEPILEGC(p, 5); }},
        });
        if (!value) ADD_FAILURE() << "a value named \"" << label << "\"";
        return value;
    }};

// The quantities along a pile by their headings, as stored at a node.
std::optional<double> alongThePile(const std::string& heading, int p, int node) {
    if (p < 1 || p > PILEN || node < 1 || node > NE + 1) return std::nullopt;
    const auto both = [](double a, double b) { return std::sqrt(a * a + b * b); };
    return byName(heading, {
        {"Depth (m)", [&] { return PILELG(p) * (node - 1) / NE; }},
        {"Level (m)", [&] { return PILETOPRL - PILELG(p) * (node - 1) / NE; }},
        {"Ux (mm)", [&] { return DISPUW(p, node) * 1000; }},
        {"Uz (mm)", [&] { return DISPUV(p, node) * 1000; }},
        {"Uxz (mm)", [&] { return both(DISPUW(p, node), DISPUV(p, node)) * 1000; }},
        {"Mx (kN.m)", [&] { return BMUV(p, node); }},
        {"Mz (kN.m)", [&] { return BMUW(p, node); }},
        {"Mxz (kN.m)", [&] { return both(BMUW(p, node), BMUV(p, node)); }},
        {"Qx (kN)", [&] { return SFUW(p, node); }},
        {"Qz (kN)", [&] { return SFUV(p, node); }},
        {"Qxz (kN)", [&] { return both(SFUW(p, node), SFUV(p, node)); }},
        {"SRx (kN/m)", [&] { return SRUW(p, node); }},
        {"SRz (kN/m)", [&] { return SRUV(p, node); }},
        {"SRxz (kN/m)", [&] { return both(SRUW(p, node), SRUV(p, node)); }},
        {"Fy (kN)", [&] { return PAFORCE(p, node); }},
    });
}

const Table nodeTable = {
    .name = "Tabulated Results along Pile Length", .dialog = resulttables::NodeTableDialog,
    .grid = resulttables::NodeTableGrid,
    .open = [](Program& p) { p.menu({"Result Graph", "Tabulated Results along Pile Length"}); },
    .close = [](Program& p) { p.closeDialog(resulttables::NodeTableDialog); }, .rows = 5, .columns = 2,
    .stored = [](const std::string&, int row, const std::string& heading, const std::vector<std::string>&,
                 const std::vector<std::string>&, int) -> std::optional<double> {
        // The nodes of the piles marked for the 3D view, pile after pile.
        const int nodes = NE + 1;
        int k = (row - 1) / nodes, pile = 0;
        for (int i = 1; i <= PILEN && pile == 0; ++i)
            if (PILE3DSELECT(i) >= 1 && k-- == 0) pile = i;
        const int node = (row - 1) % nodes + 1;
        if (heading == "Pile No" || heading == "Node") return heading == "Node" ? node : pile;
        return alongThePile(heading, pile, node);
    }};

// The pile chosen in a dialog's pile menu ("  2").
std::function<int(Program&)> chosenPile(int dialog, int menu) {
    return [dialog, menu](Program& p) { return std::stoi(p.fieldText(dialog, menu)); };
}

const Table resultsValues = {
    .name = "Analysis Results, the values along the pile", .dialog = resultsdialog::DialogId,
    .grid = resultsdialog::ValueGrid,
    .open = [](Program& p) {
        p.menu({"Result Graph", "Bending Moment Mx vs. Depth"});
        if (p.fieldText(resultsdialog::DialogId, resultsdialog::WidthButton).find("Display") != std::string::npos)
            p.click(resultsdialog::DialogId, resultsdialog::WidthButton);
    },
    .close = [](Program& p) { p.click(resultsdialog::DialogId, resultsdialog::CloseButton); }, .rows = 3, .columns = 0,
    .stored = [](const std::string&, int row, const std::string& heading, const std::vector<std::string>&,
                 const std::vector<std::string>&, int pile) { return alongThePile(heading, pile, row); },
    .pile = chosenPile(resultsdialog::DialogId, resultsdialog::PileMenu)};

const Table pyCurves = {
    .name = "P-Y Curve Result Table", .dialog = resulttables::CurveTableDialog, .grid = resulttables::CurveTableGrid,
    .open = [](Program& p) {
        if (!p.dialogShown(pycurveoutput::PyCurvesDialog)) p.menu({"Result Graph", "P-Y Curve Plot"});
        p.click(pycurveoutput::PyCurvesDialog, pycurveoutput::TableButton);
    },
    .close = [](Program& p) { p.closeDialog(resulttables::CurveTableDialog); }, .rows = 3, .columns = 0,
    .stored = [](const std::string&, int row, const std::string& heading, const std::vector<std::string>&,
       const std::vector<std::string>&, int) -> std::optional<double> {
        const int node = trailingNumber(heading);
        if (node < 1 || node > MAXPYPLOTNODES || row > PYCURVEPOINTS) return std::nullopt;
        if (heading.rfind("Y (mm) for Node", 0) == 0) return PYDISPG(row, node) * 1000;
        if (heading.rfind("Pu (kN/m) for Node", 0) == 0) return PYPUG(row, node);
        return std::nullopt;
    }};

const Table headCurves = {
    .name = "Pile-head curves table", .dialog = headcurves::TableDialog, .grid = headcurves::TableGrid,
    .open = [](Program& p) {
        if (!p.dialogShown(headcurves::DialogId)) p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
        p.click(headcurves::DialogId, headcurves::TableButton);
    },
    .close = [](Program& p) { p.closeDialog(headcurves::TableDialog); }, .rows = 3, .columns = 1,
    .stored = [](const std::string&, int j, const std::string& heading, const std::vector<std::string>&,
       const std::vector<std::string>&, int p) -> std::optional<double> {
        if (p < 1 || p > PILEN || j > HEADCURVEPOINTS) return std::nullopt;
        return byName(heading, {
            {"Pile Settlement (mm)", [&] { return MODE3DISPCG(p, j) * 1000; }},
            {"Pile Compression (kN)", [&] { return MODE3FORCECG(p, j); }},
            {"Pile Uplift (mm)", [&] { return MODE3DISPTG(p, j) * 1000; }},
            {"Pile Tension (kN)", [&] { return MODE3FORCETG(p, j); }},
            {"Pile Head Rotation (Rad)", [&] { return MODE4TWISTG(p, j); }},
            {"Pile Head Moment (kN.m)", [&] { return MODE4TORQUEG(p, j); }},
        });
    },
    .pile = chosenPile(headcurves::DialogId, headcurves::PileMenu)};

const Table pileInput = {
    .name = "Summarised Pile Properties", .dialog = inputsummary::PileSummaryDialog, .grid = inputsummary::Grid,
    .open = [](Program& p) { p.menu({"Project", "Pile Information"}); },
    .close = [](Program& p) { p.closeDialog(inputsummary::PileSummaryDialog); }, .rows = 0, .columns = 2,
    .stored = [](const std::string& label, int, const std::string& heading, const std::vector<std::string>&,
       const std::vector<std::string>&, int) -> std::optional<double> {
        const int p = trailingNumber(heading);
        if (p < 1 || p > PILEN) return std::nullopt;
        const int s = PILETYPEG(p);
        return byName(label, {
            {"Pile Width - x (m)", [s] { return PILEDXSECTION(s); }},
            {"Pile Width - z (m)", [s] { return PILEDZSECTION(s); }},
            {"Pile Length (m)", [p] { return PILELG(p); }},
            {"Gross Section Area (m^2)", [s] { return PILEASSECTION(s); }},
            {"Section Perimeter (m)", [s] { return PILELSSECTION(s); }},
            {"Moment of Inertia, Ixx (m^4)", [s] { return PILEIXXSECTION(s); }},
            {"Moment of Inertia, Izz (m^4)", [s] { return PILEIZZSECTION(s); }},
            {"Pile Material Stiffness (kPa)", [s] { return PILEESECTION(s); }},
            {"Pile Batter in XY Plan (Degree)", [p] { return PILEALPHAG(p); }},
            {"Pile Batter in YZ Plan (Degree)", [p] { return PILEBETAG(p); }},
            {"X Coord (m)", [p] { return PILEXG(p); }},
            {"Z Coord (m)", [p] { return PILEZG(p); }},
        });
    }};

const Table soilInput = {
    .name = "Summarised Soil Properties", .dialog = inputsummary::SoilSummaryDialog, .grid = inputsummary::Grid,
    .open = [](Program& p) { p.menu({"Project", "Layer Information"}); },
    .close = [](Program& p) { p.closeDialog(inputsummary::SoilSummaryDialog); }, .rows = 0, .columns = 1};

void runAgain(Program& p) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

}  // namespace

// The issue as the engineer met it: the pile grid scrolled a few rows down, closed and opened
// again showed each pile's numbers under the names of the rows four further down, after new
// runs and a new project too.
FLOW(GridScroll, PileTopSummaryNamesEachNumber) {
    flows::newProjectAndRun(p);
    scrollCloseAndReopen(p, pileTopSummary);
    runAgain(p);
    scrollCloseAndReopen(p, pileTopSummary);
    p.menu({"File", "New"});
    flows::newProjectAndRun(p);
    scrollCloseAndReopen(p, pileTopSummary);
}

FLOW(GridScroll, ResultTablesNameEachNumber) {
    flows::newProjectAndRun(p);
    for (const Table* t : {&nodeTable, &resultsValues, &pyCurves, &headCurves}) {
        scrollCloseAndReopen(p, *t);
        // The plot a table was opened from holds the input too.
        for (int plot : {pycurveoutput::PyCurvesDialog, headcurves::DialogId})
            if (p.dialogShown(plot)) p.closeDialog(plot);
    }
}

FLOW(GridScroll, InputSummariesNameEachNumber) {
    flows::newProject(p);
    for (const Table* t : {&pileInput, &soilInput}) scrollCloseAndReopen(p, *t);
}

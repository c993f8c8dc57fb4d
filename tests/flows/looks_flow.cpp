// What the engineer sees: piles standing at one spot in the Pile Top Results plan still draw
// their circle, the 3D view writes its file's path as it is, every character and word, the
// result grids show the colours their columns are given, framed fields show their sunken edge,
// and grid headings keep the spaces between their words.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/dialoghost.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kLayoutTable = 166, kLayoutGrid = 1484, kLayoutSave = 1490, kLayoutOk = 1491;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032, kCapResults = 156;
constexpr int kView3D = 181, kView3DPicture = 1518;
constexpr int kResultsPlot = 140, kPileGrid = 1319;
constexpr int kPyCurves = 103, kPyTableButton = 1195, kPyTable = 142, kPyGrid = 1201;

// Pixels of the circles' outline colour in the plan.
int outlinePixels(const QImage& plan) {
    int count = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) count += plan.pixel(x, y) == qRgb(191, 0, 191);
    return count;
}

// The colours a grid shows in a cell (row and column 1-based): behind its text, a few pixels in
// from the cell's right edge at mid-height (clear of a frame and of the text), and whether any of
// its text is drawn in `ink`.
struct CellLook {
    QRgb background;
    bool inked;
};
CellLook cellLook(flows::Program& p, int dialog, int grid, int row, int column, QRgb ink) {
    const QImage shown = p.grab(flows::Target::dialogField(dialog, grid));
    const QRect cell = p.read([&] {
        const GridRecord& g = harness::dialogGrid(dialog, grid);
        return QRect(g.rowLabelWidth + gridColumnLeft(g, column - 1) + 1,
                     g.headerHeight + (row - 1 - g.topRow) * (g.rowHeight - 1) + 1,
                     g.columns[static_cast<std::size_t>(column - 1)].width - 2, g.rowHeight - 2);
    });
    bool inked = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) inked = inked || shown.pixel(x, y) == ink;
    return {shown.pixel(cell.right() - 4, cell.center().y()), inked};
}

// A field's pixels as the whole screen shows them.
QImage fieldOnScreen(flows::Program& p, int dialog, int field) {
    const QRect box = p.read([&] {
        const plat::Control& c = *findDialogById(dialog)->field(field)->control;
        const plat::Point top = c.mapToGlobal({0, 0});
        const plat::Rect size = c.geometry();
        return QRect(top.x, top.y, size.width, size.height);
    });
    return p.screen().copy(box);
}

// The colour of one line of a field, `depth` pixels in from its side, when the whole line (its
// corners left out) has one colour; 0 when it has several.
enum Side { Top, Left, Bottom, Right };
QRgb edgeLine(const QImage& f, Side side, int depth) {
    std::vector<QRgb> line;
    const bool across = side == Top || side == Bottom;
    const int at = side == Top || side == Left ? depth : (across ? f.height() : f.width()) - 1 - depth;
    for (int k = 2; k < (across ? f.width() : f.height()) - 2; ++k) line.push_back(across ? f.pixel(k, at) : f.pixel(at, k));
    return std::all_of(line.begin(), line.end(), [&](QRgb c) { return c == line.front(); }) ? line.front() : 0;
}

}  // namespace

// The result grids colour their columns, though none of their cells can be typed into: the
// results plot's pile numbers and lengths black on lavender, the p-y table's Y and Pu columns
// yellow and green, the cells the editor stands on too.
FLOW(Looks, TheResultGridsShowTheirColumnsColours) {
    flows::newProjectAndRun(p);
    const QRgb black = qRgb(0, 0, 0);
    p.menu({"Result Graph", "Bending Moment Mx vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResultsPlot));
    for (int column : {2, 3})
        for (int row : {1, 2}) {
            const CellLook look = cellLook(p, kResultsPlot, kPileGrid, row, column, black);
            EXPECT_EQ(look.background, qRgb(204, 204, 255)) << row << "," << column;
            EXPECT_TRUE(look.inked) << row << "," << column;
        }
    p.closeDialog(kResultsPlot);

    p.menu({"Result Graph", "P-Y Curve Plot"});
    p.click(kPyCurves, kPyTableButton);
    ASSERT_TRUE(p.dialogShown(kPyTable));
    for (int row : {1, 2}) {
        EXPECT_EQ(cellLook(p, kPyTable, kPyGrid, row, 1, black).background, qRgb(236, 232, 156)) << row;
        EXPECT_EQ(cellLook(p, kPyTable, kPyGrid, row, 2, black).background, qRgb(97, 245, 139)) << row;
    }
}

FLOW(Looks, PilesAtOneSpotDrawTheirCircleInThePileTopPlan) {
    flows::newProject(p);
    // Pile 2 moved onto pile 1.
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    for (int column : {2, 3}) {
        const std::string value = p.cellText(kLayoutTable, kLayoutGrid, 1, column);
        p.doubleClickCell(kLayoutTable, kLayoutGrid, 2, column);
        p.typeText(value);
        p.key(flows::Tab);
    }
    p.click(kLayoutTable, kLayoutSave);
    p.click(kLayoutTable, kLayoutOk);
    ASSERT_EQ(p.read([] { return std::to_string(PILEXG(2)) + "," + std::to_string(PILEZG(2)); }),
              p.read([] { return std::to_string(PILEXG(1)) + "," + std::to_string(PILEZG(1)); }));
    p.menu({"Analyze", "Run Analysis"});
    p.click(kAnalyze, kAnalyzeOk);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));
    const QImage plan = p.grab(flows::Target::dialogArea(kCapResults));
    EXPECT_GT(outlinePixels(plan), 100);
}

// The path line at the foot of the 3D view, in its small face: "flow" keeps its "fl" and
// "NewFile" stays one word, each character in columns of its own.
FLOW(Looks, TheThreeDViewWritesItsFilesPathAsItIs) {
    flows::newProject(p);
    std::filesystem::create_directory(p.path("flow"));
    p.answers().answerFile(p.path("flow/NewFile.grp"));
    p.menu({"File", "Save As"});
    const std::string path = p.read([] { return INPUTFILENAME.trimmed(); });
    ASSERT_EQ(path, p.path("flow/NewFile.grp"));
    ASSERT_EQ(path.find(' '), std::string::npos);
    ASSERT_LE(path.size(), 120u);  // written whole, not shortened in its middle

    // The path's blue in the pane's lowest rows, left of its middle: runs of columns, one a glyph.
    const QImage pane = p.grab(flows::Target::dialogField(kView3D, kView3DPicture));
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < pane.width() / 2; ++x) {
        bool ink = false;
        for (int y = pane.height() * 9 / 10; y < pane.height() && !ink; ++y) ink = pane.pixel(x, y) == qRgb(0, 0, 255);
        if (ink && (runs.empty() || runs.back().second != x - 1)) runs.push_back({x, x});
        else if (ink) runs.back().second = x;
    }
    ASSERT_EQ(runs.size(), path.size()) << path;
    // One word: no gap between its glyphs reads as a space, twice the narrowest one's width.
    int narrowest = pane.width(), widest = 0;
    for (std::size_t k = 1; k < runs.size(); ++k) {
        const int gap = runs[k].first - runs[k - 1].second - 1;
        narrowest = std::min(narrowest, gap), widest = std::max(widest, gap);
    }
    EXPECT_LE(widest, 2 * narrowest);
}

// A static field with a frame in its template shows a sunken edge, a line darker above and left
// than below and right: the soil layer's colour swatch on its pale colour, a colour swatch of the
// 3D display settings, the load cases' sign convention, which the program draws inside the edge,
// and the picture of the global and local axes.
FLOW(Looks, FramedFieldsShowASunkenEdge) {
    constexpr int kSoilLayer = 120, kSwatch = 1020, kLayerList = 1005, kView3DSettings = 161, kPileSwatch = 1365;
    constexpr int kLoadCases = 163, kSignPicture = 1087;
    constexpr int kInputTabs = 224, kTabs = 1555, kPilePage = 182, kPileEdit = 1519, kPilePosition = 184,
                  kShowAxes = 1339, kAxes = 154, kAxesPicture = 1338;
    const struct {
        std::string name;
        std::function<void(flows::Program&)> open;
        int dialog, field;
    } framed[] = {
        {"soil layer colour", [](flows::Program& q) { q.menu({"Define", "Soil Layers and Properties"}); }, kSoilLayer,
         kSwatch},
        {"pile colour", [](flows::Program& q) { q.menu({"View", "Settings"}); }, kView3DSettings, kPileSwatch},
        {"sign convention", [](flows::Program& q) { q.menu({"Define", "Loading on Pile Cap"}); }, kLoadCases,
         kSignPicture},
        {"axes picture",
         [](flows::Program& q) {
             q.clickItem(kInputTabs, kTabs, "Pile");
             q.click(kPilePage, kPileEdit);
             q.click(kPilePosition, kShowAxes);
         },
         kAxes, kAxesPicture},
    };
    flows::newProject(p);
    for (const auto& f : framed) {
        SCOPED_TRACE(f.name);
        f.open(p);
        ASSERT_TRUE(p.dialogShown(f.dialog));
        const QImage shown = fieldOnScreen(p, f.dialog, f.field);
        const QRgb upper[] = {edgeLine(shown, Top, 0), edgeLine(shown, Left, 0)};
        const QRgb lower[] = {edgeLine(shown, Bottom, 0), edgeLine(shown, Right, 0)};
        EXPECT_NE(upper[0], 0u);
        EXPECT_EQ(upper[0], upper[1]);
        EXPECT_NE(lower[0], 0u);
        EXPECT_EQ(lower[0], lower[1]);
        EXPECT_GT(qGray(lower[0]), qGray(upper[0]) + 40);
        if (f.field == kSwatch) {
            // Inside its edge the swatch shows the layer's colour.
            p.clickItem(kSoilLayer, kLayerList, "1     New First Layer - Sand");
            const QImage swatch = fieldOnScreen(p, kSoilLayer, kSwatch);
            const int colour = p.read([] { return LAYERCOLOR(1); });
            const QRgb layer = qRgb(colour % 256, colour / 256 % 256, colour / 65536);
            EXPECT_EQ(swatch.pixel(1, swatch.height() / 2), layer);
            EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() - 2), layer);
        }
        if (f.field == kSignPicture) {
            // The picture's own border, drawn round its rim, lies whole just inside the edge.
            const QRgb border = edgeLine(shown, Top, 1);
            EXPECT_NE(border, 0u);
            for (const Side s : {Left, Bottom, Right}) EXPECT_EQ(edgeLine(shown, s, 1), border) << s;
            EXPECT_NE(border, upper[0]);
            EXPECT_NE(border, lower[0]);
        }
        p.closeDialog(f.dialog);
    }
}

// The headings of the wizard's spacing table: the space between two words is as wide as the face
// makes a space, and wider than any gap between two letters of a word, in every heading.
FLOW(Looks, GridHeadingsKeepTheSpacesBetweenTheirWords) {
    constexpr int kWizard = 186, kFirstSpacing = 1540, kSpacing = 187, kSpacingGrid = 1539;
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    ASSERT_TRUE(p.dialogShown(kWizard));
    p.click(kWizard, kFirstSpacing);
    ASSERT_TRUE(p.dialogShown(kSpacing));
    const QImage shown = p.grab(flows::Target::dialogField(kSpacing, kSpacingGrid));
    struct Heading {
        std::string text;
        QRect box;
    };
    const std::vector<Heading> headings = p.read([] {
        const GridRecord& g = harness::dialogGrid(kSpacing, kSpacingGrid);
        std::vector<Heading> out;
        for (std::size_t c = 0; c < g.columns.size(); ++c)
            out.push_back({g.columnHeader[c + 1].text,
                           QRect(g.rowLabelWidth + gridColumnLeft(g, static_cast<int>(c)) + 3, 2,
                                 g.columns[c].width - 6, g.headerHeight - 4)});
        return out;
    });
    ASSERT_EQ(headings.size(), 3u);
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.text);
        // Runs of inked columns: a glyph each, or glyphs that touch.
        std::vector<std::pair<int, int>> runs;
        for (int x = h.box.left(); x <= h.box.right(); ++x) {
            bool ink = false;
            for (int y = h.box.top(); y <= h.box.bottom() && !ink; ++y) ink = qGray(shown.pixel(x, y)) < 80;
            if (ink && (runs.empty() || runs.back().second != x - 1)) runs.push_back({x, x});
            else if (ink) runs.back().second = x;
        }
        std::vector<int> gaps;
        for (std::size_t k = 1; k < runs.size(); ++k) gaps.push_back(runs[k].first - runs[k - 1].second - 1);
        const auto spaces = static_cast<std::size_t>(std::count(h.text.begin(), h.text.end(), ' '));
        ASSERT_GT(gaps.size(), spaces);
        std::sort(gaps.begin(), gaps.end(), std::greater<>());
        for (std::size_t k = 0; k < spaces; ++k) {
            EXPECT_GE(gaps[k], 3) << "space " << k + 1;
            EXPECT_GT(gaps[k], gaps[spaces]) << "space " << k + 1;
        }
    }
}

// What the engineer sees: piles standing at one spot in the Pile Top Results plan still draw
// their circle, and the 3D view writes its file's path as it is, every character and word.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kLayoutTable = 166, kLayoutGrid = 1484, kLayoutSave = 1490, kLayoutOk = 1491;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032, kCapResults = 156;
constexpr int kView3D = 181, kView3DPicture = 1518;

// Pixels of the circles' outline colour in the plan.
int outlinePixels(const QImage& plan) {
    int count = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) count += plan.pixel(x, y) == qRgb(191, 0, 191);
    return count;
}

}  // namespace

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

// What the engineer sees: piles standing at one spot in the Pile Top Results plan still draw
// their circle.
#include <QImage>

#include <string>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kLayoutTable = 166, kLayoutGrid = 1484, kLayoutSave = 1490, kLayoutOk = 1491;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032, kCapResults = 156;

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

// "Results Table" of the p-y curve output: the ticked nodes become the selection (node 1 when
// none is), the curves of the pile in the menu are computed, plotted in their colours into
// picture 1200 and listed in grid 1201 of dialog 142, two coloured columns per node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/load/pycurveoutput.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/fonts.h"
#include "results/tables/showpycurveresultstable.h"
#include "soil/calculatepydisppu.h"
#include "tests/results/resultcurvesfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/screen/elementrecorder.h"

namespace {

// Palette slots 16 and 32 of the toolkit's default palette: the colours of curves 1 and 2.
constexpr int Curve1 = 195, Curve2 = 131;

// Two piles of 10 m with 20 elements; each node of pile p resists 10 p n kN/m at its peak.
class PyCurvesTable : public ResultCurves {
protected:
    void SetUp() override {
        ResultCurves::SetUp();
        PILEN = 2;
        NE = 20;
        for (int p = 1; p <= 2; ++p) {
            PILELG(p) = 10;
            PYGC(p) = 1;
            for (int n = 1; n <= NE + 1; ++n)
                for (auto* plane : {&PUPXGC, &PUPZGC}) (*plane)(p, n) = 10.0 * p * n;
            for (int n = 1; n <= NE + 1; ++n) {
                PURXGC(p, n) = PURZGC(p, n) = 5.0 * p * n;
                YRXGC(p, n) = YRZGC(p, n) = 0.01;
                EDEPTHXGC(p, n) = EDEPTHZGC(p, n) = 0.5 * (n - 1) + 0.1;
            }
        }
        LOADPYCURVEDIALOG();
    }
    static void tickOnly(std::vector<int> rows) {
        WDialogSelect(103);
        for (int n = 1; n <= NE + 1; ++n) WGridPutCellCheckBox(1065, 1, n, 0);
        for (int n : rows) WGridPutCellCheckBox(1065, 1, n, 1);
    }
    static int ticked(int row) {
        WDialogSelect(103);
        int state = 0;
        WGridGetCellCheckBox(1065, 1, row, state);
        return state;
    }
    static std::string heading(int column) { return grid(142, 1201).columnHeader[column].text; }
    static const std::string& format(int column) { return grid(142, 1201).columns[column - 1].control.record.format; }
    static int background(int column) {
        int foreground = 0, back = 0;
        YYGridGetColours(grid(142, 1201), column - 1, 0, foreground, back);
        return back;
    }
    static std::string number(double value, const char* f) {
        const std::string text = vl::formatReal(value, f).value_or("?");
        return text.substr(text.find_first_not_of(' '));
    }
};

TEST_F(PyCurvesTable, NoTickGivesRow1AndNode1) {
    tickOnly({});
    SHOWPYCURVERESULTSTABLE();
    EXPECT_EQ(ticked(1), 1);
    EXPECT_EQ(PYPLOTNODENUM, 1);
    EXPECT_EQ(PYPLOTNODE(1), 1);
    EXPECT_EQ(PYPLOTNODE(2), 0);
    EXPECT_EQ(DialogTable.currentDialogId, 103);
    const GridRecord& g = grid(142, 1201);
    EXPECT_EQ(g.rowCount, 25);
    ASSERT_EQ(g.columnCount, 2);
    EXPECT_EQ(heading(1), "Y (mm) for Node   1");
    EXPECT_EQ(heading(2), "Pu (kN/m) for Node   1");
    EXPECT_EQ(format(1), "(F9.2)");
    EXPECT_EQ(format(2), "(F10.2)");
    EXPECT_EQ(dialog(142).record.caption, "P-Y Curve Results Table");
    EXPECT_TRUE(anywhere(PICTUREBITMAPS.PYCURVEBITMAP, Curve1));
    EXPECT_FALSE(anywhere(PICTUREBITMAPS.PYCURVEBITMAP, Curve2));
}

TEST_F(PyCurvesTable, TwoNodesGiveFourColumnsOfThePileInTheMenu) {
    // The curves of pile 2 as the engine computes them; the table must compute them again,
    // since the menu changed after the last plot.
    CALCULATEPYDISPPU(2);
    const double y5 = PYDISPG(5, 12), p5 = PYPUG(5, 12), y25 = PYDISPG(25, 3);
    ASSERT_GT(p5, 0);
    WDialogSelect(103);
    WDialogPutOption(1348, 1);
    CALCULATEPYDISPPU(1);
    WDialogPutOption(1348, 2);
    tickOnly({3, 12});
    WInfoError(1);
    SHOWPYCURVERESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);

    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(1), 3);
    EXPECT_EQ(PYPLOTNODE(2), 12);
    EXPECT_EQ(PYPLOTNODE(3), 0);
    ASSERT_EQ(grid(142, 1201).columnCount, 4);
    EXPECT_EQ(heading(1), "Y (mm) for Node   3");
    EXPECT_EQ(heading(4), "Pu (kN/m) for Node  12");
    // The first Y column takes the first template column's "(F9.2)", every later one "(F10.2)".
    EXPECT_EQ(format(1), "(F9.2)");
    EXPECT_EQ(format(3), "(F10.2)");
    for (int c : {1, 3}) EXPECT_EQ(background(c), IGrRGB(236, 232, 156));
    for (int c : {2, 4}) EXPECT_EQ(background(c), IGrRGB(97, 245, 139));
    // Displacements in mm, reactions as computed, each in its column's format.
    EXPECT_EQ(cell(142, 1201, 3, 5), number(y5 * 1000, "(F10.2)"));
    EXPECT_EQ(cell(142, 1201, 4, 5), number(p5, "(F10.2)"));
    EXPECT_EQ(cell(142, 1201, 1, 25), number(y25 * 1000, "(F9.2)"));
    EXPECT_TRUE(anywhere(PICTUREBITMAPS.PYCURVEBITMAP, Curve1));
    EXPECT_TRUE(anywhere(PICTUREBITMAPS.PYCURVEBITMAP, Curve2));

    // A second call fills the same dialog again.
    Dialog* table = &dialog(142);
    tickOnly({7});
    SHOWPYCURVERESULTSTABLE();
    EXPECT_EQ(&dialog(142), table);
    EXPECT_EQ(grid(142, 1201).columnCount, 2);
    EXPECT_EQ(heading(1), "Y (mm) for Node   7");
}

// Every column 85 dialog units wide (the template's are 60), in dialog 142's own units; the table
// carries the p-y curves' icon.
TEST_F(PyCurvesTable, ColumnsAreEightyFiveUnitsWideUnderTheCurvesIcon) {
    tickOnly({3, 12});
    SHOWPYCURVERESULTSTABLE();
    const Dialog& d = dialog(142);
    EXPECT_EQ(d.record.bigIcon, 2032);
    const int pixels = plat::dialogUnitsToPixels(plat::dialogBaseUnits(dialogFont(*d.templ)), 0, 0, 85, 8).width;
    const GridRecord& g = grid(142, 1201);
    ASSERT_EQ(g.columnCount, 4);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(g.columns[c].width, pixels, 1) << c + 1;
}

// Right under its title the picture's vertical axis begins: its tick labels follow the title.
TEST_F(PyCurvesTable, ThePicturesTitleIsFollowedByItsTickLabels) {
    tickOnly({3});
    ElementRecorder::start();
    SHOWPYCURVERESULTSTABLE();
    std::vector<std::string> texts;
    for (const RecordedElement& e : ElementRecorder::elements())
        if (e.channel == ElementRecorder::Screen && e.code == GraphicsElementCode::Text)
            texts.push_back(std::string(vl::trimmed(e.text.text)));
    ElementRecorder::stop();
    const auto title = std::find(texts.begin(), texts.end(), "P-Y curve plots for the selected nodes");
    ASSERT_NE(title, texts.end());
    ASSERT_NE(title + 1, texts.end());
    char* end = nullptr;
    std::strtod(title[1].c_str(), &end);
    EXPECT_TRUE(end != title[1].c_str() && *end == '\0') << title[1];
}

}  // namespace

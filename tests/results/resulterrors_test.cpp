// The toolkit errors the result plots and tables meet, each provoked once over a new project with
// the shell's picture bitmaps: the report (number and the toolkit routine that gave it) is seen,
// and the routine left what the error says; and what they meet without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/inputstate.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/openresultsplotdialog.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/drawpilecapdispcontourplot.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "results/plots/hycurvesplot.h"
#include "results/plots/loadhycurvedialog.h"
#include "results/plots/plotdialogids.h"
#include "results/plots/pscurvesplot.h"
#include "results/plots/pycurvesplot.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "results/tables/showtabulatedresults.h"
#include "tests/results/resultcurvesfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

using Case = ErrorCase;

void pictureBitmap(int& number, int dialog, int field) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    WBitmapCreate(number, WInfoDialogField(field, 3), WInfoDialogField(field, 4));
}

// Whether anything was drawn since the recorder started; stops it.
bool drewSomething() {
    bool drawn = false;
    for (const RecordedElement& e : ElementRecorder::elements())
        drawn = drawn || e.code == GraphicsElementCode::Line || e.code == GraphicsElementCode::FilledRectangle ||
                e.code == GraphicsElementCode::FilledPolygon || e.code == GraphicsElementCode::Clear ||
                e.code == GraphicsElementCode::Text || e.code == GraphicsElementCode::Polyline;
    ElementRecorder::stop();
    return drawn;
}

std::vector<double> filled(std::size_t n, double step) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = step * static_cast<double>(i);
    return v;
}

const Case Cases[] = {
    // Curves whose horizontal values are all equal give the plot no width: the toolkit refuses
    // the units and takes 0..1, and the plot goes on. (The head curves are set here: a new
    // project keeps those an earlier test left.)
    {"HeadCurvesOfNoTwist", 16, "IGrUnits",
     [] {
         for (int p = 1; p <= PILEN; ++p)
             for (int j = 1; j <= HEADCURVEPOINTS; ++j) MODE4TWISTG(p, j) = 0.0, MODE4TORQUEG(p, j) = 10.0 * j;
         LOADHYCURVEDIALOG();
     },
     [] { HYCURVESPLOT(2); }, [] { return true; }},
    {"PyCurvesOfNoDisplacement", 16, "IGrUnits", [] {},
     [] {
         const std::vector<double> disp(PYCURVEPOINTS, 0.0), pu = filled(PYCURVEPOINTS, 10.0);
         const std::vector<int> nodes = {5};
         PYCURVESPLOT(disp, pu, 1, nodes);
     },
     [] { return true; }},
    {"SettlementCurveOfNoSettlement", 16, "IGrUnits", [] {},
     [] {
         const std::vector<double> load = filled(10, 100.0), settlement(10, 0.0);
         PSCURVESPLOT(load, settlement, 10);
     },
     [] { return true; }},

    // The contour's bitmap gone while its number stays: the failed selection is reported and
    // nothing is drawn over the current window instead.
    {"CapContourWithoutItsBitmap", 1019, "IGrSelect",
     [] {
         WBitmapDestroy(PICTUREBITMAPS.CAPCONTOURBITMAP);
         ElementRecorder::start();
     },
     [] { DRAWPILECAPDISPCONTOURPLOT(1); }, [] { return !drewSomething(); }},

    // A one-pile table with every child window taken: no table, dialog 141 gone, 140 current.
    {"OnePilesTableWithNoWindowFree", 1121, "WindowOpenChild",
     [] {
         WDialogLoad(resultsdialog::DialogId);
         WDialogSelect(resultsdialog::DialogId);
         WGridRows(resultsdialog::PileGrid, PILEN);
         WGridPutCellCheckBox(resultsdialog::PileGrid, 1, 1, 1);
         for (int w = 0; w >= 0;) WindowOpenChild(w, {.title = "filler"});
     },
     SHOWTABULATEDRESULTS,
     [] {
         return !gridWindowRecord() && !findDialogById(resulttables::PileResultsDialog) &&
                DialogTable.currentDialogId == resultsdialog::DialogId;
     }},

    // Without an error: the pile grid holds every pile the model holds.
    {"PileGridOf500Piles", 0, "",
     [] {
         PILEN = MAXPILES;
         WDialogLoad(resultsdialog::DialogId);
     },
     OPENRESULTSPLOTDIALOG,
     [] {
         WDialogSelect(resultsdialog::DialogId);
         return WInfoGrid(resultsdialog::PileGrid, 3) == MAXPILES;
     }},
    // Two heads at one spot share a disc sized by the nearest other spot.
    {"LayoutWithTwoHeadsAtOneSpot", 0, "", [] { PILEXG(2) = PILEXG(1), PILEZG(2) = PILEZG(1); },
     [] { DRAWPILELAYOUTRESULTSDISPLAY(1); }, [] { return true; }},
};

class ResultErrors : public ResultCurves, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ResultCurves::SetUp();
        if (HasFatalFailure()) return;
        pictureBitmap(PICTUREBITMAPS.SETTLEMENTBITMAP, settlement::DialogId, settlement::Picture);
        pictureBitmap(PICTUREBITMAPS.CAPCONTOURBITMAP, pilecapresults::ContourDialog, pilecapresults::ContourPicture);
        pictureBitmap(PICTUREBITMAPS.CAPRESULTBITMAP, pilecapresults::CapDialog, pilecapresults::LayoutPicture);
    }
    void TearDown() override {
        for (int* b : {&PICTUREBITMAPS.SETTLEMENTBITMAP, &PICTUREBITMAPS.CAPCONTOURBITMAP,
                       &PICTUREBITMAPS.CAPRESULTBITMAP}) {
            if (selectableBitmap(*b)) WBitmapDestroy(*b);
            *b = -1;
        }
        ResultCurves::TearDown();
    }
};

TEST_P(ResultErrors, AreReportedAsTheyOccur) {
    expectReportedAsItOccurs(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, ResultErrors, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace

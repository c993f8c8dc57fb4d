// The "Analyze" dialog as the run's one sign of life: every step the engine reports, its text and
// its bar, and every running summary are on the screen before the engine goes on, while the run
// holds the program.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "app/commands/analysisprogress.h"
#include "app/resid.h"
#include "platform/qt/qtwidget.h"
#include "soil/engineprogress.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// The program's display, and after each of its calls a look at the dialog's step text, bar and
// running summary as the window system shows them against the same fields drawn as they stand
// now: where they differ, what was written had not reached the screen when the engine went on.
struct ScreenWatch : EngineProgress {
    int calls = 0;
    std::vector<std::string> behind;  // the step field's text at each call the screen lagged

    void stepInfo(int pile, int iteration, int column, double value1, double value2) override {
        analysisDisplay().stepInfo(pile, iteration, column, value1, value2);
        look();
    }
    void resultsInfo(double maxDisplacement, double forceError) override {
        analysisDisplay().resultsInfo(maxDisplacement, forceError);
        look();
    }
    void summaryInfo(int inputCheckCode, int outcome) override {
        analysisDisplay().summaryInfo(inputCheckCode, outcome);
        look();
    }
    void look() {
        ++calls;
        Dialog* d = findDialogById(IDD_ANALYZE);
        QWidget* host = d && d->host ? plat::qtWidget(*d->host) : nullptr;
        if (!host || host != host->window()) {
            behind.push_back("(no dialog window)");
            return;
        }
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(host->winId()).toImage();
        const QImage drawn = host->grab().toImage();
        for (const int id : {IDC_ANALYZESTEP, IDC_ANALYZEBAR, IDC_ANALYZESUMMARY}) {
            const Field* f = d->field(id);
            if (!f || !f->visible) continue;  // the bar, once the outcome hides it
            const QRect r(f->geometry.x, f->geometry.y, f->geometry.width, f->geometry.height);
            if (shown.copy(r).convertToFormat(QImage::Format_RGB32) != drawn.copy(r).convertToFormat(QImage::Format_RGB32)) {
                behind.push_back(d->field(IDC_ANALYZESTEP)->text);
                return;
            }
        }
    }
};

// A run from the menu, watched at every call of the display.
void runWatched(flows::Program& p) {
    flows::newProject(p);
    ScreenWatch watch;
    p.read([&] { setEngineProgress(&watch); });
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    const auto [calls, behind] = p.read([&] {
        setEngineProgress(&analysisDisplay());
        return std::pair{watch.calls, watch.behind};
    });
    // The soil and head-curve stages pile by pile, the iterations' columns, their summaries and
    // the outcome.
    EXPECT_GT(calls, 20);
    EXPECT_TRUE(behind.empty()) << behind.size() << " of " << calls << " calls not on the screen, the first at \""
                                << behind.front() << "\"";
    EXPECT_NE(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP).find("successfully completed"), std::string::npos);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

}  // namespace

FLOW(AnalyzeProgress, EveryStepIsOnTheScreenBeforeTheRunGoesOn) { runWatched(p); }

// Under a window manager the dialog, shown at the run's first step, is mapped a moment later:
// that step is on the screen too.
DESKTOP_FLOW(AnalyzeProgress, EveryStepIsOnTheScreenBeforeTheRunGoesOn) { runWatched(p); }

// The "Analyze" dialog's outcome read whole: a soil warning and a layer that resisted nothing,
// told after the outcome, take more lines than its field shows; the field then has a scroll bar,
// and the wheel brings the last line into view. The status bar keeps both warnings, whole.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <string>

#include "app/commands/analysisprogress.h"
#include "app/resid.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/statusbar.h"
#include "solver/group/layersresistingnothing.h"
#include "tests/flows/flowdriver.h"
#include "toolkit/core/bars/bartable.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

const flows::Target kOutcome = flows::Target::dialogField(IDD_ANALYZE, IDC_ANALYZESTEP);

// What the outcome field shows: its whole text, whether its scroll bar is up, how far its text
// reaches below it, and the paragraph at its foot.
struct Shown {
    std::string text;
    bool bar = false;
    int hidden = 0;
    std::string foot, last;
};

Shown shownOutcome(flows::Program& p) {
    return p.read([] {
        Shown s;
        Dialog* d = findDialogById(IDD_ANALYZE);
        const Field* f = d ? d->field(IDC_ANALYZESTEP) : nullptr;
        QWidget* box = f && f->control ? plat::qtWidget(*f->control) : nullptr;
        auto* edit = box ? box->findChild<QPlainTextEdit*>() : nullptr;
        if (!edit) return s;
        s.text = edit->toPlainText().toStdString();
        s.bar = edit->verticalScrollBar()->isVisible();
        s.hidden = edit->verticalScrollBar()->maximum() - edit->verticalScrollBar()->value();
        s.foot = edit->cursorForPosition(QPoint(4, edit->viewport()->height() - 4)).block().text().toStdString();
        s.last = edit->document()->lastBlock().text().toStdString();
        return s;
    });
}

// Every line of the outcome can be read: where the text is taller than the field a scroll bar
// stands beside it, and turning the wheel over it brings the last line to its foot.
void expectReadWhole(flows::Program& p) {
    Shown s = shownOutcome(p);
    ASSERT_FALSE(s.text.empty());
    if (s.hidden > 0) {
        EXPECT_TRUE(s.bar) << s.text;
    }
    for (int turn = 0; turn < 6 && s.hidden > 0; ++turn) {
        p.wheel(kOutcome, 40, 20, -120);
        s = shownOutcome(p);
    }
    EXPECT_EQ(s.foot, s.last) << s.text;
}

// The new project's piles made 7 m long and 1.5 m wide (no longer than five widths: warning 28)
// in the sand of the first layer at 10 kN/m3 under the water table, which weighs nothing and
// resists nothing; the clay below carries the load.
void shortPilesInWeightlessSand() {
    flows::shortWidePiles();
    PYPARA(1, 1) = 10.0;
    FX(1) = 100.0;
    FZ(1) = 0.0;
}

const std::string kShortPile = "Warning:\tPile length is less than 5 times pile diameter.";
const std::string kLayer = "Warning:\tSoil layer 1 (New First Layer - Sand) offers no lateral resistance";

}  // namespace

// A run that converges with both warnings after its outcome: seven paragraphs, more than the
// field's six lines.
FLOW_ARGS(AnalyzeOutcome, AConvergedRunWithBothWarningsIsReadWhole,
          flows::projectsBeforeStart({{"short.grp", shortPilesInWeightlessSand}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    const std::string text = shownOutcome(p).text;
    EXPECT_EQ(text.rfind("Analysis:\tPile group analysis is successfully completed", 0), 0u) << text;
    EXPECT_NE(text.find(kShortPile), std::string::npos) << text;
    EXPECT_NE(text.find(kLayer), std::string::npos) << text;
    EXPECT_TRUE(shownOutcome(p).bar);
    expectReadWhole(p);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    // Once the dialog is closed the status bar keeps both warnings, in words its part shows whole.
    const std::string kept = p.statusTexts().at(0);
    EXPECT_EQ(kept, "Warnings: piles shorter than 5 widths; layer 1 resists nothing");
    EXPECT_TRUE(p.read([&] { return statusBarOf(0)->fits(0, kept); })) << kept;
}

// The same piles held to the tightest tolerance in the fewest iterations the options take: the
// run ends at the iteration limit, its reason and both warnings after it.
FLOW_ARGS(AnalyzeOutcome, ARunAtItsIterationLimitWithBothWarningsIsReadWhole,
          flows::projectsBeforeStart({{"limit.grp", [] {
              shortPilesInWeightlessSand();
              NLOAD = 30;
              TOL = 1.0E-08;
          }}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    const std::string text = shownOutcome(p).text;
    EXPECT_EQ(text.rfind("Warning:\tPile group analysis cannot be completed within the specified tolerance.", 0), 0u)
        << text;
    EXPECT_NE(text.find(kShortPile), std::string::npos) << text;
    EXPECT_NE(text.find(kLayer), std::string::npos) << text;
    expectReadWhole(p);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

// The longest warnings, 26 and 27 (a sloping ground, which no group run has), and 28, after a
// success and after the iteration limit, with and without a layer that resisted nothing: each
// outcome as the run shows it is read whole.
FLOW(AnalyzeOutcome, EveryWarningAfterEitherOutcomeIsReadWhole) {
    flows::newProject(p);
    const std::string layer = p.read([] { return layersResistingNothingText({1}); });
    for (int warning : {26, 27, 28})
        for (int flag : {FLAGCONVERGED, FLAGITERATIONLIMIT})
            for (bool withLayer : {false, true}) {
                SCOPED_TRACE(std::to_string(warning) + " " + std::to_string(flag) + (withLayer ? " with the layer" : ""));
                p.read([&] { showAnalysisOutcome(warning, flag, "", withLayer ? layer : ""); });
                expectReadWhole(p);
            }
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

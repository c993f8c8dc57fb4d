// The "Analyze" dialog's outcome read whole: where an outcome takes more lines than its field
// shows, the field has a scroll bar, and the wheel brings the last line into view.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <string>

#include "app/commands/analysisprogress.h"
#include "app/resid.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/fonts.h"
#include "platform/qt/qtwidget.h"
#include "resources/resourcedata.h"
#include "tests/flows/flowdriver.h"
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

// The step field's edit on the screen.
QPlainTextEdit* outcomeEdit() {
    Dialog* d = findDialogById(IDD_ANALYZE);
    const Field* f = d ? d->field(IDC_ANALYZESTEP) : nullptr;
    QWidget* box = f && f->control ? plat::qtWidget(*f->control) : nullptr;
    return box ? box->findChild<QPlainTextEdit*>() : nullptr;
}

Shown shownOutcome(flows::Program& p) {
    return p.read([] {
        Shown s;
        auto* edit = outcomeEdit();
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

// The new project's piles made 7 m long and 1.5 m wide in the sand of the first layer at
// 10 kN/m3 under the water table, which weighs nothing and resists nothing; the clay below
// carries the load.
void shortPilesInWeightlessSand() {
    flows::shortWidePiles();
    PYPARA(1, 1) = 10.0;
    FX(1) = 100.0;
    FZ(1) = 0.0;
}

}  // namespace

// A run that converges tells its two lines alone, whatever the soil check would find.
FLOW_ARGS(AnalyzeOutcome, AConvergedRunIsReadWhole,
          flows::projectsBeforeStart({{"short.grp", shortPilesInWeightlessSand}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    EXPECT_EQ(shownOutcome(p).text,
              "Analysis:\tPile group analysis is successfully completed within the specified tolerance.\n"
              "Results:\tClick OK Button to view analysis results.");
    expectReadWhole(p);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

// The same piles held to the tightest tolerance in the fewest iterations the options take: the
// run ends at the iteration limit, its two lines read whole.
FLOW_ARGS(AnalyzeOutcome, ARunAtItsIterationLimitIsReadWhole,
          flows::projectsBeforeStart({{"limit.grp", [] {
              shortPilesInWeightlessSand();
              NLOAD = 30;
              TOL = 1.0E-08;
          }}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    EXPECT_EQ(shownOutcome(p).text,
              "Warning:\tPile group analysis cannot be completed within the specified tolerance.\n"
              "Reason:\tThis may be caused by the insufficient load steps, excessive pile loadings or other errors "
              "in the input file.");
    expectReadWhole(p);
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

// Every outcome and every input-check finding the dialog can tell, the longest among them (27, a
// sloping ground) and a failed pile named at length, is read whole.
FLOW(AnalyzeOutcome, EveryOutcomeAndFindingIsReadWhole) {
    flows::newProject(p);
    const std::string longDetail =
        "Pile 500, plane UW: the lateral solve reached the allowable displacement (status 106), and so did every "
        "other pile of the group in the same plane at the final cap displacement of the second pass.";
    for (int check = 20; check <= 28; ++check)
        for (int flag = FLAGCONVERGED; flag <= FLAGMODELREFUSED; ++flag) {
            SCOPED_TRACE(std::to_string(check) + " " + std::to_string(flag));
            p.read([&] { showAnalysisOutcome(check, flag, flag == FLAGPILESOLVEFAILED ? longDetail : ""); });
            expectReadWhole(p);
        }
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

namespace {

// A multi-line field's text, shown in the field made `units` dialog units high: whether it is
// read whole, without a scroll bar. The field keeps its height afterwards.
bool wholeAtHeight(int field, int units) {
    Dialog* d = findDialogById(IDD_ANALYZE);
    auto* edit = plat::qtWidget(*d->field(field)->control)->findChild<QPlainTextEdit*>();
    QWidget* box = edit->parentWidget();
    const int kept = box->height();
    const int pixels = plat::dialogUnitsToPixels(plat::dialogBaseUnits(plat::FontSpec{}), 0, 0, 0, units).height;
    box->resize(box->width(), pixels);
    edit->resize(edit->width(), pixels);
    QApplication::processEvents();
    const bool whole = edit->verticalScrollBar()->maximum() == 0;
    box->resize(box->width(), kept);
    edit->resize(edit->width(), kept);
    QApplication::processEvents();
    return whole;
}

// The height the dialog's template gives a field, in dialog units.
int templateHeight(int field) {
    for (const res::Control& c : findDialogById(IDD_ANALYZE)->templ->items())
        if (c.id == field) return c.height;
    return 0;
}

}  // namespace

// The step field is as high as the longest outcome of the dialog's own tables (each outcome of a
// run, each input-check finding) needs on this platform, and no higher: each is read whole
// without a scroll bar, and one dialog unit less would hide the last line of the longest. So is
// the summary field for its two lines. The program's longer texts (a failed pile named at
// length) scroll, as above.
FLOW(AnalyzeOutcome, TheFieldsHoldTheDialogsOwnTextsWholeAndNoMore) {
    flows::newProject(p);
    int mostLines = 0, tallestCheck = 20, tallestFlag = FLAGCONVERGED;
    const int step = p.read([] { return templateHeight(IDC_ANALYZESTEP); });
    for (int check = 20; check <= 28; ++check)
        for (int flag = FLAGCONVERGED; flag <= (check == 20 ? FLAGSINGULARTANGENT : FLAGCONVERGED); ++flag) {
            SCOPED_TRACE(std::to_string(check) + " " + std::to_string(flag));
            const int lines = p.read([&] {
                showAnalysisOutcome(check, flag);
                int n = 0;
                for (QTextBlock b = outcomeEdit()->document()->firstBlock(); b.isValid(); b = b.next())
                    n += b.layout()->lineCount();
                return n;
            });
            const Shown s = shownOutcome(p);
            EXPECT_FALSE(s.bar) << s.text;
            EXPECT_EQ(s.foot, s.last) << s.text;
            if (lines > mostLines) {
                mostLines = lines;
                tallestCheck = check;
                tallestFlag = flag;
            }
        }
    EXPECT_EQ(mostLines, 4);
    EXPECT_TRUE(p.read([&] {
        showAnalysisOutcome(tallestCheck, tallestFlag);
        return wholeAtHeight(IDC_ANALYZESTEP, step) && !wholeAtHeight(IDC_ANALYZESTEP, step - 1);
    })) << "step field " << step << " units high";

    const int summary = p.read([] { return templateHeight(IDC_ANALYZESUMMARY); });
    EXPECT_TRUE(p.read([&] {
        showRunningSummary(0.12345, -1.234E-05);
        return wholeAtHeight(IDC_ANALYZESUMMARY, summary) && !wholeAtHeight(IDC_ANALYZESUMMARY, summary - 1);
    })) << "summary field " << summary << " units high";
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

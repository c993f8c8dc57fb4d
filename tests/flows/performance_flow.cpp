// The long views through real input: the report of a run is a read-only editor the engineer
// moves through to its last line with the keys and back with the Goto Line dialog, the keys
// going to the report from its opening on and again once the dialog is gone.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "toolkit/editor/editorrecord.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032;
constexpr int kGotoLine = 32120, kGotoNumber = 1002, kGotoOk = 1;

struct ReportView {
    int lines = 0, first = 0, last = 0, caretLine = 0;
};

ReportView view(flows::Program& p, int n) {
    return p.read([n] {
        ReportView v;
        if (const EditorRecord* r = editorRecord(n)) {
            v.lines = r->edit->paragraphCount();
            v.first = r->edit->firstVisibleParagraph();
            v.last = r->edit->lastVisibleParagraph();
            v.caretLine = r->edit->paragraphOf(r->edit->selectionEnd());
        }
        return v;
    });
}

}  // namespace

FLOW(Performance, TheReportOfARunIsARealEditorToItsLastLine) {
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.click(kStartDialog, kStartNew);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(kAnalyze));
    p.click(kAnalyze, kAnalyzeOk);

    const std::vector<int> before = p.openWindows();
    p.toolbar("Report Generator");
    int n = -1;
    for (int w : p.openWindows())
        if (std::find(before.begin(), before.end(), w) == before.end()) n = w;
    ASSERT_GE(n, 0);
    EXPECT_NE(p.windowTitle(n).find("Vellisont Output Report"), std::string::npos);
    const ReportView top = view(p, n);
    ASSERT_GT(top.lines, 100);
    EXPECT_EQ(top.first, 0);

    // The report takes the keys as it opens, with no click into it first.
    p.key(flows::End, flows::Control);
    const ReportView end = view(p, n);
    EXPECT_EQ(end.caretLine, end.lines - 1);
    EXPECT_EQ(end.last, end.lines - 1) << "the last line shows";

    p.menu({"Search", "Goto Line"});
    ASSERT_TRUE(p.dialogShown(kGotoLine));
    p.type(kGotoLine, kGotoNumber, "9");
    p.click(kGotoLine, kGotoOk);
    const ReportView line9 = view(p, n);
    EXPECT_EQ(line9.caretLine, 8);
    EXPECT_LE(line9.first, 8);
    EXPECT_GE(line9.last, 8);
    // With the dialog gone the keys go to the report again.
    p.key(flows::End, flows::Control);
    EXPECT_EQ(view(p, n).caretLine, end.lines - 1);

    p.closeWindow(n);
    EXPECT_FALSE(p.windowOpen(n));
}

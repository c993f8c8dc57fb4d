// The report in the toolkit's editor window: its size and kind, the styling as the control
// holds it, the other windows held while it is open, the rich-text copy, and long reports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/clearmodel.h"
#include "model/inputpara.h"
#include "platform/drawing/widgetimage.h"
#include "platform/qt/qteditor.h"
#include "platform/windows/frame.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"
#include "results/report/savevellisontresultsintortf.h"
#include "tests/harness/toolkitstart.h"
#include "tests/results/report/reportfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/rtfreader.h"
#include "toolkit/output/toolkitlayers.h"

namespace {

class ReportWindowTest : public harness::GuiTest {
protected:
    void SetUp() override {
        bindToolkitLayers();
        harness::startToolkit();
        WindowOpen({.flags = 7, .width = 800, .height = 600, .title = "Main"});
        plat::processPendingEvents();
        clearModel();
        LAYERNO = 1;
        LAYERNAME(1) = "Sand";
        LAYERTHK(1) = 8;
        PYPARA(1, 1) = 18;
        PYPARA(2, 1) = 35;
        PYPARA(6, 1) = 31;
        PILESECNUM = 1;
        STSECTION(1) = 1;
        P1SECTION(1) = 0.6;
        PILEN = 4;
        NE = 50;
        for (int i = 1; i <= PILEN; ++i) PILELG(i) = 25;
    }
    void TearDown() override {
        harness::stopToolkit();
        harness::GuiTest::TearDown();
    }
    // The report's window and its editor.
    EditorRecord& report() {
        SAVEVELLISONTRESULTSINTORTF();
        plat::processPendingEvents();
        EditorRecord* r = editorRecord(WindowTable.currentWindow);
        if (!r) throw std::runtime_error("no report editor");
        return *r;
    }
};

// The control position of column c of line L (both counted as the report counts them).
int at(const EditorRecord& r, int L, int c) { return r.edit->paragraphStart(L - 1) + c; }

// With no child window free the report opens no window, and the window that was current stays
// what it was: it is not made the report's read-only editor.
TEST_F(ReportWindowTest, WithNoWindowFreeNoWindowBecomesTheReportsEditor) {
    for (int w = 0; w >= 0;) WindowOpenChild(w, {.title = "filler"});
    const int current = WindowTable.currentWindow;
    SAVEVELLISONTRESULTSINTORTF();
    plat::processPendingEvents();
    EXPECT_EQ(WindowTable.currentWindow, current);
    for (int n = 0; n <= current; ++n) EXPECT_EQ(editorRecord(n), nullptr) << n;
}

TEST_F(ReportWindowTest, TheReportOpensStyledInAReadOnlyRichEditorThatHoldsTheOtherWindows) {
    EditorRecord& r = report();
    const int n = r.window;
    EXPECT_EQ(WInfoError(1), 0);
    int width = 0, height = 0, isChild = 0, parent = 0;
    YYWindowRect(1, width, height, isChild, parent);
    // 8/10 of the screen wide (the height asked is checked on a recorder: the toolkit adds its
    // status bar and frame edges to it).
    EXPECT_EQ(width, 1366 * 8 / 10);
    EXPECT_GE(height, 768 * 6 / 10);
    EXPECT_NE(WindowTable.frame(n)->title().find("Vellisont Output Report"), std::string::npos);
    EXPECT_EQ(r.flags, 69);
    EXPECT_TRUE(r.edit->isReadOnly());
    // The editor holds the file's lines (the last line end opens an empty line).
    const ComposedReport c = composed();
    ASSERT_EQ(r.edit->paragraphCount(), static_cast<int>(c.lines.size()) + 1);
    EXPECT_EQ(r.edit->text(at(r, 9, 0), at(r, 9, 15)), "1.0 Soil Layers");
    // Each line as written, 256 characters with the blanks that end it.
    for (int L : {1, 8, 9, 12})
        EXPECT_EQ(r.edit->text(at(r, L, 0), at(r, L + 1, 0) - 1), c.lines[static_cast<std::size_t>(L - 1)]) << L;

    // A label: bold over its characters, not after them.
    EXPECT_EQ(r.edit->formatAt(at(r, 2, 0)).bold, 1);
    EXPECT_EQ(r.edit->formatAt(at(r, 2, 9)).bold, 1);
    EXPECT_EQ(r.edit->formatAt(at(r, 2, 10)).bold, 0);
    // The layer table's header row underlined, its rows not.
    EXPECT_EQ(r.edit->formatAt(at(r, 11, 0)).underline, 1);
    EXPECT_EQ(r.edit->formatAt(at(r, 12, 0)).underline, 0);
    // A value: underlined and brown from its column, with the blank after it.
    const int s2 = 14, b = s2 + 2;
    ASSERT_EQ(c.line(b), "Soil Layer No: 1");
    EXPECT_EQ(r.edit->formatAt(at(r, b, 14)).underline, 0);
    for (int col : {15, 16}) {
        EXPECT_EQ(r.edit->formatAt(at(r, b, col)).underline, 1) << col;
        EXPECT_EQ(r.edit->formatAt(at(r, b, col)).colour, 16512) << col;
    }
    EXPECT_EQ(r.edit->formatAt(at(r, b, 17)).underline, 0);
    // A heading bold with the blank after it; a result row plain.
    const int s5 = c.lineOf("5.0 Pile Group Analysis Results");
    EXPECT_EQ(r.edit->formatAt(at(r, s5, 31)).bold, 1);
    EXPECT_EQ(r.edit->formatAt(at(r, s5, 32)).bold, 0);
    EXPECT_EQ(r.edit->formatAt(at(r, s5 + 5, 0)).bold, 0);
    EXPECT_EQ(r.edit->formatAt(at(r, s5 + 5, 0)).underline, 0);

    // Lines far down the report show when scrolled to.
    for (int L : {150, 400, 600}) {
        r.edit->scrollToParagraph(L - 1);
        plat::processPendingEvents();
        EXPECT_EQ(r.edit->firstVisibleParagraph(), L - 1);
        EXPECT_GT(r.edit->lastVisibleParagraph(), L + 5);
    }

    // The other windows wait until the report is closed.
    EXPECT_TRUE(plat::inputBlocked(*WindowTable.frame(0)));
    WindowCloseChild(n);
    plat::processPendingEvents();
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(0)));
    EXPECT_EQ(harness::fileBytes("VellisontOutPut.DAT").size(), c.lines.size() * 258);
}

// The layer table's columns stand one under another on the screen, as in another reader of the
// saved file: "Thickness (m)" in the proportional font must not push "Layer Name" a stop right.
TEST_F(ReportWindowTest, TheLayerTableColumnsLineUpOnTheScreen) {
    LAYERTHK(1) = 12.5;
    EditorRecord& r = report();
    const auto x = [&r](int line, int column) {
        return r.edit->mapFromGlobal(r.edit->characterPoint(at(r, line, column))).x;
    };
    ASSERT_EQ(r.edit->text(at(r, 11, 22), at(r, 11, 32)), "Layer Name");
    ASSERT_EQ(r.edit->text(at(r, 12, 22), at(r, 12, 26)), "Sand");
    EXPECT_EQ(x(11, 6), x(12, 6));    // "Thickness (m)" over "12.500"
    EXPECT_EQ(x(11, 22), x(12, 22));  // "Layer Name" over "Sand"
    EXPECT_GT(x(11, 22), x(11, 6));
}

// Every range the sections recorded holds its format in the editor over its whole stretch,
// the last tables' headers as much as the first lines.
TEST_F(ReportWindowTest, EveryRecordedRangeIsFormattedOverItsWholeStretch) {
    EditorRecord& r = report();
    const ComposedReport c = composed();
    ASSERT_GT(c.ranges.size(), 20u);
    for (const ReportRange& range : c.ranges) {
        const std::string& line = c.lines.at(static_cast<std::size_t>(range.line - 1));
        int first = 0, last = 0;  // columns, inclusive
        switch (range.shape) {
            case RangeShape::Label: last = range.length - 1; break;
            case RangeShape::Heading: last = range.length; break;
            case RangeShape::Value: first = range.column, last = range.column + range.length; break;
            case RangeShape::WholeLine: last = static_cast<int>(line.size()) - 1; break;  // blanks too
        }
        for (int col : {first, last}) {
            const plat::CharFormat f = r.edit->formatAt(at(r, range.line, col));
            const std::string where = "line " + std::to_string(range.line) + " column " + std::to_string(col);
            if (range.format == RangeFormat::Bold) {
                EXPECT_EQ(f.bold, 1) << where;
            } else {
                EXPECT_EQ(f.underline, 1) << where;
                EXPECT_EQ(f.colour, range.format == RangeFormat::Value ? ReportValueColour : -1) << where;
            }
        }
    }
    // The head tables of section 6.0 close the report: their header rows are underlined, the
    // first right after the heading's blank line.
    const int heads = c.lineOf("6.0 Pile Group Head Analysis Results");
    ASSERT_GT(heads, 0);
    EXPECT_EQ(r.edit->formatAt(at(r, heads + 2, 0)).underline, 1);
    EXPECT_EQ(r.edit->formatAt(at(r, heads + 3, 0)).underline, 0);
}

TEST_F(ReportWindowTest, SavedAsRichTextTheReportKeepsItsStyles) {
    EditorRecord& r = report();
    harness::answers().answerFile(harness::testDirectory() + "/report.rtf");
    YYEditorCommand(r.window, CmdSaveAs);
    const RtfReadResult back = readRtf(harness::fileBytes("report.rtf"));
    ASSERT_TRUE(back.ok) << back.error;
    const ComposedReport c = composed();
    ASSERT_EQ(back.paragraphs.size(), c.lines.size() + 1);
    const auto runs = [&](int L) { return back.paragraphs[static_cast<std::size_t>(L - 1)].runs; };
    ASSERT_FALSE(runs(9).empty());
    EXPECT_EQ(runs(9)[0].text, "1.0 Soil Layers");
    EXPECT_TRUE(runs(9)[0].bold);
    const auto layerNo = runs(16);
    ASSERT_GE(layerNo.size(), 2u);
    EXPECT_EQ(layerNo[0].text, "Soil Layer No: ");
    EXPECT_FALSE(layerNo[0].underline);
    EXPECT_EQ(layerNo[1].text, "1 ");
    EXPECT_TRUE(layerNo[1].underline);
    EXPECT_EQ(layerNo[1].colour, 16512);
}

}  // namespace

namespace {

// A long report: when the command returns its window holds the whole file, every range styled,
// the last tables' headers as much as the first lines.
TEST_F(ReportWindowTest, ALongReportIsWholeAndStyledWhenTheCommandReturns) {
    PILEN = 60;
    NE = 100;
    for (int i = 1; i <= PILEN; ++i) PILELG(i) = 25;
    SAVEVELLISONTRESULTSINTORTF();
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    ASSERT_NE(r, nullptr);
    const ComposedReport c = composed();
    const int all = static_cast<int>(c.lines.size()) + 1;
    EXPECT_TRUE(WindowTable.frame(r->window)->isVisible());
    ASSERT_EQ(r->edit->paragraphCount(), all);
    EXPECT_EQ(r->edit->formatAt(at(*r, 9, 0)).bold, 1);
    EXPECT_EQ(r->edit->text(at(*r, all - 1, 0), at(*r, all - 1, 3)), c.line(all - 1).substr(0, 3));
    const int heads = c.lineOf("6.0 Pile Group Head Analysis Results");
    EXPECT_EQ(r->edit->formatAt(at(*r, heads, 0)).bold, 1);
    EXPECT_EQ(r->edit->formatAt(at(*r, heads + 2, 0)).underline, 1);
    EXPECT_EQ(harness::fileBytes("VellisontOutPut.DAT").size(), c.lines.size() * 258);
    // Its editor holds the lines without the blanks that end them: far less than the file.
    const auto* viewer = dynamic_cast<const plat::TextViewer*>(plat::qtWidget(*r->edit));
    ASSERT_NE(viewer, nullptr);
    EXPECT_LT(viewer->lines().heldBytes(), c.lines.size() * 258 / 2);
}

}  // namespace

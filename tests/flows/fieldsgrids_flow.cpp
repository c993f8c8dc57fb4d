// Typing numbers into the program's fields and grids as an engineer does: what a typed key does
// to a cell, where Return leads and that it never loses the value, the cell editor and the menu
// list on the screen, and what a field says when it refuses a character or a value.
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "model/inputpara.h"
#include "platform/windows/balloon.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"

namespace {

using flows::newProject;
using flows::Program;
using flows::Target;

constexpr int kLoadCases = 163, kCaseGrid = 1472;           // Fy column 3, Fx 4, Fz 6
constexpr int kGroupFactors = 151, kLateralGrid = 1330, kAxialGrid = 1332, kUserFactors = 1329;
constexpr int kLayoutTable = 166, kLayoutGrid = 1484;
constexpr int kConnections = 135, kConnectionGrid = 1510;   // the connection menu in column 4
constexpr int kAnalysisOptions = 104, kElements = 1029, kMaxDisplacement = 1158, kTolerance = 1159, kIterations = 1157;

const GridRecord* gridOf(int dialog, int grid) {
    Dialog* d = findDialogById(dialog);
    const Field* f = d ? d->field(grid) : nullptr;
    return f ? f->grid.get() : nullptr;
}

// A point of a cell (row and column 1-based) in the grid control's pixels: x pixels in from its
// left edge, -x from its right edge.
plat::Point inCell(Program& p, int dialog, int grid, int row, int column, int x) {
    return p.read([&] {
        const GridRecord& g = *gridOf(dialog, grid);
        const int left = g.rowLabelWidth + gridColumnLeft(g, column - 1);
        const int width = g.columns[static_cast<std::size_t>(column - 1)].width;
        return plat::Point{x >= 0 ? left + x : left + width + x,
                           g.headerHeight + (row - 1 - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2};
    });
}

void clickInCell(Program& p, int dialog, int grid, int row, int column, int x) {
    const plat::Point at = inCell(p, dialog, grid, row, column, x);
    p.click(Target::dialogField(dialog, grid), at.x, at.y);
}

// The current cell, 1-based "row,column".
std::string currentCell(Program& p, int dialog, int grid) {
    return p.read([&] {
        const GridRecord& g = *gridOf(dialog, grid);
        return std::to_string(g.currentRow + 1) + "," + std::to_string(g.currentColumn + 1);
    });
}

bool editorInSight(Program& p, int dialog, int grid) {
    return p.read([&] {
        const GridRecord* g = gridOf(dialog, grid);
        return g && g->editor && g->editor->control && g->editor->control->isVisible();
    });
}

}  // namespace

// Tab and Shift+Tab reach a cell with its text selected: typing replaces it (the arrows: below).
// A click puts the caret where it falls, on another cell or in the open editor, and typing goes
// in there; a double click selects the whole text.
FLOW(FieldsGrids, TypingReplacesACellReachedByKeysAndGoesInWhereAClickPutsTheCaret) {
    newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    ASSERT_TRUE(p.dialogShown(kLoadCases));
    ASSERT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 4), "1500.0");
    p.clickCell(kLoadCases, kCaseGrid, 1, 3);
    p.key(flows::Tab);
    p.typeText("1000");
    p.key(flows::Backtab);
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 4), "1000.0");
    p.typeText("250");
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 3), "250.0");

    const std::string shown = p.cellText(kLoadCases, kCaseGrid, 1, 6);
    clickInCell(p, kLoadCases, kCaseGrid, 1, 6, -3);
    p.typeText("1");
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 6), shown + "1");
    // In the open editor: near the cell's left edge the caret goes before the text, near its
    // right edge after it.
    for (const auto& [x, digit] : {std::pair{3, "2"}, std::pair{-3, "3"}}) {
        const std::string before = p.cellText(kLoadCases, kCaseGrid, 1, 6);
        clickInCell(p, kLoadCases, kCaseGrid, 1, 6, x);
        p.typeText(digit);
        EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 6), x > 0 ? digit + before : before + digit);
    }
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, 3);
    p.typeText("7");
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 3), "7");
}

// A number typed over a cell's whole text is stored by Return (the table's Save) or by Tab and
// the close box.
FLOW(FieldsGrids, ANumberTypedIntoACellIsStoredByReturnOrByTabAndTheCloseBox) {
    newProject(p);
    for (const int leave : {flows::Return, flows::Tab}) {
        SCOPED_TRACE(leave == flows::Return ? "Return" : "Tab");
        p.menu({"Define", "Pile Length and Layout"});
        ASSERT_TRUE(p.dialogShown(kLayoutTable));
        p.clickCell(kLayoutTable, kLayoutGrid, 1, 2);
        ASSERT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,2");
        ASSERT_TRUE(p.fieldHasFocus(kLayoutTable, kLayoutGrid));
        const std::string typed = leave == flows::Return ? "1.5" : "2.5";
        p.typeCell(kLayoutTable, kLayoutGrid, 1, 2, typed);
        p.key(leave);
        EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, 2), typed + "00");
        p.closeDialog(kLayoutTable);
        EXPECT_EQ(p.read([] { return PILEXG(1); }), std::stod(typed));
    }
}

// The cell being edited stands on button face while the cells around it, taking typing as well,
// stay white: the editor of a cell without colours of its own has the face's brush.
FLOW(FieldsGrids, TheCellBeingEditedStandsOnButtonFace) {
    newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    ASSERT_TRUE(p.dialogShown(kLoadCases));
    p.clickCell(kLoadCases, kCaseGrid, 1, 4);
    ASSERT_TRUE(editorInSight(p, kLoadCases, kCaseGrid));
    const QImage grid = p.grab(Target::dialogField(kLoadCases, kCaseGrid));
    const auto colour = [&](int column) {
        const plat::Point at = inCell(p, kLoadCases, kCaseGrid, 1, column, -4);
        return grid.pixel(at.x, at.y) & 0xFFFFFF;
    };
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor base = QApplication::palette().color(QPalette::Base);
    ASSERT_NE(face.rgb(), base.rgb());
    EXPECT_EQ(colour(4), face.rgb() & 0xFFFFFF);
    EXPECT_EQ(colour(6), base.rgb() & 0xFFFFFF);
}

// A text of number characters that makes no number is refused with the beep, saying so before
// the range at the cell and in the status bar; the cell keeps the user with the text selected,
// so that the number typed next replaces it, and the words go once it is taken.
FLOW(FieldsGrids, ATextThatIsNoNumberIsRefusedSayingSo) {
    newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    p.typeCell(kLayoutTable, kLayoutGrid, 1, 4, "1.2.3");
    p.read([] { beepRecord() = {}; return 0; });
    p.key(flows::Tab);
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "1,4");
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 2);
    EXPECT_EQ(p.toolTipText(), "Not a number: enter a number from 0 to 1.79E+308");
    EXPECT_EQ(p.statusTexts().at(0), "Not a number: enter a number from 0 to 1.79E+308");
    p.typeText("20");
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, 4), "20.000");
    EXPECT_EQ(p.statusTexts().at(0), "");
}

// A grid that does not ask for Return to move down (style bit 0x1000) leaves Return to the
// dialog's default button; what was typed into the open cell is what the button acts on.
FLOW(FieldsGrids, ReturnPressesTheDefaultButtonWithTheTypedValue) {
    newProject(p);
    // Load cases: Save stores and refills the table from what it stored.
    p.menu({"Define", "Loading on Pile Cap"});
    p.clickCell(kLoadCases, kCaseGrid, 1, 3);
    p.key(flows::Tab);
    p.typeText("4444");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kLoadCases));
    p.key(flows::Tab);
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 4), "4444.0");
    p.click(kLoadCases, 1496);

    // The layout table: a cell reached by an arrow is replaced by typing; Save fills the table
    // anew, and as it is shorter than its page the current cell goes to its last row, in the
    // column the user was in.
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    p.clickCell(kLayoutTable, kLayoutGrid, 2, 2);
    p.key(flows::Down);
    p.typeText("3.5");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kLayoutTable));
    EXPECT_EQ(p.read([] { return PILEXG(3); }), 3.5);
    EXPECT_EQ(currentCell(p, kLayoutTable, kLayoutGrid), "4,2");
}

// A dialog shown again shows no cell editor left from its last use.
FLOW(FieldsGrids, ADialogShownAgainShowsNoEditorFromItsLastUse) {
    newProject(p);
    p.menu({"Define", "Pile Group Effects"});
    p.click(kGroupFactors, kUserFactors);
    p.doubleClickCell(kGroupFactors, kLateralGrid, 2, 5);
    p.typeText("0.7");
    ASSERT_TRUE(editorInSight(p, kGroupFactors, kLateralGrid));
    p.closeDialog(kGroupFactors);
    EXPECT_FALSE(p.dialogShown(kGroupFactors));
    p.menu({"Define", "Pile Group Effects"});
    ASSERT_TRUE(p.dialogShown(kGroupFactors));
    // The first grid takes the focus, and only an editor that takes the keys is in sight.
    EXPECT_EQ(editorInSight(p, kGroupFactors, kLateralGrid), p.fieldHasFocus(kGroupFactors, kLateralGrid));
    EXPECT_FALSE(editorInSight(p, kGroupFactors, kAxialGrid));
    p.clickCell(kGroupFactors, kLateralGrid, 3, 5);
    EXPECT_TRUE(editorInSight(p, kGroupFactors, kLateralGrid));
}

// The list of a connection cell opens below its row: the row's value stays in sight.
FLOW(FieldsGrids, AMenuCellsListOpensBelowItsRow) {
    newProject(p);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnections));
    p.clickCell(kConnections, kConnectionGrid, 2, 4);
    const int listTop = p.read([] {
        const QWidget* list = QApplication::activePopupWidget();
        return list ? list->geometry().top() : -1;
    });
    const int rowBottom = p.read([] {
        const GridRecord& g = *gridOf(kConnections, kConnectionGrid);
        const plat::Point top = g.editor->control->mapToGlobal({0, 0});
        return top.y + g.rowHeight - 2;
    });
    ASSERT_GE(listTop, 0) << "no list opened";
    EXPECT_GE(listTop, rowBottom);
    p.key(flows::Escape);
}

// A refused character is told by the beep and stays in view, so that the text never shows
// another number than the one typed; a comma is never taken for a decimal point.
FLOW(FieldsGrids, ACommaIsRefusedAndStaysInView) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    ASSERT_TRUE(p.dialogShown(kAnalysisOptions));
    p.type(kAnalysisOptions, kMaxDisplacement, "2,");
    EXPECT_EQ(p.fieldText(kAnalysisOptions, kMaxDisplacement), "2,");
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 1);
    EXPECT_EQ(p.toolTipText(), "");
    // A word said at a field hides no field: not the Convergence Tolerance below, nor the one it
    // is about.
    p.read([] {
        tellAtField(*findDialogById(kAnalysisOptions)->field(kMaxDisplacement), "Use a point for decimals: 4.5");
        return 0;
    });
    const auto [balloon, fields] = p.read([] {
        std::vector<plat::Rect> shown;
        for (int id : {kMaxDisplacement, kTolerance, kIterations}) {
            const plat::Control& c = *findDialogById(kAnalysisOptions)->field(id)->control;
            const plat::Point at = c.mapToGlobal({0, 0});
            shown.push_back({at.x, at.y, c.geometry().width, c.geometry().height});
        }
        return std::pair{plat::balloonRect(), shown};
    });
    ASSERT_GT(balloon.width, 0);
    for (const plat::Rect& f : fields) {
        const bool apart = balloon.x >= f.x + f.width || f.x >= balloon.x + balloon.width ||
                           balloon.y >= f.y + f.height || f.y >= balloon.y + balloon.height;
        EXPECT_TRUE(apart) << f.x << "," << f.y;
    }
    p.click(kAnalysisOptions, 1248);

    p.menu({"Define", "Loading on Pile Cap"});
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, 3);
    p.typeText("7,");
    EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, 3), "7,");
    EXPECT_EQ(p.toolTipText(), "");
}

// A field that keeps the user for a number out of its range tells it by the warning beep and says
// why at the field and in the status bar, with its text selected; a number in range lets the
// focus go, and the words go with it.
FLOW(FieldsGrids, AFieldThatKeepsTheUserBeepsAndSaysWhy) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kAnalysisOptions, kElements, "10");
    p.read([] { beepRecord() = {}; return 0; });
    p.key(flows::Tab);
    EXPECT_TRUE(p.fieldHasFocus(kAnalysisOptions, kElements));
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 2);
    EXPECT_EQ(p.toolTipText(), "Enter a number from 25 to 100");
    EXPECT_EQ(p.statusTexts().at(0), "Enter a number from 25 to 100");
    p.typeText("50");
    p.key(flows::Tab);
    EXPECT_FALSE(p.fieldHasFocus(kAnalysisOptions, kElements));
    EXPECT_EQ(p.toolTipText(), "");
    EXPECT_EQ(p.statusTexts().at(0), "");
}

// 1e999 in a cell is refused with the warning beep, and the cell keeps its value: neither
// a move nor the default button takes it.
FLOW(FieldsGrids, ANumberTooLargeForItsCellIsRefused) {
    newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, 4);
    p.typeText("1e999");
    p.read([] { beepRecord() = {}; return 0; });
    p.key(flows::Tab);
    EXPECT_EQ(currentCell(p, kLoadCases, kCaseGrid), "1,4");
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 2);
    p.key(flows::Return);
    p.click(kLoadCases, 1496);
    EXPECT_TRUE(p.dialogShown(kLoadCases));
    const double stored = p.read([] {
        double v = 0;
        bool undefined = true;
        YYGridGetDouble(*gridOf(kLoadCases, kCaseGrid), 3, 0, v, undefined);
        return v;
    });
    EXPECT_EQ(stored, 1500.0);
}

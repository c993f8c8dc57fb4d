// What the engineer types is what the program takes: a number typed into an editable combo box
// chooses that item (or is refused at the box, the old choice staying), Return in the box
// chooses and closes nothing, a cell clicked and typed into stores the number it then shows, a
// number too wide for its format still shows as a number, a read-only cell takes no typing, the
// keys lead where the engineer expects (through the group factors, to OK in Page Setup), and a
// note of what was not stored shows whole and goes when it is no longer true.
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/resid.h"
#include "input/soil/soillayerids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using flows::Program;

constexpr int kPyDialog = 103, kPileNumber = 1348, kNodeGrid = 1065, kPlotUpdate = 1194, kDepthColumn = 3;
constexpr int kLoadCases = 163, kLoadGrid = 1472, kNameColumn = 2, kFxColumn = 4;
constexpr int kLayoutTable = 166, kLayoutGrid = 1484, kZColumn = 3, kLengthColumn = 4, kBatterColumn = 5;
constexpr int kHeadCurves = 143, kHeadPile = 1325, kHeadTableButton = 1230, kHeadTable = 180,
              kHeadTableGrid = 1517;

// The pile a dialog's box has chosen, as every reader of the box sees it.
int chosenPile(Program& p, int dialog = kPyDialog, int box = kPileNumber) {
    return p.read([=] {
        Dialog* d = findDialogById(dialog);
        const Field* f = d ? d->field(box) : nullptr;
        return f ? f->current : -1;
    });
}

// The depth of the last node the p-y table lists: the length of the pile it tabulates.
std::string lastNodeDepth(Program& p) {
    return p.cellText(kPyDialog, kNodeGrid, p.read([] { return NE + 1; }), kDepthColumn);
}

}  // namespace

// Pile 2 is 20 m long, the others 25 m: the table tells which pile it lists.
FLOW_ARGS(TypedInput, ANumberTypedIntoTheBoxChoosesThatPile, flows::projectsBeforeStart({{"piles.grp", [] {
              PILELG(2) = 20.0;
          }}})) {
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    ASSERT_EQ(chosenPile(p), 1);
    EXPECT_EQ(lastNodeDepth(p), "25.00");

    // Typed, then Plot/Update: the box has chosen pile 2, and the table lists it.
    p.type(kPyDialog, kPileNumber, "2");
    p.click(kPyDialog, kPlotUpdate);
    EXPECT_EQ(chosenPile(p), 2);
    EXPECT_EQ(lastNodeDepth(p), "20.00");

    // A pile the project does not have is refused at the box, which shows its pile again.
    p.type(kPyDialog, kPileNumber, "7");
    p.click(kPyDialog, kPlotUpdate);
    EXPECT_EQ(p.toolTipText(), "7 is not in the list (1 to 4)");
    EXPECT_EQ(chosenPile(p), 2);
    EXPECT_EQ(p.fieldText(kPyDialog, kPileNumber), "  2");

    // Return in the box chooses the pile typed and leaves the dialog up.
    p.type(kPyDialog, kPileNumber, "1");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kPyDialog));
    EXPECT_EQ(chosenPile(p), 1);
    EXPECT_EQ(lastNodeDepth(p), "25.00");
}

// A choice refused at the box is told in the status bar while its dialog is up; the dialog
// closed, the note goes with it.
FLOW_ARGS(TypedInput, ARefusalAtTheBoxGoesWithItsDialog, flows::projectsBeforeStart({{"piles.grp", [] {}}})) {
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    p.type(kPyDialog, kPileNumber, "7");
    p.click(kPyDialog, kPlotUpdate);
    ASSERT_EQ(p.statusTexts().at(0), "7 is not in the list (1 to 4)");
    p.closeDialog(kPyDialog);
    ASSERT_FALSE(p.dialogShown(kPyDialog));
    EXPECT_EQ(p.statusTexts().at(0), "");
}

// A click into a load cell and typing replace its text, as arriving by the keys does; Return
// stores the number typed, and the cell shows that number, decimals beyond its format included.
FLOW(TypedInput, AClickedCellTakesTheTypedNumberAndShowsWhatItStores) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    ASSERT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kFxColumn), "1500.0");
    const struct {
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {{"2000", 2000.0, "2000.0"}, {"1500.02", 1500.02, "1500.02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        p.typeCell(kLoadCases, kLoadGrid, 1, kFxColumn, c.typed);
        p.key(flows::Return);
        EXPECT_EQ(p.read([] { return FX(1); }), c.stored);
        EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kFxColumn), c.shown);
        // Clicked again, away from the cell and back: the same number is there to be replaced.
        p.clickCell(kLoadCases, kLoadGrid, 1, kFxColumn + 1);
        EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kFxColumn), c.shown);
    }
}

// The same in the pile layout table, whose Return saves the table: the pile stores the number
// typed and its cell shows it, decimals beyond the column's format included, and the project
// saved and opened again holds it as typed.
FLOW(TypedInput, AClickedLayoutCellTakesTheTypedNumberAndShowsWhatItStores) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    const struct {
        int column;
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {{kLengthColumn, "26", 26.0, "26.000"},
                 {kLengthColumn, "25.0004", 25.0004, "25.0004"},
                 {kBatterColumn, "0.0625", 0.0625, "0.0625"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        p.typeCell(kLayoutTable, kLayoutGrid, 1, c.column, c.typed);
        p.key(flows::Return);
        ASSERT_TRUE(p.dialogShown(kLayoutTable));
        EXPECT_EQ(p.read([&] { return c.column == kLengthColumn ? PILELG(1) : PILEXBG(1); }), c.stored);
        EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, c.column), c.shown);
        // Clicked away, into a column none of the cases types into, and back.
        p.clickCell(kLayoutTable, kLayoutGrid, 1, kZColumn);
        EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, c.column), c.shown);
    }
    p.closeDialog(kLayoutTable);
    const std::string name = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"File", "Save"});
    p.menu({"File", "New"});
    p.answers().answerFile(name);
    p.click(IDD_START, IDC_STARTOPEN);
    EXPECT_EQ(p.read([] { return PILELG(1); }), 25.0004);
    EXPECT_EQ(p.read([] { return PILEXBG(1); }), 0.0625);
    p.menu({"Define", "Pile Length and Layout"});
    EXPECT_EQ(p.cellText(kLayoutTable, kLayoutGrid, 1, kLengthColumn), "25.0004");
}

// The pile box of the pile-head curves, as the p-y dialog's: pile 2 (20 m, the others 25 m)
// typed is chosen, and its table is pile 2's; a pile the project lacks is refused at the box;
// Return chooses and opens no table.
FLOW_ARGS(TypedInput, ANumberTypedIntoTheHeadCurvesBoxChoosesThatPile,
          flows::projectsBeforeStart({{"piles.grp", [] { PILELG(2) = 20.0; }}})) {
    // The table of the chosen pile: its title and the last settlement it lists.
    const auto table = [&] {
        p.click(kHeadCurves, kHeadTableButton);
        EXPECT_TRUE(p.dialogShown(kHeadTable));
        const std::string title = p.dialogCaption(kHeadTable);
        const std::string last = p.cellText(kHeadTable, kHeadTableGrid, HEADCURVEPOINTS, 1);
        const std::string shown = title.substr(title.size() - 3) + " " + last;
        p.closeDialog(kHeadTable);
        return shown;
    };
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.menu({"Result Graph", "Pile Settlement and Torque Rotation Plot"});
    ASSERT_TRUE(p.dialogShown(kHeadCurves));
    ASSERT_EQ(chosenPile(p, kHeadCurves, kHeadPile), 1);
    const std::string first = table();
    ASSERT_EQ(first.substr(0, 3), "  1") << first;

    // Typed, then Results Table: pile 2 is chosen, and the table lists its other curve.
    p.type(kHeadCurves, kHeadPile, "2");
    const std::string second = table();
    EXPECT_EQ(second.substr(0, 3), "  2") << second;
    EXPECT_NE(second.substr(4), first.substr(4));

    // A pile the project lacks is refused at the box, which keeps the pile it shows (the
    // picture uncovered by the table's closing has set the dialog up again on pile 1).
    const int kept = chosenPile(p, kHeadCurves, kHeadPile);
    const std::string keptText = p.fieldText(kHeadCurves, kHeadPile);
    p.type(kHeadCurves, kHeadPile, "7");
    p.click(kHeadCurves, kHeadTableButton);
    EXPECT_EQ(p.toolTipText(), "7 is not in the list (1 to 4)");
    EXPECT_EQ(chosenPile(p, kHeadCurves, kHeadPile), kept);
    EXPECT_EQ(p.fieldText(kHeadCurves, kHeadPile), keptText);
    if (p.dialogShown(kHeadTable)) p.closeDialog(kHeadTable);

    // Return, though Results Table is the dialog's default button, only chooses.
    p.type(kHeadCurves, kHeadPile, "1");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kHeadCurves));
    EXPECT_FALSE(p.dialogShown(kHeadTable));
    EXPECT_EQ(chosenPile(p, kHeadCurves, kHeadPile), 1);
    EXPECT_EQ(table(), first);
}

// Numbers too wide for their formats: the input tree, an outline in fixed formats, shows the
// conversion's asterisks for them; the load table shows them as numbers in an exponent form.
FLOW_ARGS(TypedInput, TooWideNumbersShowAsAsterisksInTheTreeAndAsNumbersInTheTable, flows::projectsBeforeStart({{"wide.grp", [] {
              FX(1) = 1e300;
              PYPARA(2, 2) = 1e12;
          }}})) {
    const std::vector<std::string> items = p.read([] {
        std::vector<std::string> texts;
        if (Dialog* d = findDialogById(IDD_INPUTTREE))
            if (const Field* f = d->field(IDC_INPUTTREE))
                for (const TreeItem& item : f->treeItems) texts.push_back(item.text);
        return texts;
    });
    ASSERT_FALSE(items.empty());
    const auto showing = [&](const std::string& part) {
        return std::count_if(items.begin(), items.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    // "(F10.3)" holds no more than 999999.999.
    EXPECT_EQ(showing("FX (kN): **********"), 1);
    EXPECT_EQ(showing("Su (kPa): **********"), 1);
    EXPECT_EQ(showing("+300"), 0);
    EXPECT_EQ(showing("E+12"), 0);

    p.menu({"Define", "Loading on Pile Cap"});
    const std::string fx = p.cellText(kLoadCases, kLoadGrid, 1, kFxColumn);
    EXPECT_EQ(fx.find('*'), std::string::npos) << fx;
    EXPECT_NE(fx.find("+300"), std::string::npos) << fx;
    p.closeDialog(kLoadCases);
}

// A read-only cell takes no typing: a comma typed there says nothing of decimals.
FLOW(TypedInput, AReadOnlyCellTakesNoTypingAndSaysNothing) {
    constexpr int kSettings = 161, kPileGrid = 1507, kXColumn = 2;
    flows::newProject(p);
    p.menu({"View", "Settings"});
    ASSERT_TRUE(p.dialogShown(kSettings));
    const std::string before = p.cellText(kSettings, kPileGrid, 1, kXColumn);
    p.typeCell(kSettings, kPileGrid, 1, kXColumn, ",5");
    EXPECT_EQ(p.toolTipText(), "");
    EXPECT_EQ(p.cellText(kSettings, kPileGrid, 1, kXColumn), before);
}

// The group factors are typed one after another: Return moves down, Tab across, and neither
// closes the dialog; OK, clicked, stores them all.
FLOW(TypedInput, ReturnAndTabMoveThroughTheGroupFactors) {
    constexpr int kGroupFactors = 151, kLateralGrid = 1330, kUserFactors = 1329, kGroupOk = 1337;
    flows::newProject(p);
    p.menu({"Define", "Pile Group Effects"});
    ASSERT_TRUE(p.dialogShown(kGroupFactors));
    p.click(kGroupFactors, kUserFactors);
    p.typeCell(kGroupFactors, kLateralGrid, 1, 4, "0.5");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kGroupFactors));
    p.typeText("0.6");
    p.key(flows::Tab);
    p.typeText("0.7");
    p.key(flows::Return);
    EXPECT_TRUE(p.dialogShown(kGroupFactors));
    p.click(kGroupFactors, kGroupOk);
    EXPECT_FALSE(p.dialogShown(kGroupFactors));
    EXPECT_EQ(p.read([] { return PMXC(1); }), 0.5);
    EXPECT_EQ(p.read([] { return PMXC(2); }), 0.6);
    EXPECT_EQ(p.read([] { return PMZC(2); }), 0.7);
}

// A factor typed into a cell stays typed while the engineer takes the focus out of the grid to
// OK (a click on the axial choice already made, Tab on to the button) and presses Return there:
// the dialog closes and stores it.
FLOW(TypedInput, ReturnOnOkAfterLeavingTheGroupFactorsStoresTheCell) {
    constexpr int kGroupFactors = 151, kLateralGrid = 1330, kUserFactors = 1329, kAxialIgnore = 1333,
                  kGroupOk = 1337;
    flows::newProject(p);
    p.menu({"Define", "Pile Group Effects"});
    ASSERT_TRUE(p.dialogShown(kGroupFactors));
    p.click(kGroupFactors, kUserFactors);
    p.typeCell(kGroupFactors, kLateralGrid, 2, 4, "0.45");
    ASSERT_EQ(p.fieldText(kGroupFactors, kAxialIgnore), "1");
    p.click(kGroupFactors, kAxialIgnore);
    p.key(flows::Tab);
    ASSERT_TRUE(p.fieldHasFocus(kGroupFactors, kGroupOk));
    EXPECT_TRUE(p.dialogShown(kGroupFactors));
    p.key(flows::Return);
    EXPECT_FALSE(p.dialogShown(kGroupFactors));
    EXPECT_EQ(p.read([] { return PMXC(2); }), 0.45);
    EXPECT_EQ(p.read([] { return PMOPTION; }), 2);
}

// A dialog opened without a field named for the focus gives it to its first tab stop: Page
// Setup's Centre button, which Return then presses, as any focused button; the dialog stays up
// and OK prints.
FLOW(TypedInput, ReturnPressesTheFirstTabStopOfPageSetup) {
    constexpr int kPageSetup = 32010;
    flows::newProjectAndRun(p);
    p.menu({"File", "Print"});
    ASSERT_TRUE(p.dialogShown(kPageSetup));
    p.key(flows::Return);
    ASSERT_TRUE(p.dialogShown(kPageSetup)) << "Return pressed another button than the focused Centre";
    const std::string pdf = p.path("profile.pdf");
    p.answers().answerFile(pdf);
    p.click(kPageSetup, 1);
    EXPECT_FALSE(p.dialogShown(kPageSetup));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    if (p.dialogShown(kPageSetup)) p.click(kPageSetup, 2);
}

// The pile list of Pile Top Results drops below its box (above it where the screen has no room
// below), never over it: the click that opens it is let go over the box and chooses nothing.
FLOW(TypedInput, ThePileListOpensBesideItsBoxAndTheOpeningClickChoosesNothing) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(pilecapresults::CapDialog));
    p.choose(pilecapresults::CapDialog, pilecapresults::PileMenu, "  3");
    // The box has an edit line: its list opens from the arrow at its right end.
    const int width = p.read([] {
        WDialogSelect(pilecapresults::CapDialog);
        return WInfoDialogField(pilecapresults::PileMenu, 3);
    });
    p.click(flows::Target::dialogField(pilecapresults::CapDialog, pilecapresults::PileMenu), width - 6, 8);
    const auto [list, box] = p.read([] {
        const QWidget* shown = QApplication::activePopupWidget();
        const Field* f = findDialogById(pilecapresults::CapDialog)->field(pilecapresults::PileMenu);
        const plat::Point top = f->control->mapToGlobal({0, 0});
        QRect drawn;  // the box as drawn, without the room its template gives the list
        for (const QWidget* w : QApplication::allWidgets())
            if (qobject_cast<const QComboBox*>(w) && w->isVisible() && w->mapToGlobal(QPoint(0, 0)) == QPoint(top.x, top.y))
                drawn = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return std::pair{shown ? shown->geometry() : QRect(), drawn};
    });
    ASSERT_FALSE(box.isNull());
    ASSERT_FALSE(list.isNull()) << "no list opened";
    EXPECT_TRUE(list.top() >= box.bottom() - 2 || list.bottom() <= box.top() + 2)
        << "list " << list.top() << "-" << list.bottom() << ", box " << box.top() << "-" << box.bottom();
    p.key(flows::Escape);
    EXPECT_EQ(p.fieldText(pilecapresults::CapDialog, pilecapresults::PileMenu), "  3");
}

// What a button leaves unstored is said in the status bar whole, in shorter words where the
// whole sentence would not show; it goes when the field takes a number, or when its dialog
// closes afterwards.
FLOW(TypedInput, ANoteOfWhatWasNotStoredShowsWholeAndGoesWhenItIsNoLongerTrue) {
    constexpr int kSoil = 120, kSoilBasic = 121, kThickness = 1015, kApply = 1353;
    const auto note = [&] { return p.statusTexts().at(0); };
    const auto showsWhole = [&](const std::string& text) {
        return p.read([&] { return statusBarOf(0) && statusBarOf(0)->fits(0, text); });
    };
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoilBasic));
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "the dialog closed" : "the field takes a number");
        p.type(kSoilBasic, kThickness, "0,5");
        p.click(kSoil, kApply);
        EXPECT_TRUE(p.dialogShown(kSoil));
        const std::string said = note();
        EXPECT_EQ(said.rfind("0,5 not stored (Use a point for decimals: 0.5); kept ", 0), 0u) << said;
        EXPECT_TRUE(showsWhole(said)) << said;
        if (closed) {
            p.closeDialog(kSoil);
            EXPECT_FALSE(p.dialogShown(kSoil));
        } else {
            p.type(kSoilBasic, kThickness, "6");
            p.key(flows::Tab);
        }
        EXPECT_EQ(note(), "");
    }
}

// A load case's name takes no more characters than the project keeps: what is typed past them is
// refused in the cell, not cut silently when the name is stored.
FLOW(TypedInput, ALoadCaseNameTakesWhatTheProjectKeeps) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    p.typeCell(kLoadCases, kLoadGrid, 1, kNameColumn, std::string(300, 'w'));
    EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kNameColumn), std::string(256, 'w')) << "while typed";
    p.key(flows::Return);
    EXPECT_EQ(p.cellText(kLoadCases, kLoadGrid, 1, kNameColumn), std::string(256, 'w'));
    EXPECT_EQ(p.read([] { return LOADCASENAME(1).trimmed(); }), std::string(256, 'w'));
}

// A soil layer's name likewise: the field takes the 256 characters the project keeps.
FLOW(TypedInput, ALayerNameTakesWhatTheProjectKeeps) {
    using namespace soillayer;
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    p.type(SoilLayerDialog, LayerName, std::string(300, 'w'));
    EXPECT_EQ(p.fieldText(SoilLayerDialog, LayerName), std::string(256, 'w'));
    p.click(SoilLayerDialog, OkButton);
    EXPECT_EQ(p.read([] { return LAYERNAME(1).trimmed(); }), std::string(256, 'w'));
}

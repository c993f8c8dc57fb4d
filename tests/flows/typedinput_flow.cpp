// What the engineer types is what the program takes: a number typed into an editable combo box
// chooses that item (or is refused at the box, the old choice staying), Return in the box
// chooses and closes nothing, and a cell clicked and typed into stores the number it then shows.
#include <string>

#include "app/resid.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using flows::Program;

constexpr int kPyDialog = 103, kPileNumber = 1348, kNodeGrid = 1065, kPlotUpdate = 1194, kDepthColumn = 3;

// The pile the p-y dialog's box has chosen, as every reader of the box sees it.
int chosenPile(Program& p) {
    return p.read([] {
        Dialog* d = findDialogById(kPyDialog);
        const Field* f = d ? d->field(kPileNumber) : nullptr;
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

// A click into a load cell and typing replace its text, as arriving by the keys does; Return
// stores the number typed, and the cell shows that number, decimals beyond its format included.
FLOW(TypedInput, AClickedCellTakesTheTypedNumberAndShowsWhatItStores) {
    constexpr int kLoadCases = 163, kLoadGrid = 1472, kFxColumn = 4;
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

// The load cases: page 126 one case at a time with its totals at the origin, the table of dialog
// 163, and the sign-convention picture both carry. Totals are the moments of the forces about
// the origin worked by hand.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "input/load/drawforcepicture.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "platform/dialogs/dialoghost.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/guiharness.h"
#include "tests/input/load/loadfixture.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/screen/elementrecorder.h"

using namespace loads;

namespace {

class LoadCaseInput : public LoadDialogs {
protected:
    // Cases named A, B, ... whose Fy is 10, 20, ... and whose other values are 0.
    static void lettered(int n) {
        LOADNUM = n;
        for (int i = 1; i <= n; ++i) {
            for (int c = 1; c <= 8; ++c) loadCaseValue(c, i) = 0;
            FY(i) = 10.0 * i;
            LOADCASENAME(i) = std::string(1, static_cast<char>('A' + i - 1));
        }
    }
    static void pickCase(int i) {
        WDialogSelect(LoadCasePage);
        WDialogPutOption(CaseList, i);
    }
    static std::string text(int id) { return trimmedText(LoadCasePage, id); }
    static const std::vector<std::string>& lines() { return fieldOf(LoadCasePage, CaseList).options; }
    static int chosen() { return fieldOf(LoadCasePage, CaseList).current; }
};

TEST_F(LoadCaseInput, ANewProjectListsItsCaseWithItsTotals) {
    openLoadCasePage();
    ASSERT_EQ(lines().size(), 1u);
    const std::string expected = std::string(5, ' ') + "1" + std::string(17, ' ') + "0.000E+00    " + "  " +
                                 "1.500E+03    " + "  " + "0.000E+00    " + "   " + "1.000E+03    " + "  " +
                                 "0.000E+00    " + "   " + "0.000E+00    " + "  " + "0.000E+00    " + "   " +
                                 "0.000E+00    ";
    EXPECT_EQ(expected.size(), 144u);
    EXPECT_EQ(loadCaseListLine(1), expected + std::string(181 - 144, ' '));
    // The list shows the line without its trailing blanks.
    EXPECT_EQ(lines()[0] + std::string(181 - lines()[0].size(), ' '), loadCaseListLine(1));
    const char* totals[] = {"0.00", "1500.00", "0.00", "1000.00", "0.00", "0.00"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(text(CaseTotals[k]), totals[k]) << CaseTotals[k];
    EXPECT_EQ(text(CaseInputs[1]), "1500.00");
    EXPECT_EQ(state(LoadCasePage, DeleteCase), Greyed);
    EXPECT_EQ(state(LoadCasePage, AddCase), Enabled);
    EXPECT_NE(text(Notes).find("(4). The loads at all locations"), std::string::npos);
}

TEST_F(LoadCaseInput, TotalsAreTheMomentsOfTheForcesAboutTheOrigin) {
    struct Case {
        double fx, fy, fz, x, z;
        const char* totals[6];  // Fy, Fx, Mx, Fz, Mz, My
    };
    const Case cases[] = {
        {0, 100, 0, 2, 3, {"100.00", "0.00", "-300.00", "0.00", "200.00", "0.00"}},
        {10, 0, 0, 0, 2, {"0.00", "10.00", "0.00", "0.00", "0.00", "20.00"}},
        {0, 0, 10, 2, 0, {"0.00", "0.00", "0.00", "10.00", "0.00", "-20.00"}},
    };
    for (const Case& c : cases) {
        LOADNUM = 1;
        FX(1) = c.fx, FY(1) = c.fy, FZ(1) = c.fz, XCOORD(1) = c.x, ZCOORD(1) = c.z;
        openLoadCasePage();
        for (int k = 0; k < 6; ++k) EXPECT_EQ(text(CaseTotals[k]), c.totals[k]) << c.fy << " " << CaseTotals[k];
    }
    // Fx at z 2 and Fz at x 2 together: their torsions cancel.
    LOADNUM = 2;
    FX(1) = 10, FY(1) = 0, FZ(1) = 0, XCOORD(1) = 0, ZCOORD(1) = 2;
    FX(2) = 0, FY(2) = 0, FZ(2) = 10, XCOORD(2) = 2, ZCOORD(2) = 0;
    openLoadCasePage();
    EXPECT_EQ(text(1306), "10.00");
    EXPECT_EQ(text(1308), "10.00");
    EXPECT_EQ(text(1310), "0.00");
}

TEST_F(LoadCaseInput, TwoDigitCasesStandOneColumnLeft) {
    lettered(12);
    openLoadCasePage();
    EXPECT_EQ(lines()[11].substr(0, 22), std::string(5, ' ') + "12" + std::string(15, ' '));
    EXPECT_EQ(lines()[11].find("1.200E+02"), 22u);
    EXPECT_EQ(lines()[0].find("1.000E+01"), 23u);
    EXPECT_EQ(loadCaseListLine(12).size(), 181u);
}

// The list's lines are the padded text above, drawn in the dialog's font: each value's first
// character falls under its own heading, and the case number under "Load Case", for values of
// either sign and either sign of exponent, and for a case of two digits.
TEST_F(LoadCaseInput, EveryValueOfTheListStandsUnderItsHeading) {
    lettered(12);
    FY(2) = -100, FX(2) = 500, XCOORD(2) = 2;
    for (int c = 1; c <= 8; ++c) loadCaseValue(c, 3) = -0.015;
    for (int c = 1; c <= 8; ++c) loadCaseValue(c, 12) = 2500;
    openLoadCasePage();
    const std::unique_ptr<plat::Surface> s = render(LoadCasePage);
    const Field& list = fieldOf(LoadCasePage, CaseList);
    const int headings[] = {1279, 1280, 1281, 1282, 1283, 1284, 1285, 1289, 1290};
    // Case 1 is chosen, drawn on the selection's colour.
    for (const int item : {2, 3, 12}) {
        SCOPED_TRACE(lines()[static_cast<std::size_t>(item - 1)]);
        const plat::Rect r = list.control->itemRect(item - 1);
        ASSERT_GT(r.height, 0);
        std::vector<bool> ink(static_cast<std::size_t>(list.geometry.width));
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                if (harness::toneOf(s->pixel(list.geometry.x + x, list.geometry.y + y)) != harness::Tone::White)
                    ink[static_cast<std::size_t>(x)] = true;
        // Each piece of the line starts after more blank than a single blank's width.
        std::vector<int> starts;
        for (int x = 0, blank = 100; x < static_cast<int>(ink.size()); ++x) {
            if (!ink[static_cast<std::size_t>(x)]) {
                ++blank;
                continue;
            }
            if (blank > 5) starts.push_back(list.geometry.x + x);
            blank = 0;
        }
        ASSERT_EQ(starts.size(), 9u);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const plat::Rect h = fieldOf(LoadCasePage, headings[k]).geometry;
            EXPECT_GE(starts[k], h.x) << headings[k];
            EXPECT_LT(starts[k], h.x + h.width) << headings[k];
        }
    }
}

TEST_F(LoadCaseInput, DeleteMovesLaterCasesWithTheirNames) {
    lettered(4);
    openLoadCasePage();
    pickCase(2);
    DELETEVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 3);
    EXPECT_EQ(caseName(1) + caseName(2) + caseName(3), "ACD");
    EXPECT_DOUBLE_EQ(FY(2), 30);
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(text(CaseInputs[0]), "30.00");
    EXPECT_EQ(text(CaseTotals[0]), "80.00");

    pickCase(3);
    DELETEVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 2);
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(text(CaseInputs[0]), "30.00");
    EXPECT_EQ(text(CaseTotals[0]), "40.00");

    DELETEVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 1);
    EXPECT_EQ(state(LoadCasePage, DeleteCase), Greyed);
    // The last case goes as the others do, whatever the button shows: its values cleared, the
    // list left empty and the totals nothing.
    DELETEVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 0);
    EXPECT_TRUE(lines().empty());
    EXPECT_DOUBLE_EQ(FY(1), 0);
    EXPECT_EQ(text(CaseTotals[0]), "0.00");
    EXPECT_EQ(state(LoadCasePage, DeleteCase), Greyed);
    EXPECT_EQ(state(LoadCasePage, AddCase), Enabled);
    // An empty list chooses nothing to remove.
    DELETEVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 0);
}

TEST_F(LoadCaseInput, AddGreysAtFifteenAfterAnEditAndAtTwentyAfterAFill) {
    lettered(14);
    openLoadCasePage();
    type(LoadCasePage, CaseInputs[0], "77");
    ADDVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 15);
    EXPECT_DOUBLE_EQ(FY(15), 77);
    EXPECT_EQ(caseName(15), "New Load Case");
    EXPECT_EQ(chosen(), 15);
    EXPECT_EQ(state(LoadCasePage, AddCase), Greyed);
    // Save refills the page, as the shell does after it.
    SAVEVELLISONTLOADCASE();
    OPENPILELOADINFO();
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(state(LoadCasePage, AddCase), Enabled);
    ADDVELLISONTLOADCASE();
    EXPECT_EQ(state(LoadCasePage, AddCase), Greyed);
    // At the capacity Add refuses whatever the button shows.
    LOADNUM = MAXLOADCASES;
    ADDVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, MAXLOADCASES);
}

TEST_F(LoadCaseInput, TypedValuesReachTheModelOnlyThroughSave) {
    lettered(3);
    openLoadCasePage();
    shot(LoadsDialog, "loadcasepage3");
    pickCase(3);
    DISPLAYVELLISONTLOADCASE();
    type(LoadCasePage, CaseInputs[2], "12.5");
    // Another case chosen: the typed value is gone and the model unchanged.
    pickCase(2);
    DISPLAYVELLISONTLOADCASE();
    EXPECT_DOUBLE_EQ(MX(3), 0);
    EXPECT_EQ(text(CaseInputs[0]), "20.00");
    // Typed again, then the close box, which stores the chosen case as Save does.
    pickCase(3);
    DISPLAYVELLISONTLOADCASE();
    type(LoadCasePage, CaseInputs[2], "12.5");
    SAVEVELLISONTLOADCASE();
    EXPECT_DOUBLE_EQ(MX(3), 12.5);
    EXPECT_DOUBLE_EQ(FY(3), 30);
    EXPECT_EQ(chosen(), 3);
}

// An emptied field is no number: the case keeps what it held, not the toolkit's undefined value.
TEST_F(LoadCaseInput, AnEmptiedFieldKeepsTheCasesValue) {
    lettered(3);
    openLoadCasePage();
    pickCase(2);
    DISPLAYVELLISONTLOADCASE();
    const double fy = FY(2);
    type(LoadCasePage, CaseInputs[0], "");
    type(LoadCasePage, CaseInputs[2], "7.5");
    SAVEVELLISONTLOADCASE();
    EXPECT_DOUBLE_EQ(FY(2), fy);
    EXPECT_DOUBLE_EQ(MX(2), 7.5);
}

TEST_F(LoadCaseInput, NoCaseLeavesAnEmptyListAndIndexesNothing) {
    LOADNUM = 0;
    openLoadCasePage();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(text(CaseTotals[1]), "0.00");
    EXPECT_EQ(state(LoadCasePage, AddCase), Enabled);
    SAVEVELLISONTLOADCASE();
    DELETEVELLISONTLOADCASE();
    DISPLAYVELLISONTLOADCASE();
    EXPECT_EQ(LOADNUM, 0);
}

class LoadCaseGrid : public LoadDialogs {};

// Both load case dialogs head their columns alike.
TEST_F(LoadCaseGrid, BothDialogsHeadTheirColumnsAlike) {
    const std::pair<int, const char*> headings[] = {
        {1280, "Axial Load, Fy (kN)"}, {1281, "Shear Load, Fx (kN)"}, {1282, "Bending, Mx (kN.m)"},
        {1283, "Shear Load, Fz (kN)"}, {1284, "Bending, Mz (kN.m)"},  {1285, "Torsion, My (kN.m)"},
        {1289, "Coordinate, x (m)"}, {1290, "Coordinate, z (m)"}};
    openLoadCasePage();
    openLoadCaseTable();
    for (const int dialog : {LoadCasePage, LoadCaseTable})
        for (const auto& [label, text] : headings) EXPECT_EQ(trimmedText(dialog, label), text) << dialog;
}

// Both load case dialogs give the same four notes, the second on the moments' sense.
TEST_F(LoadCaseGrid, BothDialogsGiveTheFourNotes) {
    const std::string notes =
        "Notes:\r\n(1). All loads are applied at the top of the pile cap.\r\n"
        "(2). Bending moment, Mx and Mz and Torsion, My follow the right hand rule.\r\n"
        "(3). Pile cap has no actual thickness in the analysis.\r\n"
        "(4). The loads at all locations will be converted into the loads at the coordinate origin and then "
        "used in the analysis.";
    openLoadCasePage();
    openLoadCaseTable();
    for (const int dialog : {LoadCasePage, LoadCaseTable}) EXPECT_EQ(trimmedText(dialog, Notes), notes) << dialog;
}

TEST_F(LoadCaseGrid, ButtonsFollowTheCount) {
    struct Case {
        int cases, del, add;
    };
    for (const Case c : {Case{1, Greyed, Enabled}, Case{49, Enabled, Enabled}, Case{50, Enabled, Greyed}}) {
        LOADNUM = c.cases;
        openLoadCaseTable();
        EXPECT_EQ(state(LoadCaseTable, DeleteRow), c.del) << c.cases;
        EXPECT_EQ(state(LoadCaseTable, AddRow), c.add) << c.cases;
        EXPECT_EQ(WInfoGrid(CaseGrid, 3), c.cases);
    }
    LOADNUM = 49;
    openLoadCaseTable();
    ADDPILELOADTABLEINPUT();
    EXPECT_EQ(state(LoadCaseTable, AddRow), Greyed);
    EXPECT_EQ(state(LoadCaseTable, DeleteRow), Enabled);
    ADDPILELOADTABLEINPUT();
    EXPECT_EQ(LOADNUM, 50);
}

TEST_F(LoadCaseGrid, AddThenOkStoresANewCaseOfZeros) {
    FY(2) = 99;  // a stale value beyond the count
    openLoadCaseTable();
    ADDPILELOADTABLEINPUT();
    EXPECT_EQ(WInfoGrid(CaseGrid, 4), 2);
    EXPECT_EQ(WInfoGrid(CaseGrid, 5), 2);
    SAVEPILELOADTABLEINPUT();
    EXPECT_EQ(LOADNUM, 2);
    EXPECT_EQ(caseName(2), "New Load Case");
    for (int c = 1; c <= 8; ++c) EXPECT_DOUBLE_EQ(loadCaseValue(c, 2), 0) << c;
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 1500);
}

TEST_F(LoadCaseGrid, DeleteTakesTheCurrentRowAndTheReadBackMovesTheCases) {
    LOADNUM = 5;
    for (int i = 1; i <= 5; ++i) {
        LOADCASENAME(i) = "Case " + std::to_string(i);
        FX(i) = i, FY(i) = 0, FZ(i) = 0, XCOORD(i) = 0, ZCOORD(i) = 0;
    }
    openLoadCaseTable();
    WGridSetCell(CaseGrid, 5, 3);
    DELETEPILELOADTABLEINPUT();
    EXPECT_EQ(LOADNUM, 4);
    EXPECT_EQ(WInfoGrid(CaseGrid, 3), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(cellText(CaseGrid, 1, i), std::to_string(i));
    EXPECT_EQ(WInfoGrid(CaseGrid, 4), 2);
    EXPECT_EQ(WInfoGrid(CaseGrid, 5), 4);
    // The model's cases stay where they were until the table is read back.
    EXPECT_EQ(caseName(3), "Case 3");
    EXPECT_DOUBLE_EQ(FX(5), 5);
    SAVEPILELOADTABLEINPUT();
    // The resultant covers cases 1, 2, 4 and 5.
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 12);
    EXPECT_EQ(caseName(3), "Case 4");
    EXPECT_EQ(caseName(4), "Case 5");
    EXPECT_DOUBLE_EQ(FX(3), 4);
    EXPECT_DOUBLE_EQ(FX(4), 5);
}

// Delete keeps the last case whatever the button shows, and a table of no case (its one blank
// row) loses nothing: a count below none would make a project file that no open takes.
TEST_F(LoadCaseGrid, DeleteNeverTakesTheLastCaseNorGoesBelowNone) {
    for (int cases : {0, 1}) {
        LOADNUM = cases;
        openLoadCaseTable();
        DELETEPILELOADTABLEINPUT();
        EXPECT_EQ(LOADNUM, cases);
        EXPECT_EQ(WInfoGrid(CaseGrid, 3), 1) << cases;
    }
}

// The totals at the origin (which the soil and loading picture shows) follow the cases the table
// stores: Add and Delete leave them, the read-back works them out anew.
TEST_F(LoadCaseGrid, TheTotalsFollowTheReadBackNotAddOrDelete) {
    LOADNUM = 5;
    for (int i = 1; i <= 5; ++i) FX(i) = i, FY(i) = 0, FZ(i) = 0, XCOORD(i) = 0, ZCOORD(i) = 0;
    openLoadCaseTable();
    SAVEPILELOADTABLEINPUT();
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 15);
    WGridSetCell(CaseGrid, 5, 3);
    DELETEPILELOADTABLEINPUT();
    ADDPILELOADTABLEINPUT();
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 15);
    SAVEPILELOADTABLEINPUT();
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 12);
}

TEST_F(LoadCaseGrid, AReadBackWithoutEditsKeepsEveryValueAndLeftAdjustsNames) {
    LOADNUM = 3;
    LOADCASENAME(1) = "  Indented";
    LOADCASENAME(2) = "";
    LOADCASENAME(3) = "Wind";
    MX(1) = 0.123456;
    ZCOORD(3) = -2.75;
    openLoadCaseTable();
    shot(LoadCaseTable, "loadcasetable3");
    EXPECT_EQ(cellText(CaseGrid, 2, 1), "Indented");
    EXPECT_EQ(cellText(CaseGrid, 5, 1), "0.123456");  // the number held, not its format's 0.1
    SAVEPILELOADTABLEINPUT();
    EXPECT_EQ(std::string(LOADCASENAME(1).view()), "Indented" + std::string(248, ' '));
    EXPECT_EQ(caseName(2), "");
    EXPECT_EQ(caseName(3), "Wind");
    EXPECT_DOUBLE_EQ(MX(1), 0.123456);
    EXPECT_DOUBLE_EQ(ZCOORD(3), -2.75);
    EXPECT_DOUBLE_EQ(FX(1), 1500);
}

TEST_F(LoadCaseGrid, EditedCellsReachTheModelAndTheResultantOnReadBack) {
    openLoadCaseTable();
    WGridPutCellDouble(CaseGrid, 3, 1, 100.0);  // Fy
    WGridPutCellDouble(CaseGrid, 9, 1, 2.0);    // x
    WGridPutCellDouble(CaseGrid, 10, 1, 3.0);   // z
    WGridClearCell(CaseGrid, 4, 1);             // Fx emptied
    SAVEPILELOADTABLEINPUT();
    EXPECT_DOUBLE_EQ(FX(1), 0);
    EXPECT_DOUBLE_EQ(LOADRESULTANT(2), 100);
    EXPECT_DOUBLE_EQ(LOADRESULTANT(4), -300 + 0);
    EXPECT_DOUBLE_EQ(LOADRESULTANT(5), 1000 * -2.0);
    EXPECT_DOUBLE_EQ(LOADRESULTANT(6), 200);
}

// A project of no case (a file may hold none): the table shows one blank row that takes no
// typing, not the cases an earlier showing left in the grid, and Add makes it a case.
TEST_F(LoadCaseGrid, NoCaseShowsOneBlankRowThatTakesNoTyping) {
    LOADNUM = 2;
    LOADCASENAME(2) = "Other project";
    openLoadCaseTable();
    LOADNUM = 0;
    openLoadCaseTable();
    const GridRecord& g = harness::dialogGrid(LoadCaseTable, CaseGrid);
    EXPECT_EQ(WInfoGrid(CaseGrid, 3), 1);
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(cellText(CaseGrid, c, 1), "") << c;
        EXPECT_TRUE(gridCellLocked(g, c - 1, 0)) << c;
    }
    ADDPILELOADTABLEINPUT();
    EXPECT_EQ(cellText(CaseGrid, 2, 1), "New Load Case");
    EXPECT_TRUE(gridCellLocked(g, 0, 0)) << "the case number stays read-only";
    for (int c = 2; c <= 10; ++c) EXPECT_FALSE(gridCellLocked(g, c - 1, 0)) << c;

    // Straight from no case to five: every row takes typing again.
    LOADNUM = 0;
    openLoadCaseTable();
    LOADNUM = 5;
    openLoadCaseTable();
    for (int r = 1; r <= 5; ++r)
        for (int c = 2; c <= 10; ++c) EXPECT_FALSE(gridCellLocked(g, c - 1, r - 1)) << c << " " << r;
}

class ForcePicture : public LoadDialogs {
protected:
    static bool near(const plat::Surface& s, int dialog, float x, float y, int colour, int radius = 2) {
        return colourNear(s, dialog, loads::ForcePicture, x, y, colour, radius);
    }
    // Whether a pixel of the colour lies in the box of user units.
    static bool inBox(const plat::Surface& s, int dialog, float x1, float y1, float x2, float y2, int colour) {
        for (float x = x1; x <= x2; x += 0.25f)
            for (float y = y1; y <= y2; y += 0.25f)
                if (pixelAt(s, dialog, loads::ForcePicture, x, y) == colour) return true;
        return false;
    }
};

TEST_F(ForcePicture, BothDialogsShowTheSameSignConvention) {
    openLoadCasePage();
    openLoadCaseTable();
    shot(LoadsDialog, "loadcasepage");
    shot(LoadCaseTable, "loadcasetable");
    for (const int dialog : {LoadCasePage, LoadCaseTable}) {
        SCOPED_TRACE(dialog);
        WDialogSelect(dialog);
        // Drawn twice: the second drawing starts from a cleared field and gives the same picture.
        DRAWFORCEPICTURE();
        DRAWFORCEPICTURE();
        const auto s = render(dialog);
        const plat::Rect g = fieldClientArea(fieldOf(dialog, loads::ForcePicture));
        // The border on the rim of the client area, inside the sunken edge (palette 208 is RGB 60, 60, 60).
        const int border = rgb(60, 60, 60);
        EXPECT_EQ(s->pixel(g.x, g.y + g.height / 2), border);
        EXPECT_EQ(s->pixel(g.x + g.width - 1, g.y + g.height / 2), border);
        EXPECT_EQ(s->pixel(g.x + g.width / 2, g.y), border);
        EXPECT_EQ(s->pixel(g.x + g.width / 2, g.y + g.height - 1), border);
        // The axes in their colours at their ends, the cap grey, "(0,0,0)" below right of the origin.
        EXPECT_TRUE(near(*s, dialog, 17, 0, rgb(255, 0, 0)));
        EXPECT_TRUE(near(*s, dialog, 0, 17, rgb(0, 128, 0)));
        EXPECT_TRUE(near(*s, dialog, -12, -12, rgb(0, 0, 191)));
        EXPECT_EQ(pixelAt(*s, dialog, loads::ForcePicture, -8, -3), rgb(192, 192, 192));
        EXPECT_TRUE(inBox(*s, dialog, 0.2f, -2.5f, 3, -0.5f, rgb(0, 0, 0)));
        EXPECT_FALSE(inBox(*s, dialog, -3, -2.5f, -0.2f, -0.5f, rgb(0, 0, 0)));
    }
    // A dialog without the field: nothing is drawn anywhere.
    WDialogSelect(CyclicPage);
    ElementRecorder::start();
    DRAWFORCEPICTURE();
    const bool drawn = !ElementRecorder::elements().empty();
    ElementRecorder::stop();
    EXPECT_FALSE(drawn);
}

// What the picture draws, element by element, against the Part's figure worked into the
// field's pixels by hand (-20..20 user units across each way, y up): the axes, the force shafts,
// the six arrowheads by their corners, the three moment ellipses, and the labels centred on
// their points in drawing order; then the colour each one shows.
TEST_F(ForcePicture, EachArrowEllipseAndLabelStandsWhereTheFigurePutsIt) {
    openLoadCasePage();
    WDialogSelect(LoadCasePage);
    const plat::Rect g = fieldClientArea(fieldOf(LoadCasePage, loads::ForcePicture));
    const auto px = [&g](float u) { return (u + 20) / 40 * static_cast<float>(g.width); };
    const auto py = [&g](float v) { return (v + 20) / 40 * static_cast<float>(g.height); };
    const auto at = [&](float ax, float ay, float bx, float by) {
        return std::abs(ax - bx) <= 1.5f && std::abs(ay - by) <= 1.5f;
    };
    struct Line {
        float x1, y1, x2, y2;
    };
    struct Triangle {
        float x[3], y[3];
    };
    struct Ellipse {
        float x, y, r, ratio;
    };
    struct Label {
        std::string text;
        float x, y;
    };
    ElementRecorder::start();
    DRAWFORCEPICTURE();
    std::vector<Line> lines;
    std::vector<Triangle> heads;
    std::vector<Ellipse> ellipses;
    std::vector<std::pair<std::string, std::array<float, 3>>> labels;  // text, left, right, y
    for (const RecordedElement& e : ElementRecorder::elements()) {
        if (e.channel != ElementRecorder::Screen) continue;
        if (e.code == 2) lines.push_back({e.cells.fx[0], e.cells.fy[0], e.cells.fx[1], e.cells.fy[1]});
        if (e.code == 11)
            heads.push_back({{static_cast<float>(e.cells.x[0]), static_cast<float>(e.cells.x[1]), static_cast<float>(e.cells.x[2])},
                             {static_cast<float>(e.cells.y[0]), static_cast<float>(e.cells.y[1]), static_cast<float>(e.cells.y[2])}});
        if (e.code == 4) ellipses.push_back({e.cells.fx[0], e.cells.fy[0], e.cells.fx[1], e.cells.fy[1] / e.cells.fx[1]});
        if (e.code == 22) labels.push_back({e.text.text, {e.text.x, e.text.end2X, e.text.y}});
    }
    ElementRecorder::stop();

    // Three axes from the origin and three force shafts.
    const Line expectedLines[] = {{0, 0, 17.5f, 0},  {0, 0, 0, 17.5f},        {0, 0, -12.5f, -12.5f},
                                  {7.5f, 1, 17.5f, 1}, {2, 3.5f, 2, 15}, {-1, -3.5f, -10.5f, -13.5f}};
    for (const Line& l : expectedLines) {
        const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const Line& d) {
            return at(d.x1, d.y1, px(l.x1), py(l.y1)) && at(d.x2, d.y2, px(l.x2), py(l.y2));
        });
        EXPECT_TRUE(drawn) << l.x1 << " " << l.y1 << " to " << l.x2 << " " << l.y2;
    }
    // The arrowheads, the last six filled triangles (the cap's faces come first): tip and the two
    // other corners of Mx, My, Mz, Fx, Fy and Fz.
    const Triangle expectedHeads[] = {{{14, 13.2f, 14.4f}, {0, -1.5f, -1.5f}},
                                      {{0, -1.5f, -1.5f}, {11.5f, 11, 12}},
                                      {{-6.5f, -6.9f, -5.7f}, {-5, -3.25f, -3.5f}},
                                      {{17.5f, 16, 16}, {1, 0.5f, 1.5f}},
                                      {{2, 1.5f, 2.5f}, {15, 13.5f, 13.5f}},
                                      {{-10.5f, -9.55f, -8.5f}, {-13.5f, -11.45f, -12.75f}}};
    ASSERT_GE(heads.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const Triangle& d = heads[heads.size() - 6 + k];
        for (int c = 0; c < 3; ++c) {
            const float x = px(expectedHeads[k].x[c]), y = py(expectedHeads[k].y[c]);
            const bool corner = at(d.x[0], d.y[0], x, y) || at(d.x[1], d.y[1], x, y) || at(d.x[2], d.y[2], x, y);
            EXPECT_TRUE(corner) << "arrowhead " << k << " corner " << c;
        }
    }
    // The moments' ellipses: centre, horizontal semi-axis and the ratio of the vertical one to it.
    const Ellipse expectedEllipses[] = {{12.5f, 0, 1.5f, 1.75f}, {0, 12.5f, 3, 0.25f}, {-5, -5, 1.5f, 1.75f}};
    ASSERT_EQ(ellipses.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const Ellipse& e = expectedEllipses[k];
        EXPECT_TRUE(at(ellipses[k].x, ellipses[k].y, px(e.x), py(e.y))) << k;
        EXPECT_NEAR(ellipses[k].r, e.r * static_cast<float>(g.width) / 40, 0.5f) << k;
        EXPECT_NEAR(ellipses[k].ratio, e.ratio, 0.01f) << k;
    }
    // The labels in the order the figure draws them, each centred on its point.
    const Label expectedLabels[] = {{"X (+)", 17.5f, -2},      {"Y (+)", 2, 17.5f},     {"Z (+)", -14.5f, -14.5f},
                                    {"Pile Cap Top", 5, 2.5f}, {"(0,0,0)", 1.5f, -1.5f}, {"Mx (+)", 12.5f, -5},
                                    {"My (+)", -6.5f, 12.5f},  {"Mz (+)", -9.5f, -3},    {"Fx (+)", 17.5f, 2},
                                    {"Fy (+)", 5, 12.5f},      {"Fz (+)", -5.5f, -13}};
    ASSERT_EQ(labels.size(), std::size(expectedLabels));
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto& [text, place] = labels[k];
        EXPECT_EQ(text, expectedLabels[k].text);
        EXPECT_NEAR((place[0] + place[1]) / 2, px(expectedLabels[k].x), 3.0f) << text;
        EXPECT_NEAR(place[2], py(expectedLabels[k].y), 1.5f) << text;
    }

    // The colours: each axis, shaft and arrowhead, each ellipse at its top, each label near its
    // point (away from the lines of its colour).
    DRAWFORCEPICTURE();
    const auto s = render(LoadCasePage);
    const int red = rgb(255, 0, 0), green = rgb(0, 128, 0), blue = rgb(0, 0, 191), black = rgb(0, 0, 0);
    struct Spot {
        float x, y;
        int colour;
    };
    const Spot spots[] = {
        {8.75f, 0, red}, {0, 8.75f, green}, {-6.25f, -6.25f, blue},                        // axes
        {10, 1, red}, {2, 8, green}, {-4.8f, -7.5f, blue},                                 // shafts
        {13.9f, -1, red}, {-1, 11.5f, green}, {-6.35f, -3.9f, blue},                       // moment heads
        {16.5f, 1, red}, {2, 14, green}, {-9.5f, -12.55f, blue},                           // force heads
        // The ellipses' tops and My's left end: the vertical semi-axis is the ratio times the
        // horizontal one on the screen, 1.75 x 1.5 x 7.5 / 5.625 = 3.5 units up.
        {12.5f, 3.5f, red}, {-3, 12.5f, green}, {-5, -1.5f, blue},
    };
    for (const Spot& p : spots) EXPECT_TRUE(near(*s, LoadCasePage, p.x, p.y, p.colour)) << p.x << " " << p.y;
    const struct {
        float x1, y1, x2, y2;
        int colour;
    } labelBoxes[] = {{16, -2.8f, 19, -1.2f, red},      {1, 16.7f, 3, 18.3f, green},      {-16.5f, -15.3f, -12.5f, -13.7f, blue},
                      {3, 1.8f, 7, 3.2f, black},         {11, -5.8f, 14, -4.2f, red},       {-8.5f, 11.7f, -4.5f, 13.3f, green},
                      {-11.5f, -3.8f, -7.5f, -2.2f, blue}, {16, 1.7f, 19, 2.8f, red},       {3.5f, 11.7f, 6.5f, 13.3f, green},
                      {-7.5f, -13.8f, -3.5f, -12.2f, blue}};
    for (const auto& b : labelBoxes) EXPECT_TRUE(inBox(*s, LoadCasePage, b.x1, b.y1, b.x2, b.y2, b.colour)) << b.x1 << " " << b.y1;
}

}  // namespace

// The errors of the public grid routines: every one wants a dialog selected and a grid field,
// and each refuses the columns, rows, cell types, values and counts its checks name, reported
// once under its own name (WGridPutOptions answers for its column under "WGridPutOption").
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;
// Columns and rows of the public routines count from 1, so in the order given here the text column
// is 1, the double column 4 and the menu column 7; the calls below rely on that to meet or miss a
// cell type.
constexpr int kPiles = 1484;  // dialog 160: columns text, integer, real, double, button, check box, menu

// Ties a call to the name its error must carry. The name is that of the report and not of the
// function called: the entry "WGridPutOption" calls WGridPutOptions.
struct GridCall {
    const char* routine;
    // The field is left open so that one list serves a missing dialog, an unknown field number and
    // a field of another kind.
    std::function<void(int field)> call;
};

// Every public grid routine that takes a grid field, called on a field.
std::vector<GridCall> everyGridRoutine() {
    // These are static because the lambdas below use them without a capture and run after this
    // function has returned; plain locals would need a capture, and one by reference would dangle
    // by then. The calls share the output variables, whose contents no test reads.
    static int i = 0;
    static double x = 0;
    static char text[8];
    static const std::array<double, 1> values{1.0};
    static const std::array<int, 1> choices{1};
    static const std::array<int, 1> controls{1};
    static const std::vector<std::string> options{"Pinned", "Rigid"};
    const std::string file = harness::testPath("griderrors.csv");  // never written: each call is refused first
    // The other arguments suit the piles grid: a double goes to column 4, an option to column 7,
    // rows and counts are small. That leaves the dialog or the field as the thing to refuse. The
    // file name is captured by value, as the local string is gone when the lambdas run.
    return {
        {"WGridPutCellDouble", [](int f) { WGridPutCellDouble(f, 4, 1, 1.0); }},
        {"WGridPutCellReal", [](int f) { WGridPutCellReal(f, 3, 1, 1.0f); }},
        {"WGridPutCellInteger", [](int f) { WGridPutCellInteger(f, 2, 1, 1); }},
        {"WGridPutCellString", [](int f) { WGridPutCellString(f, 1, 1, "a"); }},
        {"WGridPutCellCheckBox", [](int f) { WGridPutCellCheckBox(f, 6, 1, 1); }},
        {"WGridPutCellOption", [](int f) { WGridPutCellOption(f, 7, 1, 1); }},
        {"WGridPutDouble", [](int f) { WGridPutDouble(f, 4, values, 1); }},
        {"WGridPutMenu", [](int f) { WGridPutMenu(f, 7, options, 2, choices, 1); }},
        {"WGridPutOption", [](int f) { WGridPutOptions(f, 7, choices, 1); }},
        {"WGridGetCellDouble", [](int f) { WGridGetCellDouble(f, 4, 1, x); }},
        {"WGridGetCellString", [](int f) { WGridGetCellString(f, 1, 1, text); }},
        {"WGridGetCellCheckBox", [](int f) { WGridGetCellCheckBox(f, 6, 1, i); }},
        {"WGridGetCellMenu", [](int f) { WGridGetCellMenu(f, 7, 1, i); }},
        {"WGridClearCell", [](int f) { WGridClearCell(f, 1, 1); }},
        {"WGridState", [](int f) { WGridState(f, 1, 0); }},
        {"WGridStateCell", [](int f) { WGridStateCell(f, 1, 1, 0); }},
        {"WGridColourCell", [](int f) { WGridColourCell(f, 1, 1, 255); }},
        {"WGridColourRow", [](int f) { WGridColourRow(f, 1, 255); }},
        {"WGridColourColumn", [](int f) { WGridColourColumn(f, 1, 255); }},
        {"WGridColourLines", [](int f) { WGridColourLines(f, 255); }},
        {"WGridLabelRow", [](int f) { WGridLabelRow(f, 1, "First"); }},
        {"WGridLabelColumn", [](int f) { WGridLabelColumn(f, 1, "Name"); }},
        {"WGridRows", [](int f) { WGridRows(f, 5); }},
        {"WGridColumns", [](int f) { WGridColumns(f, 1, controls); }},
        {"WGridSetCell", [](int f) { WGridSetCell(f, 1, 1); }},
        {"WGridInsertRows", [](int f) { WGridInsertRows(f, 1); }},
        {"WGridDeleteRows", [](int f) { WGridDeleteRows(f, 1); }},
        {"WGridSort", [](int f) { WGridSort(f, 1); }},
        {"WGridSave", [file](int f) { WGridSave(f, file); }},
        {"WGridLoad", [file](int f) { WGridLoad(f, file); }},
        {"WGridSaveHTML", [file](int f) { WGridSaveHTML(f, file); }},
        {"WGridFind", [](int f) { WGridFind(f, "a", 0, i); }},
    };
}

using GridErrors = Grids;

// The grid is loaded first and then unloaded, so kPiles was a good field number a moment ago and
// the missing dialog is what answers, with 1005.
TEST_F(GridErrors, EveryGridRoutineWantsADialogSelected) {
    piles();
    WDialogUnload();
    ErrorReports reports;
    for (const GridCall& c : everyGridRoutine()) {
        c.call(kPiles);
        // The whole list is compared and emptied after each call. A second report, or one under
        // the name of an inner routine, fails here and is blamed on the call that made it.
        EXPECT_EQ(reports.take(), (Reports{{1005, c.routine}})) << c.routine;
    }
}

// Two ways to be no grid lead to the same 1006: a number without a field, and a field that exists
// but is of another kind.
TEST_F(GridErrors, EveryGridRoutineWantsAGridField) {
    WDialogLoad(100);  // field 10 is an edit
    ErrorReports reports;
    for (int field : {999, 10}) {
        for (const GridCall& c : everyGridRoutine()) {
            c.call(field);
            EXPECT_EQ(reports.take(), (Reports{{1006, c.routine}})) << c.routine << " on field " << field;
        }
        // WInfoGrid stands outside the shared list because it gives an answer too, 0 here, and
        // because without a dialog it answers 0 and reports nothing, which the test above would
        // not accept.
        EXPECT_EQ(WInfoGrid(field, 1), 0);
        EXPECT_EQ(reports.take(), (Reports{{1006, "WInfoGrid"}})) << field;
    }
}

// The piles grid has 7 columns and 150 rows; its double column (4) takes 0 to 10 here.
TEST_F(GridErrors, RefusedColumnsRowsTypesValuesAndCounts) {
    // The range is set through the record, where columns count from 0: DoubleCol is 3 and means
    // column 4 of the public calls. Without it 11.0 and -1.0 would have no limit to break. The
    // real and integer routines write to column 4 as well, so their values reach the same check
    // and give 1009 instead of a type error.
    GridRecord& g = piles();
    ASSERT_EQ(YYGridRangeColumn(g, DoubleCol, 0.0, 10.0), 0);
    int i = 0;
    double x = 0;
    char text[8];
    // The first value is in range and the second is not, so the fill with count 2 stores 1.0 in
    // row 1 and is refused at row 2.
    const std::array<double, 2> outOfRange{1.0, 11.0};
    // One value more than the 150 rows, each of them inside the range, so that the count alone is
    // at fault. The choices below are built the same way.
    const std::vector<double> tooMany(151, 1.0);
    const std::vector<int> tooManyChoices(151, 1);
    const std::array<int, 1> one{1}, beyond{8};  // the piles grid takes template controls 1 to 7
    const std::vector<std::string> options{"Pinned"};
    // One refused call with the error and the name it must report; the calls capture the locals
    // above by reference, so the table must not outlive this test.
    struct Case {
        std::function<void()> call;
        int error;
        const char* routine;
    };
    // The cases run in order on one grid. Codes follow the rule broken: 1017 a column, row or
    // control that does not exist, 1111 a cell type the routine does not handle, 1009 a value out
    // of range, 1018 a count too large, 1113 a count of zero, 1010 an empty cell. Each call breaks
    // one rule, so a new case should keep its other arguments good, or the order of the checks
    // decides which code comes out.
    const Case cases[] = {
        // An empty double cell first, before any case stores one.
        {[&] { WGridGetCellDouble(kPiles, 4, 3, x); }, 1010, "WGridGetCellDouble"},
        {[] { WGridPutCellDouble(kPiles, 8, 1, 1.0); }, 1017, "WGridPutCellDouble"},
        {[] { WGridPutCellDouble(kPiles, 4, 151, 1.0); }, 1017, "WGridPutCellDouble"},
        {[] { WGridPutCellDouble(kPiles, 7, 1, 1.0); }, 1111, "WGridPutCellDouble"},
        {[] { WGridPutCellDouble(kPiles, 4, 1, 11.0); }, 1009, "WGridPutCellDouble"},
        {[] { WGridPutCellReal(kPiles, 0, 1, 1.0f); }, 1017, "WGridPutCellReal"},
        {[] { WGridPutCellReal(kPiles, 3, 0, 1.0f); }, 1017, "WGridPutCellReal"},
        {[] { WGridPutCellReal(kPiles, 7, 1, 1.0f); }, 1111, "WGridPutCellReal"},
        {[] { WGridPutCellReal(kPiles, 4, 1, -1.0f); }, 1009, "WGridPutCellReal"},
        {[] { WGridPutCellInteger(kPiles, 8, 1, 1); }, 1017, "WGridPutCellInteger"},
        {[] { WGridPutCellInteger(kPiles, 2, 151, 1); }, 1017, "WGridPutCellInteger"},
        {[] { WGridPutCellInteger(kPiles, 7, 1, 1); }, 1111, "WGridPutCellInteger"},
        {[] { WGridPutCellInteger(kPiles, 4, 1, 11); }, 1009, "WGridPutCellInteger"},
        {[] { WGridPutCellString(kPiles, 8, 1, "a"); }, 1017, "WGridPutCellString"},
        {[] { WGridPutCellString(kPiles, 1, 151, "a"); }, 1017, "WGridPutCellString"},
        {[] { WGridPutCellString(kPiles, 7, 1, "a"); }, 1111, "WGridPutCellString"},
        {[] { WGridPutCellCheckBox(kPiles, 8, 1, 1); }, 1017, "WGridPutCellCheckBox"},
        {[] { WGridPutCellCheckBox(kPiles, 6, 151, 1); }, 1017, "WGridPutCellCheckBox"},
        {[] { WGridPutCellCheckBox(kPiles, 7, 1, 1); }, 1111, "WGridPutCellCheckBox"},
        {[] { WGridPutCellOption(kPiles, 8, 1, 1); }, 1017, "WGridPutCellOption"},
        {[] { WGridPutCellOption(kPiles, 7, 151, 1); }, 1017, "WGridPutCellOption"},
        {[] { WGridPutCellOption(kPiles, 4, 1, 1); }, 1111, "WGridPutCellOption"},
        {[&] { WGridPutDouble(kPiles, 7, outOfRange, 1); }, 1111, "WGridPutDouble"},
        {[&] { WGridPutDouble(kPiles, 4, tooMany, 151); }, 1018, "WGridPutDouble"},
        {[&] { WGridPutDouble(kPiles, 4, outOfRange, 2); }, 1009, "WGridPutDouble"},
        {[&] { WGridPutMenu(kPiles, 4, options, 1, one, 1); }, 1111, "WGridPutMenu"},
        {[&] { WGridPutOptions(kPiles, 4, one, 1); }, 1111, "WGridPutOption"},
        {[&] { WGridPutOptions(kPiles, 7, tooManyChoices, 151); }, 1018, "WGridPutOptions"},
        {[&] { WGridGetCellDouble(kPiles, 8, 1, x); }, 1017, "WGridGetCellDouble"},
        {[&] { WGridGetCellDouble(kPiles, 4, 151, x); }, 1017, "WGridGetCellDouble"},
        {[&] { WGridGetCellDouble(kPiles, 6, 1, x); }, 1111, "WGridGetCellDouble"},
        {[&] { WGridGetCellString(kPiles, 8, 1, text); }, 1017, "WGridGetCellString"},
        {[&] { WGridGetCellString(kPiles, 1, 151, text); }, 1017, "WGridGetCellString"},
        {[&] { WGridGetCellString(kPiles, 7, 1, text); }, 1111, "WGridGetCellString"},
        {[&] { WGridGetCellCheckBox(kPiles, 8, 1, i); }, 1017, "WGridGetCellCheckBox"},
        {[&] { WGridGetCellCheckBox(kPiles, 6, 151, i); }, 1017, "WGridGetCellCheckBox"},
        {[&] { WGridGetCellCheckBox(kPiles, 4, 1, i); }, 1111, "WGridGetCellCheckBox"},
        {[&] { WGridGetCellMenu(kPiles, 8, 1, i); }, 1017, "WGridGetCellMenu"},
        {[&] { WGridGetCellMenu(kPiles, 7, 151, i); }, 1017, "WGridGetCellMenu"},
        {[&] { WGridGetCellMenu(kPiles, 4, 1, i); }, 1111, "WGridGetCellMenu"},
        {[] { WGridClearCell(kPiles, 8, 1); }, 1017, "WGridClearCell"},
        {[] { WGridClearCell(kPiles, 1, 151); }, 1017, "WGridClearCell"},
        {[] { WGridState(kPiles, 8, 0); }, 1017, "WGridState"},
        {[] { WGridStateCell(kPiles, 8, 1, 0); }, 1017, "WGridStateCell"},
        {[] { WGridStateCell(kPiles, 1, 151, 0); }, 1017, "WGridStateCell"},
        {[] { WGridColourCell(kPiles, 8, 1, 255); }, 1017, "WGridColourCell"},
        {[] { WGridColourCell(kPiles, 1, 151, 255); }, 1017, "WGridColourCell"},
        {[] { WGridColourRow(kPiles, 151, 255); }, 1017, "WGridColourRow"},
        {[] { WGridColourColumn(kPiles, 8, 255); }, 1017, "WGridColourColumn"},
        {[] { WGridLabelRow(kPiles, 151, "Last"); }, 1017, "WGridLabelRow"},
        {[] { WGridLabelColumn(kPiles, 8, "Next"); }, 1017, "WGridLabelColumn"},
        {[] { WGridLabelColumn(kPiles, -1, "Before"); }, 1017, "WGridLabelColumn"},
        {[] { WGridRows(kPiles, 151); }, 1018, "WGridRows"},
        {[] { WGridRows(kPiles, 0); }, 1113, "WGridRows"},
        {[&] { WGridColumns(kPiles, 1, beyond); }, 1017, "WGridColumns"},
        {[&] { WGridColumns(kPiles, 2, one); }, 1018, "WGridColumns"},  // two columns, one control named
        {[] { WGridSetCell(kPiles, 8, 1); }, 1017, "WGridSetCell"},
        {[] { WGridSetCell(kPiles, 1, 151); }, 1017, "WGridSetCell"},
        {[] { WGridInsertRows(kPiles, 1, 0); }, 1113, "WGridInsertRows"},
        {[] { WGridInsertRows(kPiles, 151); }, 1017, "WGridInsertRows"},
        {[] { WGridDeleteRows(kPiles, 151); }, 1017, "WGridDeleteRows"},
        {[] { WGridDeleteRows(kPiles, 1, 0); }, 1113, "WGridDeleteRows"},
        {[] { WGridSort(kPiles, 8); }, 1017, "WGridSort"},
    };
    ErrorReports reports;
    // Taking the reports after every call keeps a stray one from being counted for the next case.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(reports.take(), (Reports{{c.error, c.routine}})) << c.routine << " " << c.error;
    }
    // The refusals changed no shape, and only the values in range were stored.
    EXPECT_EQ(WInfoGrid(kPiles, 1), 7);
    // A count of 151 is cut to the 150 rows the grid had already and a count of 0 is refused, so
    // neither shows here; nor do the refused inserts and deletes.
    EXPECT_EQ(WInfoGrid(kPiles, 3), 150);
    // Cell 4, 1 was offered 11.0, -1.0 and 11 and refused them; what it holds is the 1.0 of the
    // column fills. Being filled, it now reads back without the 1010 of the first case.
    WGridGetCellDouble(kPiles, 4, 1, x);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(reports.take(), Reports{});
}

// A column whose template control is of no cell type holds no values; a grid whose template
// is missing is no grid at all.
TEST_F(GridErrors, WhatTheTemplateCannotGiveIsRefused) {
    // Nine columns of template 165: the eighth is a radio button.
    ASSERT_NE(build(160, kPiles, "9 5 165 \n"), nullptr);
    // Column 8 exists in this grid, so the calls get past the check that gives 1017 on the piles
    // grid and fail on the cell type with 1111. Text and numbers are refused alike, for reading as
    // for writing.
    ErrorReports reports;
    char text[8];
    WGridPutCellString(kPiles, 8, 1, "x");
    WGridGetCellString(kPiles, 8, 1, text);
    WGridPutCellInteger(kPiles, 8, 1, 3);
    EXPECT_EQ(reports.take(), (Reports{{1111, "WGridPutCellString"}, {1111, "WGridGetCellString"},
                                       {1111, "WGridPutCellInteger"}}));
    // The collector is already listening, so the failed build reports nothing itself. Afterwards
    // the field still has its number but counts as no grid, hence 1006 and not a column or row
    // error.
    ASSERT_EQ(build(160, kPiles, "2 5 999 \n"), nullptr);
    WGridRows(kPiles, 3);
    WGridPutCellString(kPiles, 1, 1, "x");
    EXPECT_EQ(reports.take(), (Reports{{1006, "WGridRows"}, {1006, "WGridPutCellString"}}));
}

// What the file cannot give: numbers that do not convert leave the conversion's error as the
// last error (nothing reported); a file that yields fewer bytes than it says it holds ends the
// load with the read error.
TEST_F(GridErrors, WhatAFileCannotGive) {
    piles();
    ErrorReports reports;
    // Each line puts one bad number in a typed column: 99999999999 is too large for a 32-bit
    // integer in column 2, 1.5.2 has a second point in the double column 4, reached over two empty
    // fields, and x1 in column 2 does not start as a number.
    struct Case {
        const char* content;
        int lastError;
    } cases[] = {{"a,99999999999\n", 4}, {"a,,,1.5.2\n", 11}, {"a,x1\n", 12}};
    // The three codes differ, so an error left over from the round before cannot pass for the
    // expected one. The file is written anew each time under the same name.
    for (const Case& c : cases) {
        const std::string file = harness::testPath("convert.csv");
        harness::writeFileBytes(file, c.content);
        WGridLoad(kPiles, file);
        EXPECT_EQ(reports.take(), Reports{}) << c.content;
        EXPECT_EQ(WInfoError(1), c.lastError) << c.content;
    }
    // A kernel attribute file says it holds a page and gives a few bytes.
    const char* shortFile = "/sys/devices/system/cpu/online";
    // The size is checked first because the case depends on the system: the file must exist and
    // claim 4096 bytes. Elsewhere the test is skipped from here on, after the conversions above
    // have been checked.
    struct stat st {};
    if (::stat(shortFile, &st) != 0 || st.st_size != 4096) GTEST_SKIP() << shortFile << " is not a short file here";
    // The load trusts the size of 4096, meets the end of the file long before it, and must report
    // that as a failed read instead of taking the few bytes as a grid.
    WGridLoad(kPiles, shortFile);
    EXPECT_EQ(reports.take(), (Reports{{2, "WGridLoad"}}));
}

}  // namespace

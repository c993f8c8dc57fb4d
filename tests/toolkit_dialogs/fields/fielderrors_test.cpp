// The errors of the field routines: every one of them wants a dialog selected and a field that
// exists, each reported once under the routine's own name; and the refusals of a field's kind
// or value that the routines' own tests leave out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit_dialogs/dialogfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;

// A routine's name as its error report must give it, and a call that leaves only the field id
// open, so one table serves both an existing field and a missing one.
struct FieldCall {
    const char* routine;
    std::function<void(int field)> call;
};

// Every public field routine, called on a field.
std::vector<FieldCall> everyFieldRoutine() {
    // Targets for the reading routines. They are static because the calls run after this function
    // has returned; static storage also lets the lambdas use them without a capture. The values
    // are shared between the calls and not checked, since only the reports count here.
    static int i = 0, j = 0;
    static float r = 0;
    static double x = 0;
    static char text[8];
    static const std::vector<std::string> options{"Sand", "Clay"};
    return {
        {"WDialogPutString", [](int f) { WDialogPutString(f, "a"); }},
        {"WDialogGetString", [](int f) { WDialogGetString(f, text); }},
        {"WDialogGetStringLength", [](int f) { WDialogGetStringLength(f, i); }},
        {"WDialogPutCheckBox", [](int f) { WDialogPutCheckBox(f, 1); }},
        {"WDialogGetCheckBox", [](int f) { WDialogGetCheckBox(f, i); }},
        {"WDialogPutRadioButton", [](int f) { WDialogPutRadioButton(f); }},
        {"WDialogGetRadioButton", [](int f) { WDialogGetRadioButton(f, &i, &j); }},
        {"WDialogPutInteger", [](int f) { WDialogPutInteger(f, 1); }},
        {"WDialogPutReal", [](int f) { WDialogPutReal(f, 1.5f); }},
        {"WDialogPutDouble", [](int f) { WDialogPutDouble(f, 2.5); }},
        {"WDialogGetInteger", [](int f) { WDialogGetInteger(f, i); }},
        {"WDialogGetReal", [](int f) { WDialogGetReal(f, r); }},
        {"WDialogGetDouble", [](int f) { WDialogGetDouble(f, x); }},
        {"WDialogRangeInteger", [](int f) { WDialogRangeInteger(f, 0, 9); }},
        {"WDialogRangeReal", [](int f) { WDialogRangeReal(f, 0.0f, 9.0f); }},
        {"WDialogRangeDouble", [](int f) { WDialogRangeDouble(f, 0.0, 9.0); }},
        {"WDialogSpinnerStep", [](int f) { WDialogSpinnerStep(f, 0.5f); }},
        {"WDialogFieldState", [](int f) { WDialogFieldState(f, 0); }},
        {"WDialogFieldOptions", [](int f) { WDialogFieldOptions(f, 3, 1); }},
        {"WDialogClearField", [](int f) { WDialogClearField(f); }},
        {"WDialogSetField", [](int f) { WDialogSetField(f); }},
        {"WDialogPutMenu", [](int f) { WDialogPutMenu(f, options, 2, 1); }},
        {"WDialogGetMenu", [](int f) { WDialogGetMenu(f, i); }},
        {"WDialogPutOption", [](int f) { WDialogPutOption(f, 1); }},
        {"WDialogPutMenuItem", [](int f) { WDialogPutMenuItem(f, 1, "Silt"); }},
        {"WDialogInsertTreeviewItem", [](int f) { WDialogInsertTreeviewItem(f, 0, 0, 1, "Root"); }},
        {"WDialogGetTreeview", [](int f) { WDialogGetTreeview(f, i); }},
        {"WDialogSetTreeviewState", [](int f) { WDialogSetTreeviewState(f, 1, 2); }},
        {"WDialogSetTab", [](int f) { WDialogSetTab(f, 121); }},
        {"WDialogTabState", [](int f) { WDialogTabState(f, 121, 0); }},
        {"WDialogPutImage", [](int f) { WDialogPutImage(f, 48); }},
        {"WDialogPutProgressBar", [](int f) { WDialogPutProgressBar(f, 10); }},
        {"WDialogColour", [](int f) { WDialogColour(f, 255, -2); }},
    };
}

using FieldErrors = Dialogs;

TEST_F(FieldErrors, EveryFieldRoutineWantsADialogSelected) {
    // Loading and then unloading leaves no dialog selected, although one has been loaded before.
    WDialogLoad(100);
    WDialogUnload();
    ErrorReports reports;
    for (const FieldCall& c : everyFieldRoutine()) {
        c.call(10);
        // Comparing the whole list catches a missing report, a second one and a wrong name alike.
        // Each take must also hand over only what came since the last, or the second routine would
        // already fail.
        EXPECT_EQ(reports.take(), (Reports{{1005, c.routine}})) << c.routine;
    }
}

TEST_F(FieldErrors, EveryFieldRoutineWantsAFieldThatExists) {
    WDialogLoad(100);
    // Kept to show that the refused writes to field 999 did not land in a field that does exist.
    const std::string text = field(10).text;
    ErrorReports reports;
    for (const FieldCall& c : everyFieldRoutine()) {
        c.call(999);
        EXPECT_EQ(reports.take(), (Reports{{1006, c.routine}})) << c.routine;
    }
    EXPECT_EQ(field(10).text, text);
}

// Dialog 100: 10 an edit, 12 an integer spin field, 13 a real field, 30 a drop-down list, 43 a
// tree view, 45 a header.
TEST_F(FieldErrors, RefusalsOfTheFieldsKindOrValue) {
    // The limits the cases below run against: three options, so 4 is one too many; one tree item,
    // so 99 is not there; and ranges of 0 to 10, so 11, 10.5 and -0.5 fall outside.
    WDialogLoad(100);
    const std::vector<std::string> soils{"Sand", "Clay", "Silt"};
    WDialogPutMenu(30, soils, 3, 1);
    WDialogInsertTreeviewItem(43, 0, 0, 1, "Project");
    WDialogRangeInteger(12, 0, 10);
    WDialogRangeReal(13, 0.0f, 10.0f);
    int i = 0;
    float r = 0;
    double x = 0;
    // The label shown on failure, the call, and the exact reports it must leave.
    struct Case {
        const char* what;
        std::function<void()> call;
        Reports reported;
    };
    // The rows run in order and share the dialog. The double read from an empty field clears
    // nothing itself: it relies on the row before it having cleared field 13. A field of the wrong
    // kind is reported as 1006, the same code as a field that does not exist.
    const Case cases[] = {
        {"an integer above the range", [] { WDialogPutInteger(12, 11); }, {{1009, "WDialogPutInteger"}}},
        {"a real above the range", [] { WDialogPutReal(13, 10.5f); }, {{1009, "WDialogPutReal"}}},
        {"a double below the range", [] { WDialogPutDouble(13, -0.5); }, {{1009, "WDialogPutDouble"}}},
        {"an integer from an empty field", [&] { WDialogClearField(12); WDialogGetInteger(12, i); },
         {{1010, "WDialogGetInteger"}}},
        {"a real from an empty field", [&] { WDialogClearField(13); WDialogGetReal(13, r); },
         {{1010, "WDialogGetReal"}}},
        {"a double from an empty field", [&] { WDialogGetDouble(13, x); }, {{1010, "WDialogGetDouble"}}},
        {"an option beyond the options", [] { WDialogPutOption(30, 4); }, {{1011, "WDialogPutOption"}}},
        {"a tree item that is not there", [] { WDialogSetTreeviewState(43, 99, 2); },
         {{1011, "WDialogSetTreeviewState"}}},
        {"a header cleared", [] { WDialogClearField(45); }, {{1006, "WDialogClearField"}}},
        {"an edit read as a check box", [&] { WDialogGetCheckBox(10, i); }, {{1006, "WDialogGetCheckBox"}}},
        {"an edit read as a radio group", [&] { WDialogGetRadioButton(10, &i); }, {{1006, "WDialogGetRadioButton"}}},
    };
    // Created after the preparation, directly before the calls whose reports are compared.
    ErrorReports reports;
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(reports.take(), c.reported) << c.what;
    }
    // Refused values leave the fields as they were.
    WDialogPutInteger(12, 7);
    // 7 lies within 0 to 10 and is stored; 11 is refused. Reading 7 back shows that the refusal
    // neither stored 11, nor cut it to the limit of 10, nor emptied the field.
    WDialogPutInteger(12, 11);
    WDialogGetInteger(12, i);
    EXPECT_EQ(i, 7);
}

// The numeric writers' tail reports under the name its writer gave, the dialog layer's own: the
// name the graphics and output layer reports under stays (a print option dialog fills its fields
// between its name and its own reports).
TEST_F(FieldErrors, TheNumericWritersTailReportsUnderTheWritersName) {
    WDialogLoad(100);
    WDialogRangeReal(13, 0.0f, 10.0f);
    // Stands for an output routine that is under way while the fields are filled. The reports
    // below must not use this name, and the last check shows that the field writers have not
    // overwritten it.
    CurrentRoutineName = "WHardcopyOptions";
    ErrorReports reports;
    WDialogPutDouble(13, 20.0);
    EXPECT_EQ(reports.take(), (Reports{{1009, "WDialogPutDouble"}}));
    // yyputnum is called directly here, without a public writer in front of it, so the test sets
    // the name itself. It differs from the WDialogPutDouble just reported, which shows that the
    // tail reads the current name.
    DialogRoutineName = "WDialogPutReal";
    // -1.0 lies below the minimum of 0, so it is refused just as 20.0 was above the maximum of 10.
    yyputnum(13, "-1.0", -1.0, "(F4.1)");
    EXPECT_EQ(reports.take(), (Reports{{1009, "WDialogPutReal"}}));
    // Within the range the same call reports nothing and the text reaches the field.
    yyputnum(13, "2.5", 2.5, "(F4.1)");
    EXPECT_TRUE(reports.take().empty());
    EXPECT_EQ(field(13).text, "2.5");
    EXPECT_EQ(CurrentRoutineName.trimmed(), "WHardcopyOptions");
}

}  // namespace

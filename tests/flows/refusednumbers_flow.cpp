// No number changes without a word: a character a number field does not take stays in view and
// keeps the old number, the message's example the engineer's own number written as the field
// takes it, or else a number the field takes; Escape, the close box and
// every button store what OK stores, and say what they refuse, until the next dialog opens; OK
// with nothing edited changes nothing; the refusal is seen after the click that caused it, and
// goes when its field is left for good.
#include <QApplication>
#include <QClipboard>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "model/inputpara.h"
#include "toolkit/base/osservices.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/yybeep.h"

namespace {

using flows::newProject;
using flows::Program;

constexpr int kOptions = 104, kMaxDisplacement = 1158, kElements = 1029, kOptionsOk = 1248;
constexpr int kLoadSteps = 1044, kTolerance = 1159;
constexpr int kLoadCases = 163, kCaseGrid = 1472, kCaseOk = 1496, kFyColumn = 3;
constexpr int kSoil = 120, kSoilTabs = 1001, kSoilList = 1005, kSoilOk = 1097, kSoilBasic = 121, kThickness = 1015;

// The flow under a German desktop, whose decimal separator is the comma.
void germanFlow(const std::function<void(Program&)>& flow) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    flows::runFlow({}, flow);
}

std::string statusText(Program& p) { return p.statusTexts().at(0); }

// A project file's bytes with the time of the save ("hh:mm:ss") left out.
std::string withoutTime(std::string bytes) {
    const auto digit = [&](std::size_t k) { return bytes[k] >= '0' && bytes[k] <= '9'; };
    for (std::size_t k = 0; k + 8 <= bytes.size(); ++k)
        if (digit(k) && digit(k + 1) && bytes[k + 2] == ':' && digit(k + 3) && digit(k + 4) && bytes[k + 5] == ':' &&
            digit(k + 6) && digit(k + 7))
            bytes.replace(k, 8, "hh:mm:ss");
    return bytes;
}

// The message boxes the program has shown, read also after it has ended.
std::size_t messageBoxesShown() {
    std::size_t n = 0;
    for (const auto& q : harness::answers().asked()) n += q.kind == plat::ScriptedAnswers::Kind::MessageBox ? 1 : 0;
    return n;
}

double maxDisplacement(Program& p) {
    return p.read([] { return MAXDISP; });
}

void paste(Program& p, const std::string& text) {
    p.onGui([&] { QApplication::clipboard()->setText(QString::fromStdString(text)); });
    p.key('V', flows::Control);
}

}  // namespace

// "0,5" typed stays "0,5": the field refuses to be left and says why, and OK keeps the old number
// and says so. The same in a load cell, whose table does not take it at all.
TEST(FlowRefusedNumbers, ATypedCommaStaysInViewAndKeepsTheOldNumber) {
    germanFlow([](Program& p) {
        ASSERT_EQ(p.read([] {
            int point = 0;
            YYSystemInfo(20, point);  // the decimal point of the user's locale
            return point;
        }), ',')
            << "the locale de_DE.UTF-8 is missing: scripts/deps.sh generates it";
        newProject(p);
        p.menu({"Define", "Analysis Option"});
        const double before = maxDisplacement(p);
        p.type(kOptions, kMaxDisplacement, "0,5");
        EXPECT_EQ(p.fieldText(kOptions, kMaxDisplacement), "0,5");
        EXPECT_EQ(p.toolTipText(), "");  // the beep alone tells the refused character
        p.key(flows::Tab);
        EXPECT_TRUE(p.fieldHasFocus(kOptions, kMaxDisplacement));
        EXPECT_EQ(p.toolTipText(), "Use a point for decimals: 0.5");
        EXPECT_EQ(statusText(p), "Use a point for decimals: 0.5");
        p.click(kOptions, kOptionsOk);
        EXPECT_FALSE(p.dialogShown(kOptions));
        EXPECT_EQ(maxDisplacement(p), before);
        EXPECT_EQ(statusText(p).rfind("0,5 not stored (Use a point for decimals: 0.5); kept ", 0), 0u)
            << statusText(p);

        p.menu({"Define", "Loading on Pile Cap"});
        p.doubleClickCell(kLoadCases, kCaseGrid, 1, kFyColumn);
        p.typeText("7,5");
        EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, kFyColumn), "7,5");
        EXPECT_EQ(p.toolTipText(), "");
        p.click(kLoadCases, kCaseOk);
        EXPECT_TRUE(p.dialogShown(kLoadCases));  // the table keeps the user at the cell
        p.closeDialog(kLoadCases);
        EXPECT_FALSE(p.dialogShown(kLoadCases));
        EXPECT_EQ(p.read([] { return FY(1); }), 0.0);
        EXPECT_EQ(statusText(p).rfind("7,5 not stored (Use a point for decimals: 7.5)", 0), 0u) << statusText(p);
    });
}

// A cell that keeps the user says why, at the cell and in the status bar, in a field's words with
// the engineer's own number: Tab, a click on another cell and OK each keep the user at "12,25"
// and say it; Escape lets the user go and says what it did not store. A number the cell takes
// lets the user go, and the words go with it.
FLOW(RefusedNumbers, ACellThatKeepsTheUserSaysWhy) {
    newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, kFyColumn);
    p.typeText("12,25");
    const std::string why = "Use a point for decimals: 12.25";
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Tab", [&] { p.key(flows::Tab); }},
        {"another cell", [&] { p.clickCell(kLoadCases, kCaseGrid, 1, kFyColumn + 1); }},
        {"OK", [&] { p.click(kLoadCases, kCaseOk); }},
    };
    for (const auto& [name, leave] : leaves) {
        leave();
        EXPECT_TRUE(p.dialogShown(kLoadCases)) << name;
        EXPECT_EQ(p.cellText(kLoadCases, kCaseGrid, 1, kFyColumn), "12,25") << name;
        EXPECT_EQ(p.toolTipText(), why) << name;
        EXPECT_EQ(statusText(p), why) << name;
    }
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(kLoadCases));
    EXPECT_EQ(p.read([] { return FY(1); }), 0.0);
    EXPECT_EQ(statusText(p).rfind("12,25 not stored (" + why + ")", 0), 0u) << statusText(p);

    p.menu({"Define", "Loading on Pile Cap"});
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, kFyColumn);
    p.key('A', flows::Control);
    p.typeText("7.5");
    p.key(flows::Tab);
    EXPECT_EQ(statusText(p), "");
    p.click(kLoadCases, kCaseOk);
    EXPECT_FALSE(p.dialogShown(kLoadCases));
    EXPECT_EQ(p.read([] { return FY(1); }), 7.5);
}

// A field that keeps the user says why as a cell does, at the field and in the status bar, with
// the engineer's own number: Tab and a click on another field each keep the user at "1,25" and
// say it. A number the field takes lets the user go, and the words go with it.
FLOW(RefusedNumbers, AFieldThatKeepsTheUserSaysWhy) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kMaxDisplacement, "1,25");
    const std::string why = "Use a point for decimals: 1.25";
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Tab", [&] { p.key(flows::Tab); }},
        {"another field", [&] { p.click(kOptions, kElements); }},
    };
    for (const auto& [name, leave] : leaves) {
        leave();
        EXPECT_TRUE(p.fieldHasFocus(kOptions, kMaxDisplacement)) << name;
        EXPECT_EQ(p.fieldText(kOptions, kMaxDisplacement), "1,25") << name;
        EXPECT_EQ(p.toolTipText(), why) << name;
        EXPECT_EQ(statusText(p), why) << name;
    }
    p.key('A', flows::Control);
    p.typeText("1.25");
    p.key(flows::Tab);
    EXPECT_FALSE(p.fieldHasFocus(kOptions, kMaxDisplacement));
    EXPECT_EQ(p.toolTipText(), "");
    EXPECT_EQ(statusText(p), "");
    p.click(kOptions, kOptionsOk);
    EXPECT_FALSE(p.dialogShown(kOptions));
    EXPECT_EQ(maxDisplacement(p), 1.25);
}

// An integer field takes no decimal point either: "2.5" elements would otherwise be 25 or 2.
FLOW(RefusedNumbers, AWholeNumberFieldKeepsATypedPointAndRefusesIt) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    const int before = p.read([] { return NE; });
    p.type(kOptions, kElements, "30.5");
    EXPECT_EQ(p.fieldText(kOptions, kElements), "30.5");
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 1);
    p.key(flows::Tab);
    EXPECT_TRUE(p.fieldHasFocus(kOptions, kElements));
    p.click(kOptions, kOptionsOk);
    EXPECT_EQ(p.read([] { return NE; }), before);
}

// Escape and the close box store what OK stores, after the same checks: a number too large, a
// pasted comma and a number outside the range are refused with a word, and the old value stays.
FLOW(RefusedNumbers, EscapeAndTheCloseBoxStoreOnlyWhatOkStores) {
    newProject(p);
    struct Case {
        int field;
        std::string text;
        bool pasted, tabbed, closeBox;
        std::string message;
    };
    const Case cases[] = {
        {kMaxDisplacement, "1E999", false, true, false, "1E999 not stored (Enter a number "},
        {kMaxDisplacement, "1,500", true, false, true, "1,500 not stored (Use a point for decimals: 1.500)"},
        {kElements, "10", false, false, true, "10 not stored (Enter a number from 25 to 100); kept 50"},
        {kElements, "10", false, true, false, "10 not stored (Enter a number from 25 to 100); kept 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p.menu({"Define", "Analysis Option"});
        const double displacement = maxDisplacement(p);
        const int elements = p.read([] { return NE; });
        if (c.pasted) {
            p.click(kOptions, c.field);
            p.key('A', flows::Control);
            paste(p, c.text);
        } else {
            p.type(kOptions, c.field, c.text);
        }
        if (c.tabbed) p.key(flows::Tab);
        if (c.closeBox) p.closeDialog(kOptions);
        else p.key(flows::Escape);
        ASSERT_FALSE(p.dialogShown(kOptions));
        EXPECT_EQ(maxDisplacement(p), displacement);
        EXPECT_EQ(p.read([] { return NE; }), elements);
        EXPECT_EQ(statusText(p).rfind(c.message, 0), 0u) << statusText(p);
        // Shown again, the field holds the old number.
        p.menu({"Define", "Analysis Option"});
        EXPECT_NE(p.fieldText(kOptions, c.field), c.text);
        p.closeDialog(kOptions);
    }
}

// OK on the soil layer dialog with nothing edited leaves the project as it was: the saved file
// keeps its bytes, and Exit has nothing to ask.
FLOW(RefusedNumbers, SoilLayerOkWithNothingEditedChangesNothing) {
    newProject(p);
    const std::string file = p.path("soil.grp");
    p.answers().answerFile(file);
    p.menu({"File", "Save As"});
    const std::string before = withoutTime(flows::fileBytes(file));
    ASSERT_FALSE(before.empty());
    const auto okOnEachLayer = [&] {
        for (int layer = 0; layer < 2; ++layer) {
            p.menu({"Define", "Soil Layers and Properties"});
            ASSERT_TRUE(p.dialogShown(kSoil));
            p.clickItem(kSoil, kSoilList, p.fieldItems(kSoil, kSoilList).at(static_cast<std::size_t>(layer)));
            p.click(kSoil, kSoilOk);
            ASSERT_FALSE(p.dialogShown(kSoil));
        }
    };
    okOnEachLayer();
    p.menu({"File", "Save"});
    EXPECT_EQ(withoutTime(flows::fileBytes(file)), before);

    okOnEachLayer();
    const std::size_t asked = p.messages().size();
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxesShown(), asked);
}

// A refused value stops a click on a tab with the warning beep, and says why at the field and in
// the status bar. A button that leaves the value unstored says so in the status bar, and the
// note goes when the next project comes.
FLOW(RefusedNumbers, ARefusedValueStopsATabClickAndWhatOkLeavesUnstoredIsSaid) {
    newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoilBasic));
    const double thickness = p.read([] { return LAYERTHK(1); });
    p.type(kSoilBasic, kThickness, "0");
    p.read([] { beepRecord() = {}; return 0; });
    p.clickItem(kSoil, kSoilTabs, "Advanced");
    EXPECT_TRUE(p.dialogShown(kSoilBasic));
    EXPECT_TRUE(p.fieldHasFocus(kSoilBasic, kThickness));
    EXPECT_EQ(p.read([] { return beepRecord().lastKind; }), 2);
    EXPECT_EQ(p.toolTipText(), "Enter a number from 0.1 to 300");
    EXPECT_EQ(statusText(p), "Enter a number from 0.1 to 300");

    p.click(kSoil, kSoilOk);
    EXPECT_FALSE(p.dialogShown(kSoil));
    EXPECT_EQ(p.read([] { return LAYERTHK(1); }), thickness);
    EXPECT_EQ(statusText(p), "0 not stored (Enter a number from 0.1 to 300); kept 5.00");
    p.menu({"File", "New"});
    EXPECT_NE(statusText(p), "0 not stored (Enter a number from 0.1 to 300); kept 5.00");
}

// The example a note of what was not stored gives is a number the field takes, whatever its
// range: typed as it stands, the field takes it. A decimal mark the field does not take is
// told with the engineer's own number written as the field takes it.
FLOW(RefusedNumbers, EveryExampleIsANumberTheFieldTakes) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    struct Case {
        int field;
        std::string typed, said, example;
        char refused;
    };
    const Case cases[] = {
        // Load steps, 30 to 500: no 25, and no negative number.
        {kLoadSteps, "30.5", "Enter a whole number: 30", "30", '.'},
        {kLoadSteps, "3E", "Enter digits only: 30", "30", 'E'},
        // Elements, 25 to 100: the usual example stands.
        {kElements, "30.5", "Enter a whole number: 25", "25", '.'},
        // The tolerance, 1E-08 to 2E-04: neither 7.5 nor 1.5E3.
        {kTolerance, "1x", "Enter a number: 2E-04 or 2D-04", "2D-04", 'x'},
        // The head displacement, 0.001 to 5: a number with decimals within the range.
        {kMaxDisplacement, "0,5", "Use a point for decimals: 0.5", "0.5", ','},
        {kMaxDisplacement, "x", "Enter a number: 4.5, 4.5E0 or 4.5D0", "4.5E0", 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        p.type(kOptions, c.field, c.typed);
        EXPECT_EQ(p.read([&] {
                      return refusedCharacterText(*findDialogById(kOptions)->field(c.field), c.refused, c.typed);
                  }),
                  c.said);
        p.type(kOptions, c.field, c.example);
        p.key(flows::Tab);
        EXPECT_FALSE(p.fieldHasFocus(kOptions, c.field)) << "the example is refused";
    }
    p.closeDialog(kOptions);
}

// What a closed dialog did not store is said until the engineer opens the next dialog.
FLOW(RefusedNumbers, TheNoteOfWhatWasNotStoredGoesWhenTheNextDialogOpens) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "10");
    p.closeDialog(kOptions);
    EXPECT_EQ(statusText(p).rfind("10 not stored", 0), 0u) << statusText(p);
    p.menu({"Define", "Project Title"});
    EXPECT_EQ(statusText(p).find("not stored"), std::string::npos) << statusText(p);
}

// A number the field refuses, left in it by a click on the main window, which the dialog holds:
// the window manager activates the main window, which hands the activation back, and the number
// is still the one to check, so that OK says it did not store it.
DESKTOP_FLOW(RefusedNumbers, ANumberLeftForTheMainWindowIsStillChecked) {
    newProject(p);
    p.menu({"Define", "Analysis Option"});
    const int before = p.read([] { return NE; });
    p.type(kOptions, kElements, "10");
    p.clickOnScreen(flows::Target::windowClient(0));
    EXPECT_TRUE(p.fieldHasFocus(kOptions, kElements));
    EXPECT_EQ(p.fieldText(kOptions, kElements), "10");
    p.click(kOptions, kOptionsOk);
    EXPECT_FALSE(p.dialogShown(kOptions));
    EXPECT_EQ(p.read([] { return NE; }), before);
    EXPECT_EQ(statusText(p).rfind("10 not stored (Enter a number from 25 to 100); kept 50", 0), 0u) << statusText(p);
}

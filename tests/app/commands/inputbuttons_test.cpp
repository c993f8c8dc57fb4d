// The push buttons of the input dialogs: one handler per control id with its refreshes, the
// soil layer list's buttons at its limits, the colour buttons and the ids that do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/opendefaultwindowinput.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/calculatevellisontlayout.h"
#include "input/load/loadsdialog.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "view3d/displaysettingdialog.h"

namespace {

using Steps = std::vector<std::string>;
using Kind = plat::ScriptedAnswers::Kind;

const std::string check = "change check";

class InputButtons : public InputShell {
protected:
    static Field& fieldOf(int dialog, int id) { return *findDialogById(dialog)->field(id); }
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    // The centre pixel of a field as the dialog shows it.
    static int centrePixel(int dialog, int id) {
        const std::unique_ptr<plat::Surface> s = findDialogById(dialog)->host->render();
        const plat::Rect r = fieldOf(dialog, id).geometry;
        return s->pixel(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The user chooses entry n of the layer list.
    static void chooseLayer(int n) {
        WDialogSelect(120);
        WDialogPutOption(1005, n);
        soilLayerFieldChanged(1005);
    }
    // Add, Insert and Delete of the soil layer dialog: 1 enabled, 0 disabled.
    static std::vector<int> layerButtons() { return {state(120, 1099), state(120, 1100), state(120, 1101)}; }
};

// What each button does, from the dialog it belongs to, opened as the user opens it: the dialogs
// it hides and shows, the input step it leaves, whether it compares the model with its file, the
// refreshes it makes and what it stores. Where a store changes the model, the comparison finds it:
// the results are withdrawn and the undeformed model shown in the 3D pane.
TEST_F(InputButtons, EachButtonDoesWhatItsDialogAsks) {
    enum : unsigned { Check = 1, Tree = 2, Profile = 4, Pane = 8 };
    struct Row {
        int dialog, control;
        std::vector<int> hidden, shown;
        int step;  // from 72
        unsigned flags;
        const char* view;  // "current" shows as "deformed": results are shown
        Model model{};
    };
    const auto title = [](const char* text) {
        return Model{[text] {
                         WDialogSelect(101);
                         WDialogPutString(1153, text);
                     },
                     [text] { EXPECT_EQ(PROJECTTITLE.trimmed(), text); }};
    };
    const auto width = [](const char* text, double metres) {
        return Model{[text] {
                         WDialogSelect(183);
                         WDialogPutString(1079, text);
                     },
                     [metres] {
                         WDialogSelect(223);
                         EXPECT_DOUBLE_EQ(P1SECTION(chosenItemNumber(1260)), metres);
                     }};
    };
    // The wizard's counts outlive a project (no file holds them), so the row says its own.
    const Model twoByThree{[] {
                               WDialogSelect(186);
                               WDialogPutString(1533, "2");
                               WDialogPutString(1534, "3");
                           },
                           [] { EXPECT_EQ(PILEN, 6); }};
    const Row rows[] = {
        {101, 1356, {101}, {}, 72, Check | Pane, "undeformed", title("Pier 7")},
        {101, 1357, {}, {}, 72, Check | Pane, "undeformed", title("Pier 8")},
        {104, 1248, {104}, {}, 72, Tree, ""},
        {104, 1354, {}, {}, 72, Check, ""},
        {120, 1353, {}, {}, 72, 0, ""},
        {120, 1097, {120}, {}, 72, Tree | Profile | Pane, "undeformed"},
        {223, 1261, {}, {}, 72, Tree, "", grows(PILESECNUM, 1)},
        {124, 1261, {}, {}, 72, Tree, "", grows(PILESECNUM, 1)},
        {223, 1262, {}, {}, 72, Tree, "", grows(PILESECNUM, -1)},
        {223, 1522, {}, {183}, 72, 0, ""},
        {183, 1521, {}, {}, 72, 0, "", width("0.7", 0.7)},
        {183, 1520, {183}, {}, 72, Tree, "", width("0.8", 0.8)},
        {134, 1161, {}, {137}, 26, 0, ""},
        {134, 1034, {}, {137}, 26, 0, ""},
        {137, 1165, {}, {}, 72, 0, "", grows(PILESEGNUM, 1)},
        {137, 1145, {}, {}, 72, 0, ""},
        {137, 1162, {}, {}, 72, 0, "", grows(PILESEGNUM, -1)},
        {134, 1252, {134}, {}, 72, Check, ""},
        {135, 1355, {}, {}, 72, Profile, ""},
        {135, 1253, {135}, {}, 72, Profile, ""},
        {182, 1202, {}, {}, 72, 0, "deformed", grows(PILEN, 1)},
        {133, 1202, {}, {}, 72, 0, "deformed", grows(PILEN, 1)},
        {182, 1192, {}, {}, 72, 0, "deformed", grows(PILEN, -1)},
        {182, 1519, {}, {184}, 72, 0, ""},
        {184, 1274, {}, {}, 72, 0, ""},
        {184, 1247, {184}, {}, 72, 0, "deformed"},
        {184, 1339, {}, {154}, 27, 0, ""},
        {182, 1524, {}, {185}, 72, 0, ""},
        {182, 1525, {}, {166}, 72, 0, ""},
        {166, 1488, {}, {}, 72, 0, ""},
        {166, 1489, {}, {}, 72, 0, ""},
        {166, 1490, {}, {}, 72, 0, ""},
        {166, 1491, {166}, {}, 72, 0, "deformed"},
        {133, 1483, {}, {166}, 72, 0, ""},
        {133, 1505, {}, {186}, 72, 0, ""},
        {186, 1540, {}, {187}, 72, 0, ""},
        {186, 1541, {}, {187}, 72, 0, ""},
        {186, 1538, {186}, {}, 72, 0, ""},
        {186, 1537, {186}, {}, 72, Tree, "undeformed", twoByThree},
        {126, 1288, {}, {}, 72, 0, "", grows(LOADNUM, 1)},
        {126, 1286, {}, {}, 72, 0, "", grows(LOADNUM, -1)},
        {126, 1287, {}, {}, 72, 0, ""},
        // A page is not hidden alone: its OK hides the Loads dialog that holds it.
        {126, 1244, {110}, {}, 72, Check | Tree | Profile, ""},
        {163, 1493, {}, {}, 72, 0, ""},
        {163, 1494, {}, {}, 72, 0, ""},
        {163, 1495, {}, {}, 72, 0, ""},
        {163, 1496, {163}, {}, 72, Tree | Pane, "undeformed"},
        {125, 1249, {110}, {}, 72, Check | Profile, ""},
        {112, 1112, {}, {131}, 45, 0, ""},
        {131, 1166, {}, {}, 72, 0, ""},
        {131, 1167, {}, {}, 72, 0, ""},
        {131, 1168, {}, {}, 72, 0, ""},
        {112, 1250, {110}, {}, 72, Check, ""},
        {123, 1111, {}, {127}, 46, 0, ""},
        {123, 1251, {110}, {}, 72, Check, ""},
        {151, 1337, {151}, {}, 72, 0, ""},
    };
    for (const Row& r : rows) {
        hideAll();
        openAsTheUserDoes(r.dialog);
        INPUTSTEP = 72;
        if (r.model.arrange) r.model.arrange();
        Effects expected;
        expected.hidden = r.hidden;
        expected.shown = r.shown;
        expected.step = r.step;
        expected.check = r.flags & Check;
        expected.tree = r.flags & Tree;
        expected.profile = r.flags & Profile;
        expected.pane = r.flags & Pane;
        expected.view = r.view;
        EXPECT_EQ(watch([&r] { press(r.dialog, r.control); }), expected) << r.dialog << " " << r.control;
        if (r.model.verify) r.model.verify();
    }
}

// OK of the load case page stores the case before the soil and loading picture beside it and the
// input tree show the loads: drawn first, both would show the loads from before the OK until
// something drew them again.
TEST_F(InputButtons, TheLoadCasePagesOkShowsTheLoadsItStored) {
    ASSERT_TRUE(showDialog(130));
    openAsTheUserDoes(126);
    WDialogSelect(126);
    WDialogPutOption(1093, 1);
    WDialogPutDouble(1095, 2345.0, "(F13.2)");  // FX of case 1, 1500 before
    ElementRecorder::start();
    // The screen draws as ever, and answers the widths the texts are measured by.
    ElementRecorder::answer([](ElementRecorder::Channel channel, int element) {
        if (channel == ElementRecorder::Screen) YYScreenElement(element);
    });
    press(126, 1244);
    std::vector<std::string> texts;
    for (const RecordedElement& e : ElementRecorder::elements())
        if (e.channel == ElementRecorder::Screen && e.code == GraphicsElementCode::Text) texts.push_back(e.text.text);
    ElementRecorder::stop();
    ASSERT_EQ(FX(1), 2345.0);
    const auto lateral = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("Lateral Force - Fx=", 0) == 0;
    });
    ASSERT_NE(lateral, texts.end());
    EXPECT_NE(lateral->find("2345.00"), std::string::npos) << *lateral;
    bool treeShowsIt = false;
    for (const TreeItem& t : findDialogById(225)->field(1556)->treeItems) treeShowsIt |= t.text == "FX (kN): 2345.000";
    EXPECT_TRUE(treeShowsIt);
}

TEST_F(InputButtons, TheDialogsTheButtonsShowAndHide) {
    struct Row {
        int dialog, control, shows, mode;
    } rows[] = {
        {184, 1339, 154, 2}, {133, 1339, 154, 2}, {182, 1524, 185, 2}, {184, 1524, 185, 2},
        {134, 1161, 137, 3}, {112, 1112, 131, 3}, {123, 1111, 127, 3}, {133, 1483, 166, 3},
        {182, 1525, 166, 3}, {133, 1505, 186, 3}, {186, 1540, 187, 3},
    };
    for (const Row& r : rows) {
        if (findDialogById(r.shows)) {
            WDialogSelect(r.shows);
            WDialogHide();
        }
        press(r.dialog, r.control);
        EXPECT_EQ(showMode(r.shows), r.mode) << r.dialog << " " << r.control;
    }
    // The older wizard is loaded before the wizard, and never shown.
    ASSERT_NE(findDialogById(168), nullptr);
    EXPECT_FALSE(shown(168));
    // The coordinate system comes with its picture.
    const std::unique_ptr<plat::Surface> s = findDialogById(154)->host->render();
    const plat::Rect r = fieldOf(154, 1338).geometry;
    int coloured = 0;
    for (int y = r.y; y < r.y + r.height; y += 2)
        for (int x = r.x; x < r.x + r.width; x += 2)
            if (harness::toneOf(s->pixel(x, y)) != harness::Tone::White) ++coloured;
    EXPECT_GT(coloured, 50);

    // OK and Apply of 133 and 184 act on the dialog that sent them.
    showDialog(133);
    showDialog(184);
    press(133, 1247);
    EXPECT_FALSE(shown(133));
    EXPECT_TRUE(shown(184));
    press(184, 1247);
    EXPECT_FALSE(shown(184));
}

TEST_F(InputButtons, IdsWithoutAHandlerChangeNothing) {
    struct Row {
        int dialog, control;
    } rows[] = {{120, 1}, {101, 9}, {223, 1075}, {137, 1218}, {130, 1372}, {133, 1075}};
    const std::size_t lines = debugLines().size();
    for (const Row& r : rows) {
        INPUTSTEP = 31;
        showDialog(r.dialog);
        press(r.dialog, r.control);
        EXPECT_TRUE(shown(r.dialog)) << r.control;
        EXPECT_EQ(INPUTSTEP, 31);
    }
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_EQ(debugLines().size(), lines);
}

TEST_F(InputButtons, SoilLayerButtonsAtTheListsLimits) {
    openSoilLayerDialog();
    ASSERT_EQ(LAYERNO, 2);
    chooseLayer(1);
    while (LAYERNO < 49) press(120, 1099);
    EXPECT_EQ(layerButtons(), (std::vector<int>{1, 1, 1}));
    press(120, 1099);
    EXPECT_EQ(LAYERNO, 50);
    EXPECT_EQ(layerButtons(), (std::vector<int>{0, 0, 1}));
    // Forced on, Add and Insert still make no 51st layer, and are greyed again.
    for (int button : {1099, 1100}) {
        WDialogSelect(120);
        WDialogFieldState(button, 1);
        chooseLayer(3);
        press(120, button);
        EXPECT_EQ(LAYERNO, 50);
        EXPECT_EQ(layerButtons(), (std::vector<int>{0, 0, 1})) << button;
    }
    // Deleting one of 50 enables all three; deleting the last shows the new last.
    chooseLayer(50);
    press(120, 1101);
    EXPECT_EQ(LAYERNO, 49);
    EXPECT_EQ(layerButtons(), (std::vector<int>{1, 1, 1}));
    WDialogSelect(120);
    EXPECT_EQ(chosenItemNumber(1005), 49);
    EXPECT_EQ(SELECTEDLAYER, 49);
    // A layer in the middle: the one that took its number is shown.
    const std::string next = LAYERNAME(11).trimmed();
    chooseLayer(10);
    press(120, 1101);
    EXPECT_EQ(SELECTEDLAYER, 10);
    EXPECT_EQ(LAYERNAME(10).trimmed(), next);
    while (LAYERNO > 1) {
        chooseLayer(1);
        press(120, 1101);
    }
    EXPECT_EQ(layerButtons(), (std::vector<int>{1, 1, 0}));
    // Forced on, Delete keeps the last layer.
    WDialogSelect(120);
    WDialogFieldState(1101, 1);
    chooseLayer(1);
    press(120, 1101);
    EXPECT_EQ(LAYERNO, 1);
    EXPECT_EQ(layerButtons(), (std::vector<int>{1, 1, 0}));
}

TEST_F(InputButtons, ColourButtonsStoreAndPaintOnlyWhatTheColourDialogConfirmed) {
    openSoilLayerDialog();
    chooseLayer(2);
    const int old = LAYERCOLOR(2), blue = 65536 * 230 + 256 * 20 + 10;
    harness::answers().cancelNext(Kind::Colour);
    press(120, 1007);
    EXPECT_EQ(LAYERCOLOR(2), old);
    EXPECT_EQ(centrePixel(120, 1020), old);

    harness::answers().answerColour({true, blue, {}});
    press(120, 1007);
    EXPECT_EQ(LAYERCOLOR(2), blue);
    EXPECT_EQ(centrePixel(120, 1020), blue);
    EXPECT_EQ(harness::answers().asked().back().title, "Soil Layer Color");

    // Without a chosen layer no colour dialog opens.
    const std::size_t asked = harness::answers().asked().size();
    WDialogSelect(120);
    YYMenuSetSelection(1005, 0);
    press(120, 1007);
    EXPECT_EQ(harness::answers().asked().size(), asked);

    // The 3D display options' colours, each with its own title and swatch.
    LOADDISPLAYSETTINGDIALOG();
    DisplayOptions3D& o = VIEW3DSTATE.options;
    struct Row {
        int button;
        int& colour;
        const char* title;
        int swatch;
    } rows[] = {
        {1367, PILECOLOR3D, "Pile Color", 1365},           {1368, CAPCOLOR3D, "Pile Cap Color", 1366},
        {1456, o.DISPCOLOR3D, "Displacement Color", 1450}, {1457, o.BMCOLOR3D, "Bending Moment Color", 1451},
        {1458, o.SFCOLOR3D, "Shear Force Color", 1452},    {1459, o.SRCOLOR3D, "Soil Reaction Color", 1453},
        {1514, o.AXIALCOLOR3D, "Axial Force Color", 1513},
    };
    int next = 0x102030;
    for (Row& r : rows) {
        next += 0x040404;
        harness::answers().answerColour({true, next, {}});
        press(161, r.button);
        EXPECT_EQ(r.colour, next) << r.title;
        EXPECT_EQ(centrePixel(161, r.swatch), next) << r.title;
        EXPECT_EQ(harness::answers().asked().back().title, r.title);
    }
}

TEST_F(InputButtons, DefaultWritesTheSectionsElasticBendingStiffness) {
    press(134, 1161);
    PILEE = 2.1e7;
    PILEI = 0.0491;
    WDialogSelect(137);
    WDialogPutString(1213, "junk");
    press(137, 1215);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%10.2f", 2.1e7 * 0.0491);
    WDialogSelect(137);
    std::string text;
    YYDialogGetString(1213, text);
    EXPECT_EQ(text, expected);
}

TEST_F(InputButtons, ANewProjectStartsTheWizardAtTwoByTwo) {
    GRIDXNUM = 6;
    GRIDZNUM = 9;
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    EXPECT_EQ(GRIDXNUM, 2);
    EXPECT_EQ(GRIDZNUM, 2);
}

}  // namespace

// The push buttons of the input dialogs: one handler per control id with its refreshes, the
// soil layer list's buttons at its limits, the colour buttons and the ids that do nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/opendefaultwindowinput.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/calculatevellisontlayout.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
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

TEST_F(InputButtons, EachControlIdRunsItsStepsWhicheverDialogSentIt) {
    struct Row {
        int dialog, control;
        Steps calls;
        int inputStep;  // after the button, from 72
    };
    const Row rows[] = {
        {101, 1356, {"SAVETITLEINFO", "hide 101", check}, 72},
        {101, 1357, {"SAVETITLEINFO", "LOADTITLEINFO", check}, 72},
        // "Apply" of the options checks and rebuilds no tree; "OK" the reverse.
        {104, 1248, {"SAVEOPTIONINFO", "hide 104", "input tree"}, 72},
        {104, 1354, {"SAVEOPTIONINFO", "LOADOPTIONINFO", check}, 72},
        {120, 1353, {"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU"}, 72},
        {120,
         1097,
         {"SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120", "3D pane", "3D view, undeformed",
          "ground profile", "input tree"},
         72},
        {223, 1261, {"ADDPILESECTION", "input tree"}, 72},
        {124, 1261, {"ADDPILESECTION", "input tree"}, 72},
        {223, 1262, {"DELETEPILESECTION", "input tree"}, 72},
        {124, 1272, {"SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG; APPLYPILEINFO; LOADSECTIONPROPDIALOG", check}, 72},
        {223, 1522, {"LOADPILESECTION"}, 72},
        {183, 1521, {"SAVEPILESECTION; DISPLAYPILESECTION"}, 72},
        {183, 1520, {"SAVEPILESECTION; hide 183", "input tree"}, 72},
        {134, 1161, {"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)"}, 26},
        {134, 1034, {"show 137; LOADBENDINGSTIFFNESSDIALOG; DRAWPILESEGMENT(0)"}, 26},
        {137, 1165, {"ADDPILESEGMENT"}, 72},
        {137, 1145, {"SAVENONLINEARBENDINGPROPS; DRAWPILESEGMENT"}, 72},
        {137, 1162, {"DELETEPILESEGMENT"}, 72},
        {134, 1252, {"hide 134; NONLINEARPILE", check}, 72},
        {135, 1355, {"SAVEPILETOPCONNECTIONINPUT; LOADPILETOPCONNECTIONINPUT", "ground profile"}, 72},
        {135, 1253, {"hide 135; SAVEPILETOPCONNECTIONINPUT", "ground profile"}, 72},
        {182, 1202, {"ADDPILELENGTH", "3D view, current"}, 72},
        {133, 1202, {"ADDPILELENGTH", "3D view, current"}, 72},
        {182, 1192, {"DELETEPILELENGTH", "3D view, current"}, 72},
        {182, 1519, {"LOADPILEPOS"}, 72},
        {184, 1274, {"SAVEPILEPOS; PLOTPILELAYOUT; DISPLAYPILEPOS"}, 72},
        {184, 1247, {"SAVEPILEPOS; hide 184; PLOTPILELAYOUT", "3D view, current"}, 72},
        {184, 1339, {"show 154 modeless with picture 2040"}, 27},
        {182, 1524, {"show 185 modeless; PLOTPILELAYOUT"}, 72},
        {182, 1525, {"LOADPILELAYOUTTABLEINPUT; show 166"}, 72},
        {166, 1488, {"ADDPILELAYOUTTABLEINPUT"}, 72},
        {166, 1489, {"DELETEPILELAYOUTTABLEINPUT"}, 72},
        {166, 1490, {"SAVEPILELAYOUTTABLEINPUT; LOADPILELAYOUTTABLEINPUT"}, 72},
        {166, 1491, {"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", "3D view, current"}, 72},
        {133, 1483, {"LOADPILELAYOUTTABLEINPUT; show 166"}, 72},
        {133, 1505, {"LOADWIZARDPILELAYOUTINPUT; show 186"}, 72},
        {186, 1540, {"SPACINGEDITDIRECTION := 1; LOADPILELAYOUTSPACING; show 187"}, 72},
        {186, 1541, {"SPACINGEDITDIRECTION := 2; LOADPILELAYOUTSPACING; show 187"}, 72},
        {186, 1538, {"hide 186"}, 72},
        {186,
         1537,
         {"hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST", "input tree", "3D view, undeformed"},
         72},
        {126, 1288, {"ADDVELLISONTLOADCASE"}, 72},
        {126, 1286, {"DELETEVELLISONTLOADCASE"}, 72},
        {126, 1287, {"SAVEVELLISONTLOADCASE", "OPENPILELOADINFO"}, 72},
        // The loads picture after the loads.
        {126, 1244, {"hide 110", "SAVEVELLISONTLOADCASE", "ground profile", check}, 72},
        {163, 1493, {"ADDPILELOADTABLEINPUT"}, 72},
        {163, 1494, {"DELETEPILELOADTABLEINPUT"}, 72},
        {163, 1495, {"SAVEPILELOADTABLEINPUT", "LOADPILELOADTABLEINPUT"}, 72},
        {163,
         1496,
         {"hide 163", "SAVEPILELOADTABLEINPUT", "input tree", "3D pane", "3D view, undeformed"},
         72},
        {125, 1249, {"SAVECYCLELOADPARA", "hide 110", "ground profile", check}, 72},
        {112, 1112, {"show 131", "LOADDISTRIBUTEDLOADSTABLE", "DRAWDISTRIBUTEDLOADS"}, 45},
        {131, 1166, {"ADDDISTRIBUTEDLOADS"}, 72},
        {131, 1167, {"DELETEDISTRIBUTEDLOADS"}, 72},
        {131, 1168, {"UPDATEDISTRILOADS"}, 72},
        {112, 1250, {"SAVEDISTRIBUTEDLOADPARA", "hide 110", check}, 72},
        {123, 1111, {"show 127", "LOADPMULTIPLIERTABLE"}, 46},
        {123, 1251, {"hide 110", "SAVEPMGROUPPARA", check}, 72},
        {151, 1337, {"hide 151", "SAVEVELLISONTOPTION"}, 72},
    };
    for (int tableDialog : {151, 163}) WDialogLoad(tableDialog);
    for (const Row& r : rows) {
        takeSteps();
        INPUTSTEP = 72;
        press(r.dialog, r.control);
        EXPECT_EQ(takeSteps(), r.calls) << r.dialog << " " << r.control;
        EXPECT_EQ(INPUTSTEP, r.inputStep) << r.dialog << " " << r.control;
    }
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
    // The wizard's opening dialog is never shown, nor loaded.
    EXPECT_EQ(findDialogById(168), nullptr);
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
    EXPECT_EQ(CURRENTLAYER, 49);
    // A layer in the middle: the one that took its number is shown.
    const std::string next = LAYERNAME(11).trimmed();
    chooseLayer(10);
    press(120, 1101);
    EXPECT_EQ(CURRENTLAYER, 10);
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

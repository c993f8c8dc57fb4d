// The commands that open dialogs, the result plot of dialog 140, and the buttons of the result
// and picture dialogs, with the result routines bound to recorders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/commanddispatch.h"
#include "app/commands/resultsplotpicture.h"
#include "app/commands/shellbuttons.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/desktop/clipboard.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/pagesetup/optiondialogs.h"

namespace fs = std::filesystem;
using Kind = plat::ScriptedAnswers::Kind;

namespace res {
extern const Catalogue testAppResources;
extern const Catalogue testAppStandIns;
}  // namespace res

namespace {

// The program's resources with the test's own small summary dialog.
const res::Catalogue& withStandIns() {
    static std::vector<res::Dialog> dialogs;
    static res::Catalogue c;
    if (dialogs.empty()) {
        c = res::testAppResources;
        dialogs.assign(c.dialogs.begin(), c.dialogs.end());
        for (const res::Dialog& d : res::testAppStandIns.dialogs) {
            bool present = false;
            for (const res::Dialog& a : c.dialogs) present = present || a.id == d.id;
            if (!present) dialogs.push_back(d);
        }
        // Looked up by a binary search.
        std::sort(dialogs.begin(), dialogs.end(), [](const res::Dialog& a, const res::Dialog& b) { return a.id < b.id; });
        c.dialogs = dialogs;
    }
    return c;
}

class DialogCommands : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        res::useCatalogue(&withStandIns());
        writeProject("small.grp");
        start({"small.grp"});
        record();
    }
    void TearDown() override {
        setOptionDialogShownHook(nullptr);
        Shell::TearDown();
    }
    // The result routines write what they are called with into `calls`.
    void record() {
        ShellHooks& h = shellHooks();
        // A filler that loads its dialog loads the stand-in.
        const auto note = [this](const std::string& what, int loads = 0) {
            return [this, what, loads] {
                calls.push_back(what);
                if (loads) WDialogLoad(loads);
            };
        };
        const auto noteInt = [this](const std::string& what) {
            return [this, what](int n) { calls.push_back(what + "(" + std::to_string(n) + ")"); };
        };
        h.SHOWPILEINPUTSUMMARY = note("SHOWPILEINPUTSUMMARY", 160);
        h.SHOWSOILLAYERINPUTSUMMARY = note("SHOWSOILLAYERINPUTSUMMARY", 108);
        h.SHOWLOADINPUTSUMMARY = note("SHOWLOADINPUTSUMMARY", 176);
        h.LOADRESULTSTABLE = note("LOADRESULTSTABLE");
        h.LOADPILEHEADRESULTSTABLE = note("LOADPILEHEADRESULTSTABLE");
        h.SHOWPILECAPRESULTS = note("SHOWPILECAPRESULTS", 147);
        h.LOADHYCURVEDIALOG = note("LOADHYCURVEDIALOG");
        // The two curve tables fill their table unless told that no pile is chosen.
        h.SHOWHYCURVERESULTSTABLE = [this, n = note("SHOWHYCURVERESULTSTABLE", 180)] { return n(), pileChosen; };
        h.SHOWPYCURVERESULTSTABLE = [this, n = note("SHOWPYCURVERESULTSTABLE", 142)] { return n(), pileChosen; };
        h.OPENRESULTSPLOTDIALOG = note("OPENRESULTSPLOTDIALOG");
        h.OPENRESULTSPLOTDIALOGSINGLEPILE = note("OPENRESULTSPLOTDIALOGSINGLEPILE");
        h.DISPLAYPILECAPRESULTS = noteInt("DISPLAYPILECAPRESULTS");
        h.DRAWPILELAYOUTRESULTSDISPLAY = noteInt("DRAWPILELAYOUTRESULTSDISPLAY");
        h.DRAWPILECAPDISPCONTOURPLOT = noteInt("DRAWPILECAPDISPCONTOURPLOT");
        h.LOADRESULTSDIALOG = [this](int q, int units) {
            calls.push_back("LOADRESULTSDIALOG(" + std::to_string(q) + "," + std::to_string(units) + ")");
        };
        // The plot notes the drawable it is given: a memory bitmap, and its size.
        h.RESULTSPLOT = [this](int q) {
            calls.push_back("RESULTSPLOT(" + std::to_string(q) + ") kind " + std::to_string(WInfoDrawable(1)) + " " +
                            std::to_string(WInfoDrawable(4)) + "x" + std::to_string(WInfoDrawable(5)));
        };
    }
    // Every dialog but the main window's panels hidden.
    static void hideAll() {
        for (int slot = 1; slot <= dialogCount(); ++slot) {
            const Dialog* d = dialogAtSlot(slot);
            if (!d || !d->record.shown || d->isChild()) continue;
            WDialogSelect(d->record.dialogId);
            WDialogHide();
        }
    }
    static std::vector<int> shownDialogs() {
        std::vector<int> ids;
        for (int slot = 1; slot <= dialogCount(); ++slot)
            if (const Dialog* d = dialogAtSlot(slot); d && d->record.shown && !d->isChild())
                ids.push_back(d->record.dialogId);
        return ids;
    }
    static const Dialog& dialog(int id) {
        const Dialog* d = findDialogById(id);
        if (!d) throw std::runtime_error("dialog " + std::to_string(id) + " not loaded");
        return *d;
    }
    static std::string text(int dialogId, int field) {
        WDialogSelect(dialogId);
        char t[80];
        WDialogGetString(field, t);
        return std::string(vl::trimmed({t, sizeof t}));
    }
    static int radioOn(int dialogId, int first) {
        WDialogSelect(dialogId);
        int position = 0;
        WDialogGetRadioButton(first, &position);
        return position;
    }
    // The live memory bitmaps.
    static int bitmapCount() {
        int n = 0;
        for (int k = 1; k <= 50; ++k) n += WInfoBitmap(k, 1) > 0 ? 1 : 0;
        return n;
    }
    static std::string pictureSize() {
        WDialogSelect(140);
        return std::to_string(WInfoDialogField(1169, 3)) + "x" + std::to_string(WInfoDialogField(1169, 4));
    }

    // Presses a push button of the current dialog as the user would (option dialogs run their
    // own loop).
    static void press(int id) {
        Field* f = currentDialog() ? currentDialog()->field(id) : nullptr;
        ASSERT_NE(f, nullptr) << id;
        plat::postMouse(*f->control, plat::MouseAction::Click, f->geometry.width / 2, f->geometry.height / 2);
    }
    // The user answers the page set-up with OK or Cancel.
    static void answerPageSetUp(int pressed) {
        setOptionDialogShownHook([pressed](int) { press(pressed); });
    }
    // The pixels of a PDF's first page at 36 dots per inch that are pure green, by pdftoppm.
    static int greenPixels(const std::string& pdf) {
        if (std::system(("pdftoppm -r 36 -singlefile " + pdf + " page").c_str()) != 0) return -1;
        std::ifstream in("page.ppm", std::ios::binary);
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        int n = 0;
        for (int k = 0; k < width * height; ++k) {
            const int r = in.get(), g = in.get(), b = in.get();
            n += r < 40 && g > 215 && b < 40 ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    bool pileChosen = true;  // what the curve tables find in their dialog's pile menu
};

// ------------------------------------------------------------------------------------------------
// Opening the dialogs

TEST_F(DialogCommands, EachOpensItsDialogWithItsStepIconAndShowMode) {
    struct Row {
        int command, alias;
        int step;  // 0: kept
        int dialog, mode, icon;
    };
    const Row rows[] = {
        {40043, 40106, 11, 101, 3, 2022}, {40005, 40113, 12, 104, 3, 2024}, {40029, 40114, 0, 166, 3, 0},
        {40093, 0, 0, 186, 3, 0},         {40036, 40119, 24, 135, 3, 0},    {40007, 40111, 31, 120, 3, 2007},
        {40008, 40112, 0, 163, 3, 0},     {40048, 40123, 42, 110, 3, 0},    {40055, 40120, 44, 151, 3, 2038},
        {40058, 40110, 53, 103, 3, 2032}, {40082, 40129, 72, 130, 2, 2005},
        {40094, 0, 0, 185, 2, 2009},      {40063, 0, 61, 146, 3, 0},        {40054, 40121, 501, 156, 2, 2049},
        {40137, 0, 502, 158, 2, 2051},    {40009, 40107, 54, 143, 3, 2052}, {40056, 40104, 63, 160, 3, 0},
        {40057, 40101, 62, 108, 3, 0},    {40059, 40145, 0, 176, 3, 0},     {40092, 0, 0, 180, 3, 0},
    };
    for (const Row& r : rows)
        for (int id : {r.command, r.alias}) {
            if (id == 0) continue;
            hideAll();
            INPUTSTEP = 7;
            command(id);
            EXPECT_EQ(INPUTSTEP, r.step ? r.step : 7) << id;
            EXPECT_EQ(shownDialogs(), std::vector<int>{r.dialog}) << id;
            const Dialog* d = findDialogById(r.dialog);
            ASSERT_NE(d, nullptr) << id;
            EXPECT_EQ(d->record.showType, r.mode) << id;
            if (r.icon) {
                EXPECT_EQ(d->record.bigIcon, r.icon) << id;
            }
        }
}

// The cyclic load option opens on the Loads dialog, which then carries the option's own icon
// whatever icon it had before.
TEST_F(DialogCommands, TheCyclicLoadCommandsGiveTheLoadsDialogTheCyclicIcon) {
    for (int id : {40048, 40123}) {
        if (findDialogById(110)) {
            WDialogSelect(110);
            WDialogTitle(std::nullopt, 2024);
        }
        hideAll();
        command(id);
        EXPECT_EQ(dialog(110).record.bigIcon, 2028) << id;
    }
}

TEST_F(DialogCommands, TheResultFillersRunInOrderAndTheLastSummaryCarriesTheMark) {
    RESULTSPILENUM = 7;
    const std::pair<int, std::vector<std::string>> rows[] = {
        // Pile 1, marked, whatever pile was shown last.
        {40054, {"DISPLAYPILECAPRESULTS(1)", "DRAWPILELAYOUTRESULTSDISPLAY(1)"}},
        {40137, {"DRAWPILECAPDISPCONTOURPLOT(1)"}},
        {40009, {"LOADHYCURVEDIALOG"}},
        {40090, {"LOADRESULTSTABLE"}},
        {40089, {"LOADPILEHEADRESULTSTABLE"}},
        {40092, {"SHOWHYCURVERESULTSTABLE"}},
        {40056, {"SHOWPILEINPUTSUMMARY"}},
        {40057, {"SHOWSOILLAYERINPUTSUMMARY"}},
        {40059, {"SHOWLOADINPUTSUMMARY"}},
    };
    for (const auto& [id, expected] : rows) {
        calls.clear();
        command(id);
        EXPECT_EQ(calls, expected) << id;
    }
    EXPECT_EQ(RESULTSPILENUM, 1);
    // Opened again after a pick or with none picked, and from the toolbar: pile 1 again.
    for (const auto& [picked, id] : {std::pair{3, 40054}, {0, 40121}}) {
        RESULTSPILENUM = picked;
        calls.clear();
        command(id);
        EXPECT_EQ(calls, (std::vector<std::string>{"DISPLAYPILECAPRESULTS(1)", "DRAWPILELAYOUTRESULTSDISPLAY(1)"})) << id;
        EXPECT_EQ(RESULTSPILENUM, 1) << id;
    }
    // Pile Cap Deformations starts on Ux, whatever was chosen before.
    WDialogSelect(158);
    WDialogPutRadioButton(1466);
    command(40137);
    EXPECT_EQ(radioOn(158, 1465), 1);

    // Load Information, used last, carries the only mark of the three.
    WindowSelect(0);
    for (const auto& [id, mark] : {std::pair{40056, 0}, {40057, 0}, {40059, 1}}) {
        int state = -1, error = 0;
        YYMenuStateGet(id, 2, state, error);
        EXPECT_EQ(state, mark) << id;
    }
}

// The contour picture is drawn once its dialog is up, not into a dialog still hidden.
TEST_F(DialogCommands, TheContourPlotIsDrawnIntoItsDialogOnceShown) {
    hideAll();
    bool shownWhenDrawn = false;
    shellHooks().DRAWPILECAPDISPCONTOURPLOT = [&shownWhenDrawn](int) { shownWhenDrawn = dialog(158).record.shown; };
    command(40137);
    EXPECT_TRUE(shownWhenDrawn);
    EXPECT_TRUE(dialog(158).record.shown);
}

// A curve table that finds no pile chosen fills nothing: the table loaded for another pile before
// stays hidden instead of coming up with that pile's numbers.
TEST_F(DialogCommands, ACurveTableWithoutAPileShowsNothing) {
    const struct {
        int dialog, id;
        bool isButton;
        int table;
    } opens[] = {{143, 40092, false, 180}, {143, 1230, true, 180}, {103, 1195, true, 142}};
    for (const auto& o : opens) {
        hideAll();
        WDialogLoad(o.dialog);
        pileChosen = true;
        o.isButton ? button(o.id) : command(o.id);
        EXPECT_EQ(shownDialogs(), std::vector<int>{o.table}) << o.id;
        hideAll();
        pileChosen = false;
        o.isButton ? button(o.id) : command(o.id);
        EXPECT_EQ(shownDialogs(), std::vector<int>{}) << o.id;
    }
}

TEST_F(DialogCommands, AboutShowsItsBoxAndOkHidesIt) {
    command(40063);
    EXPECT_EQ(INPUTSTEP, 61);
    EXPECT_EQ(text(146, 1242), "OK");
    EXPECT_STREQ(dialog(146).templ->caption, "About Vellisont");
    EXPECT_TRUE(dialog(146).record.shown);
    button(1242);
    EXPECT_FALSE(dialog(146).record.shown);
}

// ------------------------------------------------------------------------------------------------
// The result plot of dialog 140

TEST_F(DialogCommands, EachPlotCommandDrawsItsQuantityIntoABitmapOfThePicturesSize) {
    const std::pair<int, int> plots[] = {
        {40030, 1}, {40047, 2}, {40081, 3},  {40049, 4},  {40014, 5},  {40083, 6},  {40015, 7},
        {40050, 8}, {40084, 9}, {40052, 10}, {40053, 11}, {40085, 12}, {40088, 13}, {40103, 1},
    };
    const int radios[] = {1175, 1177, 1171, 1172, 1173, 1174, 1178, 1246, 1460, 1461, 1462, 1463, 1511};
    WDialogLoad(140);
    const std::string size = pictureSize();
    const int full = dialog(140).width;
    int narrow = 0;
    for (const auto& [id, q] : plots) {
        // Left wide by the user.
        button(1189);
        INPUTSTEP = 7;
        calls.clear();
        command(id);
        EXPECT_EQ(INPUTSTEP, 51) << id;
        const std::string k = std::to_string(q);
        EXPECT_EQ(calls, (std::vector<std::string>{"OPENRESULTSPLOTDIALOG", "RESULTSPLOT(" + k + ") kind 2 " + size,
                                                   "LOADRESULTSDIALOG(" + k + ",1)"}))
            << id;
        EXPECT_EQ(radioOn(140, 1175), q) << id;
        WDialogSelect(140);
        int on = 0;
        WDialogGetCheckBox(radios[q - 1], on);
        EXPECT_EQ(on, 1) << id;
        EXPECT_EQ(ISIZE, 0);
        EXPECT_EQ(text(140, 1189), "&Display Results >>");
        if (narrow == 0) narrow = dialog(140).width;
        EXPECT_EQ(dialog(140).width, narrow) << id;
        EXPECT_EQ(dialog(140).record.showType, 3) << id;
    }
    // 505 of the 656 dialog units.
    EXPECT_NEAR(double(narrow) / full, 505.0 / 656.0, 0.01);
    EXPECT_EQ(dialog(140).record.bigIcon, 2030);

    // Widened and narrowed again.
    button(1189);
    EXPECT_EQ(text(140, 1189), "&Hide Results <<");
    EXPECT_NEAR(double(dialog(140).width) / narrow, 661.0 / 505.0, 0.01);
    button(1189);
    EXPECT_EQ(text(140, 1189), "&Display Results >>");
    EXPECT_EQ(dialog(140).width, narrow);

    // Update Plot draws the quantity whose button is on, without refilling the values.
    WDialogSelect(140);
    WDialogPutRadioButton(1174);
    calls.clear();
    button(1321);
    EXPECT_EQ(calls, std::vector<std::string>{"RESULTSPLOT(6) kind 2 " + size});
}

TEST_F(DialogCommands, RepeatedPlotsKeepOneBitmapAlive) {
    command(40030);
    const int live = bitmapCount();
    for (int k = 0; k < 60; ++k) command(k % 2 ? 40047 : 40088);
    for (int k = 0; k < 60; ++k) button(1321);
    EXPECT_EQ(bitmapCount(), live);
    EXPECT_GT(RESULTSPLOTBITMAP, 0);
    EXPECT_GT(WInfoBitmap(RESULTSPLOTBITMAP, 1), 0);
}

// With the bitmap table full nothing can be plotted, but the value grid and the extremes still
// follow the quantity whose button is now on.
TEST_F(DialogCommands, APlotWithoutABitmapStillFillsTheValuesOfItsQuantity) {
    if (RESULTSPLOTBITMAP > 0) WBitmapDestroy(RESULTSPLOTBITMAP);
    RESULTSPLOTBITMAP = -1;
    std::vector<int> held;
    for (int n = 1; n > 0;) {
        n = 0;
        WBitmapCreate(n, 4, 4);
        if (n > 0) held.push_back(n);
    }
    calls.clear();
    command(40047);
    EXPECT_EQ(calls, (std::vector<std::string>{"OPENRESULTSPLOTDIALOG", "LOADRESULTSDIALOG(2,1)"}));
    EXPECT_EQ(radioOn(140, 1175), 2);
    EXPECT_EQ(dialog(140).record.showType, 3);
    for (int n : held) WBitmapDestroy(n);
}

// Update Plot and the pile cap results' Graph give back the bitmap the number names before they
// make the next, also when it names none (the toolkit then says so in the debug file).
TEST_F(DialogCommands, UpdatePlotAndGraphReleaseTheBitmapFirstEvenWithoutOne) {
    command(40030);
    for (const auto& [pressed, from] : {std::pair{1321, 140}, std::pair{1443, 156}}) {
        WBitmapDestroy(RESULTSPLOTBITMAP);
        RESULTSPLOTBITMAP = -1;
        const std::size_t before = debugLines().size();
        button(pressed, from);
        const std::vector<std::string> lines = debugLines();
        ASSERT_GT(lines.size(), before) << pressed;
        EXPECT_NE(lines[before].find("WBitmapDestroy"), std::string::npos) << pressed << ": " << lines[before];
        EXPECT_GT(RESULTSPLOTBITMAP, 0) << pressed;
    }
}

TEST_F(DialogCommands, TheGraphOfThePileCapResultsStartsAtUxNarrow) {
    command(40088);
    button(1189);
    hideAll();
    INPUTSTEP = 501;
    calls.clear();
    button(1443);
    const std::string size = pictureSize();
    EXPECT_EQ(calls, (std::vector<std::string>{"OPENRESULTSPLOTDIALOGSINGLEPILE", "RESULTSPLOT(1) kind 2 " + size,
                                               "LOADRESULTSDIALOG(1,1)"}));
    EXPECT_EQ(radioOn(140, 1175), 1);
    EXPECT_EQ(ISIZE, 0);
    EXPECT_EQ(text(140, 1189), "&Display Results >>");
    EXPECT_EQ(shownDialogs(), std::vector<int>{140});
    EXPECT_EQ(INPUTSTEP, 501);
    button(1185);
    EXPECT_TRUE(shownDialogs().empty());
}

// ------------------------------------------------------------------------------------------------
// Check-box columns

TEST_F(DialogCommands, SelectAndUnselectAllSetTheirWholeColumn) {
    const auto ticks = [](int dialogId, int grid, int column, int rows) {
        WDialogSelect(dialogId);
        std::string s;
        for (int row = 1; row <= rows; ++row) {
            int state = -1;
            WGridGetCellCheckBox(grid, column, row, state);
            s += std::to_string(state);
        }
        return s;
    };
    WDialogLoad(140);
    WGridRows(1319, 500);
    for (int piles : {1, 500}) {
        PILEN = piles;
        button(1322);
        EXPECT_EQ(ticks(140, 1319, 1, piles), std::string(piles, '1'));
        button(1323);
        EXPECT_EQ(ticks(140, 1319, 1, piles), "1" + std::string(piles - 1, '0'));
    }
    // 51 nodes of 50 elements; the row beyond stays as it was.
    WDialogLoad(103);
    WGridRows(1065, 60);
    EXPECT_EQ(NE, 50);
    button(1349);
    EXPECT_EQ(ticks(103, 1065, 1, 52), std::string(51, '1') + "0");
    button(1350);
    EXPECT_EQ(ticks(103, 1065, 1, 52), std::string(52, '0'));
}

// ------------------------------------------------------------------------------------------------
// Copy, print and export

TEST_F(DialogCommands, EachCopyPutsItsPicturesAreaOnTheClipboardOnceTheNoticeIsGone) {
    struct Copy {
        int button, dialog, field;
    };
    for (const Copy& c : {Copy{1190, 140, 1169}, {1196, 103, 1200}, {1231, 143, 1221}, {1467, 158, 1317},
                          {1370, 130, 1369}, {1346, 133, 1141}, {1182, 144, 1181}}) {
        WDialogLoad(c.dialog);
        // A picture of one colour, so that the copy can be told from what was there.
        IGrSelect(DrawableField, c.field);
        const int width = WInfoDrawable(4), height = WInfoDrawable(5);
        int bitmap = 0;
        WBitmapCreate(bitmap, width, height, 0x00FF00);
        WBitmapPut(bitmap, 2, 0);
        WBitmapDestroy(bitmap);
        plat::clipboardPutText("before");
        button(c.button);
        EXPECT_FALSE(dialog(162).record.shown) << c.button;
        const auto image = plat::clipboardImage();
        ASSERT_NE(image, nullptr) << c.button;
        EXPECT_NEAR(image->width(), 0.98 * width, 2) << c.button;
        EXPECT_NEAR(image->height(), 0.98 * height, 2) << c.button;
        EXPECT_EQ(image->pixel(image->width() / 2, image->height() / 2), 0x00FF00) << c.button;
    }
    EXPECT_EQ(dialog(162).record.bigIcon, 2011);
}

TEST_F(DialogCommands, TheLoadSettlementResultsTableOpensAGridWindow) {
    const int before = WindowTable.currentWindow;
    button(1186);
    EXPECT_NE(WindowTable.currentWindow, before);
    EXPECT_NE(WindowTable.frame(WindowTable.currentWindow)->title().find("Axial Load Settlement Results"),
              std::string::npos);
}

TEST_F(DialogCommands, TheDisplayOptionsOkStoresThemAndRedrawsTheViewAndTheProfile) {
    shellHooks().SAVEDISPLAYSETTINGDIALOG = [this] { calls.push_back("SAVEDISPLAYSETTINGDIALOG"); };
    shellHooks().BUILDVELLISONT3DVIEW = [this] { calls.push_back("BUILDVELLISONT3DVIEW"); };
    shellHooks().BUILDDEFORMEDVELLISONT3DVIEW = [this] { calls.push_back("BUILDDEFORMEDVELLISONT3DVIEW"); };
    shellHooks().VELLISONT3DVIEW = [this] { calls.push_back("VELLISONT3DVIEW"); };
    WDialogLoad(161);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    RESULTSDISPLAY = 1;
    GROUNDPROFILEBITMAP = -1;  // no profile bitmap: the redraw reports the failed selection
    WInfoError(1);
    button(1390);
    EXPECT_FALSE(dialog(161).record.shown);
    EXPECT_EQ(calls, (std::vector<std::string>{"SAVEDISPLAYSETTINGDIALOG", "BUILDDEFORMEDVELLISONT3DVIEW",
                                               "VELLISONT3DVIEW"}));
    EXPECT_EQ(INPUTSTEP, 72);
    EXPECT_NE(WInfoError(1), 0);
}

TEST_F(DialogCommands, PrintPrintsTheProfileOfTheProjectOpen) {
    const std::string here = fs::current_path().string();
    // A second project whose top layer is pure green.
    DEFAULTNEWINPUTFILE();
    LAYERCOLOR(1) = 0x00FF00;
    ASSERT_TRUE(SAVEINPUTBINARYFILE("green.grp").ok);
    DEFAULTNEWINPUTFILE();

    // Cancelled, nothing is printed and no file is asked for.
    answerPageSetUp(2);
    command(40042);
    EXPECT_TRUE(harness::answers().asked().empty());

    // The PDF printer's file not chosen: nothing printed, nothing to tell.
    answerPageSetUp(1);
    harness::answers().cancelNext(Kind::File);
    command(40042);
    EXPECT_EQ(harness::answers().asked().size(), 1u);

    harness::answers().answerFile(here + "/first.pdf");
    command(40125);
    ASSERT_TRUE(fs::exists("first.pdf"));
    const std::string info = harness::standardOutput("pdfinfo first.pdf");
    EXPECT_NE(info.find("Tarnwik Ground Profile"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_EQ(greenPixels("first.pdf"), 0);

    harness::answers().answerFile(here + "/green.grp");
    command(40039);
    harness::answers().answerFile(here + "/second.pdf");
    command(40042);
    EXPECT_GT(greenPixels("second.pdf"), 100);
}

TEST_F(DialogCommands, TheCsvExportWritesTheGridWithItsHeadingsWhereTheUserSays) {
    const std::string here = fs::current_path().string();
    WDialogLoad(7001, 147);
    for (int pile = 1; pile <= 3; ++pile)
        for (int row = 1; row <= 6; ++row) WGridPutCellDouble(1314, pile, row, pile * 10 + row, "(F5.1)");
    INPUTSTEP = 501;

    harness::answers().cancelNext(Kind::File);
    WDialogSelect(130);
    button(1342);
    EXPECT_EQ(INPUTSTEP, 28);
    // The code and the dialog are taken before the file is asked for.
    EXPECT_EQ(currentDialog()->record.dialogId, 147);
    EXPECT_TRUE(fs::is_empty(here + "/") || !fs::exists("top.csv"));

    harness::answers().answerFile(here + "/top.csv");
    button(1342);
    EXPECT_EQ(harness::answers().asked().back().title, "Save Pile Top Results into CSV File");
    const std::vector<std::string> written = harness::textFileLines("top.csv");
    ASSERT_EQ(written.size(), 7u);
    // The grid's header row first, then its six rows.
    EXPECT_EQ(written[0], "\"Pile 1\",\"Pile 2\",\"Pile 3\"");
    EXPECT_EQ(written[1], "\"11.0\",\"21.0\",\"31.0\"");
    EXPECT_EQ(written[6], "\"16.0\",\"26.0\",\"36.0\"");

    // A folder that cannot be written in (a file stands in its place): the user is told.
    std::ofstream(here + "/notafolder") << "x";
    harness::answers().answerFile(here + "/notafolder/top.csv");
    harness::answers().answerMessageBox(plat::ButtonOk);
    button(1342);
    EXPECT_EQ(harness::answers().asked().back().kind, Kind::MessageBox);
    EXPECT_NE(harness::answers().asked().back().text.find("could not be written"), std::string::npos);
}

}  // namespace

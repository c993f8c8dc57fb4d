// The option dialogs of the hardcopy devices and the page set-ups, played by a scripted user:
// when a dialog shows, the test posts the user's keys and clicks, which its message loop takes.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/windows/userinput.h"
#include "tests/toolkit_output/pagesetup/optiondialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/yydialogproc.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/pagesetup/optiondialogs.h"

namespace {

TEST(OptionConversions, LengthsGoToWholePointsAndBack) {
    struct Case {
        int units;
        double shown;
        int points;
    };
    for (const Case& c : {Case{1, 8.004, 576}, Case{1, 8.01, 577}, Case{0, 12.5, 13}, Case{0, -12.5, -13},
                          Case{2, 2.54, 72}, Case{3, 25.4, 72}, Case{3, 0.17, 0}, Case{3, 0.18, 1}})
        EXPECT_EQ(pointsFromShown(c.shown, c.units), c.points) << c.units << " " << c.shown;
}

TEST_F(OptionDialogs, LengthsShowInTheUnitAndGroupBoxesNameIt) {
    WDialogLoad(32098);
    putLength(1001, 576, 1);
    EXPECT_EQ(field(1001).text, "8.00");
    putLength(1002, 72, 3);
    EXPECT_EQ(text(1002), "25.40");
    // 126 points are 4.445 cm: the single-precision product lies just below the half.
    putLength(1003, 126, 2);
    EXPECT_EQ(text(1003), "4.44");
    WDialogClearField(1003);
    EXPECT_EQ(getLength(1003, 1), 0);
    EXPECT_EQ(WInfoError(1), 0);
    struct Case {
        const char* before;
        int units;
        const char* after;
    };
    for (const Case& c : {Case{"Size (mm)", 0, "Size (points)"}, Case{"Size (mm)", 9, "Size (cm)"},
                          Case{"Size/position", 1, "Size/position (inches)"}, Case{"Size  (cm) x", 3, "Size (mm)"}}) {
        WDialogPutString(1605, c.before);
        YYDialogUnitsLabel(1605, c.units);
        EXPECT_EQ(text(1605), c.after);
    }
}

// Lists, check boxes and integers of the PostScript options, shown and read back.
TEST_F(OptionDialogs, TheDeviceDialogShowsItsOptionsAndStoresOnlyWhatChanged) {
    device(2);
    option(6) = 2;
    option(7) = 1;
    option(15) = 1;
    option(16) = 100;
    user[32002] = [] {
        EXPECT_EQ(shownEntry(1006), 3);
        EXPECT_EQ(shownEntry(1007), 2);
        EXPECT_EQ(check(1015), 1);
        EXPECT_EQ(text(1016), "100");
        choose(1006, 1);
        click(1015);
        click(1);
    };
    vl::FixedText<260> name("plot.ps");
    YYHardcopyOptionsDialog(0, name, 32002, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(option(6), 0);
    EXPECT_EQ(option(7), 1);
    EXPECT_EQ(option(15), 0);
    EXPECT_EQ(option(16), 100);
    EXPECT_EQ(name.trimmed(), "plot.ps");  // the dialog has no name field
    EXPECT_EQ(findDialogById(32002), nullptr);
    EXPECT_EQ(OptionDialogTitle.trimmed(), "");
}

TEST_F(OptionDialogs, CancelStoresNothingAndAMissingDialogTouchesNothing) {
    device(2);
    option(6) = 2;
    OptionDialogTitle = "Printer options";
    user[32002] = [] {
        choose(1006, 1);
        click(2);
    };
    vl::FixedText<260> name("plot.ps");
    YYHardcopyOptionsDialog(0, name, 32002, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 2);
    EXPECT_EQ(option(6), 2);
    EXPECT_EQ(OptionDialogTitle.trimmed(), "");

    vl::setLastAnswer(7);
    WDialogLoad(32003);
    YYHardcopyOptionsDialog(0, name, 32077, 1, 0);
    EXPECT_EQ(WInfoError(1), 1007);
    EXPECT_EQ(vl::lastAnswer(), 7);
    EXPECT_EQ(option(6), 2);
    EXPECT_EQ(DialogTable.currentDialogId, 32003);
}

TEST_F(OptionDialogs, FixedOptionsAreDisabledAndTheDxfListKeepsItsBitCodes) {
    device(8);
    option(23) = 24;
    option(40) = 1;
    option(1) = 720;
    user[32008] = [] {
        EXPECT_EQ(shownEntry(1023), 4);
        EXPECT_EQ(field(1040).record.state, 0);
        EXPECT_EQ(text(1605), "Size/position (inches)");
        EXPECT_EQ(text(1001), "10.00");
        choose(1023, 3);
        click(1);
    };
    vl::FixedText<260> name("plan.dxf");
    YYHardcopyOptionsDialog(1, name, 32008, 1, 1);
    EXPECT_EQ(option(23), 8);
    EXPECT_EQ(option(40), 1);
    EXPECT_EQ(option(1), 720);
}

// Every device dialog shows its options and, confirmed untouched, gives the same values back.
TEST_F(OptionDialogs, EveryDeviceDialogGivesItsValuesBackUnchanged) {
    struct Case {
        int device, dialog, model;
    };
    for (const Case& c : {Case{1, 32001, 0}, Case{2, 32002, 0}, Case{3, 32003, 0}, Case{6, 32006, 0}, Case{8, 32008, 0},
                          Case{9, 32009, 0}, Case{11, 32011, 0}, Case{12, 32012, 0}, Case{4, 32021, 34},
                          Case{4, 32022, 28}, Case{4, 32023, 13}, Case{4, 32024, 17}}) {
        if (c.model) YYPrinterModelSelect(c.model);
        device(c.device);
        const std::vector<std::pair<int, int>> values{{1, 300}, {2, 200}, {3, 10}, {4, 20}, {6, 1}, {7, 1},
                                                      {12, 250}, {13, 2}, {15, 1}, {16, 40}, {18, 1},
                                                      {19, c.device == 4 && c.model != 17 ? 2 : 1}, {20, 1}, {21, 3},
                                                      {23, c.device == 8 ? 4 : 8}, {26, 1}, {27, 2}, {28, 2},
                                                      {29, 1}, {31, 75}, {32, 150}, {40, 1}};
        for (auto [code, value] : values) option(code) = value;
        user[c.dialog] = [] { click(1); };
        vl::FixedText<260> name("out/picture.x");
        YYHardcopyOptionsDialog(2, name, c.dialog, 1, 0);
        EXPECT_EQ(vl::lastAnswer(), 1) << c.dialog;
        for (auto [code, value] : values) EXPECT_EQ(option(code), value) << c.dialog << " code " << code;
    }
}

TEST_F(OptionDialogs, TheImageDumpDialogsShowAutoAndTheirListsBothWays) {
    struct Case {
        int dialog, model;
    };
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    for (const Case& c : {Case{32031, 34}, Case{32032, 28}, Case{32033, 13}, Case{32034, 17}}) {
        YYPrinterModelSelect(c.model);
        o(6) = 2;
        o(7) = 3;
        o(13) = 0;
        o(19) = 1;
        o(20) = 1;
        user[c.dialog] = [] {
            EXPECT_EQ(entries(1013).front(), "Auto");
            EXPECT_EQ(shownEntry(1013), 1);
            choose(1013, 2);
            click(1);
        };
        YYImageDumpOptionsDialog(c.dialog);
        EXPECT_EQ(vl::lastAnswer(), 1);
        EXPECT_EQ(o(13), 1) << c.dialog;
        EXPECT_EQ(o(7), 3) << c.dialog;
        EXPECT_EQ(o(19), 1) << c.dialog;
    }
}

// Code 19 is a check box or a list as the dialog holds it: a dialog opened while a printer of
// another family is current still gives its values back unchanged.
TEST_F(OptionDialogs, TheImageDumpResetFieldIsReadAsTheDialogHoldsIt) {
    HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    for (const auto& [dialog, model] : {std::pair{32034, 13}, std::pair{32033, 17}}) {
        YYPrinterModelSelect(model);
        o(19) = 1;
        user[dialog] = [] { click(1); };
        YYImageDumpOptionsDialog(dialog);
        EXPECT_EQ(vl::lastAnswer(), 1) << dialog;
        EXPECT_EQ(o(19), 1) << dialog;
    }
}

TEST_F(OptionDialogs, TheColourListFollowsTheBitImageFormat) {
    device(6);
    option(23) = 8;
    WDialogLoad(32006);
    ColourDepthListState s;
    YYColourDepthList(s, 4);
    EXPECT_EQ(entries(1023), (std::vector<std::string>{"2", "16", "256", "16M"}));
    EXPECT_EQ(shownEntry(1023), 3);
    EXPECT_EQ(field(1031).record.state, 3);
    YYColourDepthList(s, 3);
    EXPECT_EQ(entries(1023), (std::vector<std::string>{"16", "256"}));
    EXPECT_EQ(shownEntry(1023), 2);
    YYColourDepthList(s, 5);
    EXPECT_EQ(entries(1023), (std::vector<std::string>{"16M"}));
    EXPECT_EQ(field(1031).record.state, 1);
    EXPECT_EQ(field(2031).record.state, 1);
    YYColourDepthList(s, 6);
    EXPECT_EQ(field(1031).record.state, 3);
}

// A choice in the format list (1026) or the colour list (1023) gives the name the format's
// extension, unless it is a print command or would then be longer than the name handed on.
TEST_F(OptionDialogs, AFormatOrColourChoiceGivesTheNameItsExtensionUnlessItIsAPrintCommand) {
    device(6);
    const std::string longest(OutputNameText::length - 2, 'n');
    struct Case {
        int list, entry;
        std::string before, after;
        int format, bits;  // stored after OK
    };
    const Case cases[] = {
        {1026, 5, "out/pic.png", "out/pic.jpg", 4, 24},          // JPEG
        {1026, 5, "lpr -P laser @", "lpr -P laser @", 4, 24},
        {1026, 5, "out/plot@site.png", "out/plot@site.jpg", 4, 24},  // a file, not a command
        {1023, 2, "out/pic", "out/pic.png", 3, 4},               // PNG kept, "16" colours
        {1023, 2, "out/pic.bmp", "out/pic.png", 3, 4},
        {1026, 5, longest, longest, 4, 24},                      // ".jpg" would not fit
    };
    for (const Case& c : cases) {
        option(26) = 3;
        option(23) = 24;
        option(31) = 80;
        user[32006] = [&c] {
            choose(c.list, c.entry);
            click(1);
        };
        OutputNameText name(c.before);
        YYHardcopyOptionsDialog(0, name, 32006, 1, 0);
        EXPECT_EQ(name.trimmed(), c.after) << c.list << " " << c.before;
        EXPECT_EQ(option(26), c.format) << c.list << " " << c.before;
        EXPECT_EQ(option(23), c.bits) << c.list << " " << c.before;
    }
}

TEST_F(OptionDialogs, TheMetafileTakesItsFormatFromABrowsedNameAndAnEmptyNameMeansTheClipboard) {
    device(11);
    option(27) = 0;
    harness::answers().answerFile(harness::testDirectory() + "/plan.emf");
    user[32011] = [] {
        EXPECT_EQ(check(1204), 1);  // no name: the clipboard
        click(1502);
        click(1);
    };
    vl::FixedText<260> name;
    YYHardcopyOptionsDialog(0, name, 32011, 1, 0);
    EXPECT_EQ(name.trimmed(), harness::testDirectory() + "/plan.emf");
    EXPECT_EQ(option(27), 2);

    user[32011] = [] {
        EXPECT_EQ(check(1203), 1);
        EXPECT_EQ(field(1029).record.state, 1);  // enhanced format on this platform
        type(1405, "");
        click(1);
    };
    YYHardcopyOptionsDialog(0, name, 32011, 1, 0);
    EXPECT_EQ(name.trimmed(), "");

    // A format that a browsed name changes brings the compatibility box's state with it, as a
    // format chosen in the list does. The dialog was loaded before, so it stays loaded (hidden)
    // and its field shows the state it was left in.
    option(27) = 0;
    harness::answers().answerFile(harness::testDirectory() + "/plan.emf");
    user[32011] = [] {
        EXPECT_EQ(field(1029).record.state, 0);  // plain format: not applicable
        click(1502);
        click(2);
    };
    WDialogLoad(32011);
    YYHardcopyOptionsDialog(0, name, 32011, 1, 0);
    WDialogSelect(32011);
    EXPECT_EQ(field(1029).record.state, 1);

    // A caller that fixes the box keeps it fixed whatever format is chosen.
    option(27) = 0;
    user[32011] = [] {
        choose(1027, 3);
        click(2);
    };
    YYHardcopyOptionsDialog(0, name, 32011, 1, 1);
    WDialogSelect(32011);
    EXPECT_EQ(shownEntry(1027), 3);
    EXPECT_EQ(field(1029).record.state, 0);
}

class PlotterSetup : public OptionDialogs {
protected:
    void SetUp() override {
        OptionDialogs::SetUp();
        HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
        o(1) = 576;
        o(2) = 432;
        o(3) = 100;
        o(4) = 70;
        o(5) = 0;
        o(38) = 1;
        o(41) = 5;
    }
    HardcopyOptionSet& options = HardcopyState.ImagePrintOption;
    vl::FixedText<260> destination{"dorvdump.prn"};
};

TEST_F(PlotterSetup, ModelNoneSelectsTheDefaultEntryAndCancelKeepsIt) {
    ASSERT_FALSE(StartupSettings.printerExplicit);
    user[32098] = [] {
        EXPECT_EQ(shownEntry(1404), 25);
        const std::vector<std::string> names = entries(1404);
        ASSERT_EQ(names.size(), 36u);
        EXPECT_EQ(names[24].substr(0, 18), "HP LaserJet III/4L");
        EXPECT_EQ(names[2].substr(0, 26), "Epson EX/FX/LX/RX   (wide)");
        EXPECT_EQ(text(1605), "Size/position (inches)");
        EXPECT_EQ(text(1001), "8.00");
        choose(1404, 19);
        click(2);
    };
    YYPrintOptionsPlotter(1, destination, 4, options, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 2);
    EXPECT_FALSE(StartupSettings.printerExplicit);
    EXPECT_EQ(options(1), 576);
}

TEST_F(PlotterSetup, LandscapeExchangesTheShownSizesAndPortraitBack) {
    for (int clicks : {1, 2}) {
        user[32098] = [clicks] {
            click(1202);
            if (clicks == 2) click(1201);
            click(1);
        };
        options(1) = 576;
        options(2) = 432;
        options(5) = 0;
        YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
        EXPECT_EQ(vl::lastAnswer(), 1);
        EXPECT_EQ(options(1), clicks == 1 ? 432 : 576);
        EXPECT_EQ(options(2), clicks == 1 ? 576 : 432);
        EXPECT_EQ(options(5), clicks == 1 ? 1 : 0);
    }
}

// An empty width reads as 0: turned, the height shows 0.00 (looked at when the dialog is back
// in front after its options).
TEST_F(PlotterSetup, AnEmptySizeIsExchangedAsZero) {
    YYPrinterModelSelect(34);
    int times = 0;
    user[32098] = [&times] {
        if (++times == 1) {
            type(1001, "");
            click(1202);
            click(1503);
            return;
        }
        EXPECT_EQ(text(1001), "432.00");
        EXPECT_EQ(text(1002), "0.00");
        click(2);
    };
    user[32031] = [] { click(2); };
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(times, 2);
    EXPECT_EQ(vl::lastAnswer(), 2);
}

TEST_F(PlotterSetup, OptionsOpenTheImageDumpDialogOfThePrinterFamily) {
    struct Case {
        int model, dialog;
    };
    for (const Case& c : {Case{34, 32031}, Case{17, 32034}}) {
        YYPrinterModelSelect(c.model);
        shown.clear();
        // Options, Cancel in the option dialog, then Cancel in the page set-up.
        int times = 0;
        user[32098] = [&times] { click(++times == 1 ? 1503 : 2); };
        user[c.dialog] = [] { click(2); };
        YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
        EXPECT_EQ(shown, (std::vector<int>{32098, c.dialog, 32098})) << c.model;
    }
}

// The printer page set-up does not show a caller's title: it passes it to the options dialog
// opened from it, and ends with it, or a later option dialog would carry this caller's title.
TEST_F(PlotterSetup, ACallersTitlePassesToTheOptionsDialogAndEndsWithThePageSetUp) {
    YYPrinterModelSelect(34);
    std::string seen;
    int times = 0;
    user[32098] = [&times] { click(++times == 1 ? 1503 : 1); };
    user[32031] = [&seen] {
        seen = OptionDialogTitle.trimmed();
        click(2);
    };
    OptionDialogTitle = "Print the group";
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(seen, "Print the group");

    user[32098] = [] { click(1); };
    OptionDialogTitle = "Print the group";
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(OptionDialogTitle.trimmed(), "");
}

TEST_F(PlotterSetup, CancelPutsBackTheOptionsAChangedModelExchanged) {
    YYPrinterModelSelect(28);
    user[32098] = [] {
        click(1202);
        choose(1404, 19);
        click(2);
    };
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 2);
    EXPECT_EQ(RasterPrinterModel.code, 28);
    EXPECT_EQ(options(1), 576);
    EXPECT_EQ(options(2), 432);
    EXPECT_EQ(options(5), 0);
    EXPECT_EQ(options(41), 5);
}

// OK with an empty width stores 0 points, in the page set-up and in the EPS options alike,
// and asks nothing.
TEST_F(PlotterSetup, AnEmptyWidthIsStoredAsZero) {
    user[32098] = [] {
        type(1001, "");
        click(1);
    };
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(options(1), 0);
    EXPECT_EQ(options(2), 432);

    options(1) = 576;
    user[32035] = [] {
        type(1002, "");
        click(1);
    };
    YYPrintOptionsEps(0, destination, 32035, options);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(options(1), 576);
    EXPECT_EQ(options(2), 0);
    EXPECT_TRUE(harness::answers().asked().empty());
}

// An emptied whole-number field (copies, stroke frequency) has no value to store: OK keeps the
// option as it was instead of the undefined number, and asks nothing.
TEST_F(PlotterSetup, AnEmptyWholeNumberFieldKeepsItsOption) {
    options(38) = 2;
    user[32098] = [] {
        type(1038, "");
        click(1);
    };
    YYPrintOptionsPlotter(0, destination, 4, options, 1, 0);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(options(38), 2);

    options(16) = 50;
    user[32025] = [] {
        type(1016, "");
        click(1);
    };
    YYPrintOptionsEps(0, destination, 32025, options);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(options(16), 50);
    EXPECT_TRUE(harness::answers().asked().empty());
}

TEST_F(PlotterSetup, TheEpsOptionsStoreOrientationSizesAndThePostScriptOptions) {
    HardcopyOptionSet& o = options;
    o(6) = 0;
    o(7) = 0;
    o(16) = 50;
    harness::answers().answerFile(harness::testDirectory() + "/group.eps");
    user[32025] = [] {
        EXPECT_EQ(text(1605), "Size (cm)");
        EXPECT_EQ(text(1001), "20.32");
        click(1502);
        click(1202);
        choose(1006, 2);
        choose(1007, 2);
        click(1);
    };
    destination = "dorvdump.ps";
    YYPrintOptionsEps(2, destination, 32025, o);
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(destination.trimmed(), harness::testDirectory() + "/group.eps");
    EXPECT_EQ(o(5), 1);
    EXPECT_EQ(o(1), 576);
    EXPECT_EQ(o(6), 1);
    EXPECT_EQ(o(7), 1);
    EXPECT_EQ(o(16), 50);
}

}  // namespace

namespace {

// Outside image printing the Options button opens the device's own option dialog.
TEST_F(PlotterSetup, TheDriversSetUpOpensTheDeviceOptionsAndStoresCopies) {
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(1) = 576;
    o(2) = 432;
    o(38) = 1;
    int times = 0;
    user[32098] = [&times] {
        if (++times == 1) {
            EXPECT_EQ(field(1038).record.state, 1);  // the HP-GL/2 device prints copies itself
            type(1038, "3");
            click(1503);
        } else {
            click(1);
        }
    };
    user[32012] = [] { click(2); };
    destination = "plot.plt";
    YYPrintOptionsPlotter(0, destination, 12, o, 0, 0);
    EXPECT_EQ(shown, (std::vector<int>{32098, 32012, 32098}));
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(o(38), 3);
    EXPECT_EQ(destination.trimmed(), "plot.plt");
}

}  // namespace

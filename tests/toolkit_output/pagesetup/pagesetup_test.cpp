// The page set-up dialogs and the print image options, played by a scripted user on a printer
// whose papers and unprintable margins the test decides.
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/answers.h"
#include "platform/drawing/printers.h"
#include "tests/toolkit_output/pagesetup/optiondialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/commondialogs/textprintslots.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/window/gridprintsettings.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/wprintimageoptions.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"

namespace {

using namespace HardcopyOptionCode;

// A printer of three papers (and a nameless entry) that cannot print on 0.1 inch at the left,
// 0.2 at the top, 0.05 at the right and 0.15 at the bottom.
std::vector<plat::PaperSize> testPapers(const std::string&) {
    return {{"Letter", 1, 2159, 2794}, {"", 0, 1000, 1000}, {"A4", 9, 2100, 2970}, {"Executive", 7, 1842, 2667}};
}
bool testMetrics(const std::string&, plat::PrinterMetrics& m) {
    m.dpiX = m.dpiY = 600;
    m.offsetX = 60;
    m.offsetY = 120;
    m.physicalWidth = 5100;
    m.physicalHeight = 6600;
    m.printableWidth = 5100 - 60 - 30;
    m.printableHeight = 6600 - 120 - 90;
    m.colours = 256;
    return true;
}

// A page in thousandths of an inch, as the printer's page set-up takes it.
struct Page {
    int width = 8500, height = 11000;
    int left = 1000, top = 1000, right = 1000, bottom = 1000;
    int orientation = 0, copies = 1, status = 0;
    std::string printer = "Office";
};

class PageSetup : public OptionDialogs {
protected:
    void SetUp() override {
        OptionDialogs::SetUp();
        plat::setPrinterPapersSource(testPapers);
        plat::setPrinterMetricsSource(testMetrics);
        YYPrinterPaperSet(9, 7);
    }
    void TearDown() override {
        plat::setPrinterPapersSource(nullptr);
        plat::setPrinterMetricsSource(nullptr);
        OptionDialogs::TearDown();
    }
    static void run(Page& p, int unitCode = 0) {
        YYPageSetupDialog(p.width, p.height, p.left, p.top, p.right, p.bottom, p.orientation, p.copies, unitCode,
                          p.status, p.printer);
    }
    static double minimum(int id) { return field(id).record.minimum; }
};

TEST(PageMargins, TurnWithThePageAndTheMinimumsWithThePaper) {
    EXPECT_EQ(rotatedMargins({1, 2, 3, 4}, 1), (PageMargins{4, 1, 2, 3}));
    EXPECT_EQ(rotatedMargins({4, 1, 2, 3}, 0), (PageMargins{1, 2, 3, 4}));
    EXPECT_EQ(minimumMarginsFor({1, 2, 3, 4}, 1), (PageMargins{4, 1, 2, 3}));
    EXPECT_EQ(minimumMarginsFor({1, 2, 3, 4}, 0), (PageMargins{1, 2, 3, 4}));
}

// 8.5 x 11 inches with half an inch all round: the picture of 7.5 x 10 has 4.25 across and 5.5
// up around its centre; the height decides upright (10 / 11 = 91 %), the width turned.
TEST_F(PageSetup, ScaleFitsThePictureAndAChosenScaleGivesTheMargins) {
    WDialogLoad(32010);
    const PageMargins none{0, 0, 0, 0};
    putPageMargins({0.5, 0.5, 0.5, 0.5}, none, 1);
    WDialogPutCheckBox(1801, 1);
    PageFit fit;
    for (const auto& [radio, fits] : {std::pair{1202, 0}, std::pair{1201, 1}}) {
        WDialogPutRadioButton(radio);
        YYPageScaleSet(8.5, 11, none, fit);
        EXPECT_EQ(text(1005), "91") << radio;
        EXPECT_EQ(fit.fit, fits) << radio;
    }
    EXPECT_FALSE(field(1001).enabled);
    EXPECT_TRUE(field(1005).enabled);
    // Half the scale: 11 x 50 % = 5.5 high and 0.75 of that wide, around the same centre
    // (4.25, 5.5): side margins 4.25 - 2.0625, top and bottom 5.5 - 2.75.
    WDialogPutInteger(1005, 50);
    YYPageScaleMargins(8.5, 11, none, 1, fit);
    // A field the engineer may type into shows the margin it holds, not its format's rounding.
    EXPECT_EQ(text(1001), "2.1875");
    EXPECT_EQ(text(1002), "2.1875");
    EXPECT_EQ(text(1003), "2.75");
    EXPECT_EQ(text(1004), "2.75");
    // Margins that leave no picture give no scale, and a scale typed next leaves them as they are
    // (it does not bring back the picture of the margins before).
    putPageMargins({4.25, 0.5, 4.25, 0.5}, none, 1);
    YYPageScaleSet(8.5, 11, none, fit);
    EXPECT_EQ(text(1005), "");
    EXPECT_NE(fit.fit, -1);  // the scale mode stays on
    EXPECT_EQ(fit.centreX, 4.25);
    WDialogPutInteger(1005, 50);
    YYPageScaleMargins(8.5, 11, none, 1, fit);
    EXPECT_EQ((std::array{text(1001), text(1003), text(1002), text(1004)}),
              (std::array<std::string, 4>{"4.25", "0.50", "4.25", "0.50"}));
    WDialogPutCheckBox(1801, 0);
    YYPageScaleSet(8.5, 11, none, fit);
    EXPECT_EQ(text(1005), "");
    EXPECT_EQ(fit.fit, -1);
    EXPECT_TRUE(field(1001).enabled);
}

TEST_F(PageSetup, MarginsGoBackTruncatedInTheCallersUnits) {
    struct Case {
        int unitCode;
        const char* shown;
        const char* typed;
        int left;
    };
    for (const Case& c : {Case{0, "1.00", nullptr, 1000}, Case{0, "1.00", "1.25", 1250}, Case{0, "1.00", "2.3", 2300},
                          Case{2, "10.0", "25.45", 2545}, Case{2, "10.0", "4.35", 435}}) {
        user[32010] = [&c] {
            EXPECT_EQ(text(1001), c.shown);
            EXPECT_EQ(text(1607), c.unitCode == 0 ? "Margins (inches)" : "Margins (mm)");
            if (c.typed) type(1001, c.typed);
            click(1);
        };
        Page p;
        run(p, c.unitCode);
        EXPECT_EQ(p.status, 1);
        EXPECT_EQ(p.left, c.left) << c.typed;
        EXPECT_EQ(p.top, 1000);
    }
}

TEST_F(PageSetup, LandscapeTurnsTheMarginsAndCentreEvensThem) {
    struct Case {
        std::vector<int> clicks;
        std::array<int, 4> margins;  // left, top, right, bottom
        int orientation;
    };
    for (const Case& c : {Case{{1202}, {4000, 1000, 2000, 3000}, 1}, Case{{1202, 1201}, {1000, 2000, 3000, 4000}, 0},
                          Case{{1505}, {2000, 3000, 2000, 3000}, 0}}) {
        user[32010] = [&c] {
            for (int id : c.clicks) click(id);
            click(1);
        };
        Page p;
        p.left = 1000, p.top = 2000, p.right = 3000, p.bottom = 4000;
        run(p);
        EXPECT_EQ(p.status, 1);
        EXPECT_EQ((std::array<int, 4>{p.left, p.top, p.right, p.bottom}), c.margins) << c.clicks.size();
        EXPECT_EQ(p.orientation, c.orientation);
        // A4 from the printer, in the orientation chosen.
        EXPECT_EQ(p.width, c.orientation == 1 ? 11692 : 8267);
        EXPECT_EQ(p.height, c.orientation == 1 ? 8267 : 11692);
    }
}

// Letter is 8.5 inches wide: 4.25 + 4.26 overlap, 4.25 + 4.25 fill the paper exactly and are taken.
// Errors from before the dialog read 0 while it runs and are there again after it.
TEST_F(PageSetup, MarginsThatOverlapAreRefusedAndThoseFillingThePaperTaken) {
    int shows = 0;
    user[32010] = [&shows] {
        if (++shows == 1) {
            EXPECT_EQ(WInfoError(InfoError::LastError), 0);
            choose(1407, 3);
            type(1001, "4.25");
            type(1002, "4.26");
        } else if (shows == 2) {
            type(1002, "4.25");
        } else {
            click(2);  // refused again: give up
            return;
        }
        click(1);
    };
    harness::answers().answerMessageBox(1);
    YYLastErrorSet(77);
    Page p;
    run(p);
    EXPECT_EQ(WInfoError(InfoError::LastError), 77);
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(p.left + p.right, 8500);
    EXPECT_EQ(p.width, 8500);
    ASSERT_FALSE(harness::answers().asked().empty());
    EXPECT_EQ(harness::answers().asked().back().text, "The margins overlap. Enter a different margin size.");
    EXPECT_EQ(harness::answers().asked().back().title, "Page Setup");
}

TEST_F(PageSetup, PaperListsAreSortedWithoutBlanksAndTheMinimumsBoundTheMargins) {
    for (int orientation : {0, 1}) {
        user[32010] = [orientation] {
            EXPECT_EQ(entries(1407), (std::vector<std::string>{"A4", "Executive", "Letter"}));
            EXPECT_EQ(shownEntry(1407), 1);
            EXPECT_EQ(entries(1408), (std::vector<std::string>{"Automatically Select"}));
            const std::array<double, 4> upright{0.1, 0.2, 0.05, 0.15}, turned{0.15, 0.1, 0.2, 0.05};
            const auto& expected = orientation == 1 ? turned : upright;
            for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(minimum(kMarginFields[i]), expected[i], 1e-6) << i;
            EXPECT_EQ(text(1702), "Office");
            choose(1407, 2);
            click(2);
        };
        Page p;
        p.orientation = orientation;
        run(p);
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.left, 1000);
        // The paper chosen went to the printer at once and stays after Cancel.
        int paper = 0, source = 0;
        YYPrinterPaperGet(paper, source);
        EXPECT_EQ(paper, 7);
        EXPECT_EQ(source, 7);
        YYPrinterPaperSet(9, 7);
    }
}

// Upright 8.5 x 11 in a preview wider than high: the page is centred between button-face
// margins, with a black border and the one-inch margins dashed inside it.
TEST_F(PageSetup, ThePreviewShowsThePageItsBorderAndTheDashedMargins) {
    user[32010] = [] {
        const Field& f = field(1701);
        ASSERT_TRUE(f.picture);
        const plat::Surface& s = *f.picture;
        const int w = s.width(), h = s.height(), mid = h / 2;
        EXPECT_EQ(s.pixel(0, mid), plat::systemColour(plat::SystemColour::Button));
        int xl = 0, xr = w - 1;
        while (xl < w && s.pixel(xl, mid) != 0) ++xl;
        while (xr > 0 && s.pixel(xr, mid) != 0) --xr;
        ASSERT_LT(xl, xr);
        EXPECT_EQ(s.pixel((xl + xr) / 2, mid), 0xFFFFFF);
        // The left margin line one inch in has dashes; the strip before it is white.
        const double inch = (xr - xl) / 8.5;
        const int line = xl + static_cast<int>(inch + 0.5), strip = xl + static_cast<int>(inch / 2);
        int dashes = 0;
        for (int y = h / 4; y < 3 * h / 4; ++y) {
            if (s.pixel(line, y) == 0 || s.pixel(line - 1, y) == 0 || s.pixel(line + 1, y) == 0) ++dashes;
            EXPECT_EQ(s.pixel(strip, y), 0xFFFFFF) << y;
        }
        EXPECT_GT(dashes, 0);
        EXPECT_LT(dashes, h / 2);
        click(2);
    };
    const int bitmapsBefore = GraphicsState.bitmapCount;
    Page p;
    run(p);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(GraphicsState.bitmapCount, bitmapsBefore == 0 ? 50 : bitmapsBefore);
}

// A paper of no size (a printer that names no paper) shows the empty preview field, not a page
// of undefined proportions.
TEST_F(PageSetup, APaperOfNoSizeShowsNoPage) {
    user[32010] = [] {
        const Field& f = field(1701);
        int others = -1;
        if (f.picture) {
            const plat::Surface& s = *f.picture;
            others = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (s.pixel(x, y) != plat::systemColour(plat::SystemColour::Button)) ++others;
        }
        EXPECT_LE(others, 0);  // no picture put, or the field's face alone
        click(2);
    };
    Page p;
    p.width = p.height = 0;
    p.left = p.top = p.right = p.bottom = 0;
    run(p);
    EXPECT_EQ(p.status, 2);
}

class PostScriptSetup : public PageSetup {
protected:
    // A4 landscape in points, a file destination.
    void SetUp() override {
        PageSetup::SetUp();
        setup.paper = 5;
        setup.orientation = 1;
        setup.left = setup.top = setup.right = setup.bottom = 36;
        setup.fileName = "page.ps";
        setup.command = "lpr @ ";
        setup.destination = 2;
    }
    void run(int units = 0) { YYPrintOptionsPostScript(setup, -1, -1, units, 3, 2, status); }
    PostScriptPageSetup setup;
    int status = -1;
};

// A4 turned is 842 points wide: 422 + 421 overlap, 421 + 421 fill it exactly and are taken;
// 42.5 counts 43.
TEST_F(PostScriptSetup, MarginsInPointsAreRoundedAndMayFillThePaper) {
    int shows = 0;
    user[32105] = [&shows] {
        if (++shows == 1) {
            EXPECT_FALSE(field(1503).visible);
            type(1001, "422");
            type(1002, "421");
            type(1003, "42.5");
        } else if (shows == 2) {
            type(1001, "421");
        } else {
            click(2);  // refused again: give up
            return;
        }
        click(1);
    };
    harness::answers().answerMessageBox(1);
    run();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(setup.left, 421);
    EXPECT_EQ(setup.right, 421);
    EXPECT_EQ(setup.top, 43);
    EXPECT_EQ(setup.pictureWidth, 0);
    EXPECT_EQ(setup.pictureHeight, 595 - 43 - 36);
    EXPECT_EQ(setup.xOffset, 421);
    EXPECT_EQ(setup.yOffset, 43);
}

// The record's two directions on A4 turned (842 x 595 points): margins from the picture,
// never below 0; the picture from the margins; any other mode changes nothing.
TEST_F(PostScriptSetup, MarginsFromThePictureAndThePictureFromTheMargins) {
    setup.xOffset = 100, setup.yOffset = -5, setup.pictureWidth = 800, setup.pictureHeight = 500;
    YYPostScriptPageMargins(setup, 1);
    EXPECT_EQ((std::array{setup.left, setup.top, setup.right, setup.bottom}), (std::array{100, 0, 0, 95}));
    setup.left = 50, setup.right = 60, setup.top = 20, setup.bottom = 30;
    YYPostScriptPageMargins(setup, 2);
    EXPECT_EQ((std::array{setup.pictureWidth, setup.pictureHeight, setup.xOffset, setup.yOffset}),
              (std::array{842 - 60 - 50, 595 - 30 - 20, 50, 20}));
    const PostScriptPageSetup kept = setup;
    YYPostScriptPageMargins(setup, 3);
    EXPECT_EQ((std::array{setup.left, setup.pictureWidth, setup.xOffset}), (std::array{kept.left, kept.pictureWidth, kept.xOffset}));
}

TEST_F(PostScriptSetup, MillimetresShowPointsInTheirUnitAndCommandsNameTheFile) {
    user[32105] = [] {
        EXPECT_EQ(text(1001), "15.2");  // 43 points
        EXPECT_EQ(text(1607), "Margins (mm)");
        EXPECT_FALSE(field(1408).enabled);
        EXPECT_TRUE(field(1405).enabled);
        click(1205);
        type(1408, "lpr");
        click(1);
    };
    setup.left = 43;
    run(3);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(setup.left, 43);  // 15.2 mm is 43.09 points
    EXPECT_EQ(setup.destination, 1);
    EXPECT_EQ(setup.command.trimmed(), "lpr @");
    EXPECT_EQ(setup.fileName.trimmed(), "page.ps");
}

TEST_F(PostScriptSetup, CancelAfterBrowseKeepsTheRecord) {
    user[32105] = [] {
        if (text(1405) == "page.ps") {
            click(1502);
        } else {
            EXPECT_EQ(text(1405), "/tmp/other.ps");
            click(2);
        }
    };
    harness::answers().answerFile("/tmp/other.ps");
    const PostScriptPageSetup before = setup;
    run();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(setup.fileName, before.fileName);
    EXPECT_EQ(setup.left, before.left);
    EXPECT_EQ(harness::answers().asked().back().title, "PostScript file");
}

// The Browse dialog offers its one filter, and a name typed without a suffix gets ".ps".
TEST_F(PostScriptSetup, BrowseOffersThePostScriptFilterAndGivesATypedNameItsSuffix) {
    const std::string typed = harness::testPath("page");
    user[32105] = [&typed] {
        if (text(1405) == "page.ps") {
            click(1502);
        } else {
            EXPECT_EQ(text(1405), typed + ".ps");
            click(1);
        }
    };
    harness::answers().answerFile(typed);
    run();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(setup.fileName.trimmed(), typed + ".ps");
    ASSERT_FALSE(harness::answers().asked().empty());
    EXPECT_EQ(harness::answers().asked().back().filter, "PostScript file");
}

// A destination the caller gives takes the confirmed text and the record keeps its own; turning
// the page turns the margins with it, Centre evens them; the Options button runs the PostScript
// options in this dialog's place.
TEST_F(PostScriptSetup, AnExplicitDestinationTurnedMarginsCentreAndOptions) {
    struct Case {
        std::string given, shownIn, confirmed;
        int radio;
    } cases[] = {{"print.ps", "1405", "print.ps", 1206}, {"lp -d office @", "1408", "lp -d office @", 1205}};
    for (const Case& c : cases) {
        setup.orientation = 1;
        setup.left = 10, setup.top = 20, setup.right = 30, setup.bottom = 40;
        device(2);
        option(6) = 0;
        int shows = 0;
        user[32105] = [&] {
            if (++shows == 1) {
                EXPECT_EQ(text(std::stoi(c.shownIn)), c.given);
                int position = 0, id = 0;
                YYDialogGetRadioButton(1205, position, id);
                EXPECT_EQ(id, c.radio);
                click(1201);  // portrait: left takes the top, top the right, and so on
                click(1503);
            } else {
                EXPECT_EQ(text(1001), "20.0");
                EXPECT_EQ(text(1004), "10.0");
                click(1505);
                click(1);
            }
        };
        user[32002] = [] {
            choose(1006, 2);
            click(1);
        };
        vl::FixedText<260> destination(c.given);
        YYPrintOptionsPostScript(setup, -1, -1, 0, 1, 2, status, &destination);
        EXPECT_EQ(status, 1) << c.given;
        EXPECT_EQ(shows, 2) << c.given;
        EXPECT_EQ(option(6), 1) << c.given;
        EXPECT_EQ(destination.trimmed(), c.confirmed);
        EXPECT_EQ(setup.destination, 2);
        EXPECT_EQ(setup.fileName.trimmed(), "page.ps");
        EXPECT_EQ(setup.command.trimmed(), "lpr @");
        EXPECT_EQ(setup.orientation, 0);
        // (20, 30, 40, 10) centred: 30 across, 20 down; A4 upright is 595 x 842.
        EXPECT_EQ((std::array{setup.left, setup.top, setup.right, setup.bottom}), (std::array{30, 20, 30, 20}));
        EXPECT_EQ(setup.pictureWidth, 535);
        EXPECT_EQ(setup.pictureHeight, 802);
    }
}

// Scale on: the picture of A4 upright with 36 points all round fits at 91 % (770 of 842 high)
// and the margins follow the scale. One step down to 90 %: 0.9 x 842 = 757.8 high and 523 / 770
// of that, 514.71, wide around the same centre (297.5, 421): margins 40.14 and 42.1 across and
// down, 40 and 42 points.
TEST_F(PostScriptSetup, AScaleGivesTheMargins) {
    setup.orientation = 0;
    device(2);
    int shows = 0;
    user[32105] = [&shows] {
        if (++shows == 1) {
            EXPECT_FALSE(field(1005).enabled);
            click(1801);
            click(1503);  // back in front once the scale shows
            return;
        }
        EXPECT_EQ(text(1005), "91");
        EXPECT_TRUE(field(1005).enabled);
        for (int id : {1001, 1002, 1003, 1004}) EXPECT_FALSE(field(id).enabled) << id;
        WDialogSetField(1005);
        key(1005, plat::key::Down);
        click(1);
    };
    user[32002] = [] { click(2); };
    YYPrintOptionsPostScript(setup, -1, -1, 0, 1, 2, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ((std::array{setup.left, setup.top, setup.right, setup.bottom}), (std::array{40, 42, 40, 42}));
    EXPECT_EQ(setup.pictureWidth, 595 - 80);
    EXPECT_EQ(setup.pictureHeight, 842 - 84);
}

// A position and a load option of a window: the dialog belongs to that window and stands at the
// toolkit's offset of 20 pixels from the corner of its client area, not over the main window.
TEST_F(PostScriptSetup, APositionAndLoadOptionOfAWindowPutTheDialogOverThatWindow) {
    int child = -1;
    WindowOpenChild(child, {.x = 300, .y = 200, .width = 320, .height = 240, .title = "Plan", .parent = -1});
    ASSERT_GT(child, 0);
    // The main window in front: by default the dialog would stand over it.
    WindowTable.frame(0)->activate();
    plat::processPendingEvents();
    ASSERT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(0).get());
    const plat::Point corner = WindowTable.client(child)->mapToGlobal({20, 20});
    ASSERT_NE(corner.x, WindowTable.client(0)->mapToGlobal({20, 20}).x);
    int window = -2;
    plat::Rect at{};
    user[32105] = [&] {
        window = currentDialog()->window;
        at = currentDialog()->host->geometry();
        click(2);
    };
    YYPrintOptionsPostScript(setup, child, child, 0, 3, 2, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(window, child);
    EXPECT_EQ(at.x, corner.x);
    EXPECT_EQ(at.y, corner.y);
}

class ImageOptions : public PageSetup {
protected:
    void SetUp() override {
        PageSetup::SetUp();
        YYPageSetupImageReset();
    }
    static HardcopyOptionSet& o() { return HardcopyState.ImagePrintOption; }
};

TEST_F(ImageOptions, UnitsFollowTheArgumentOrTheLocale) {
    YYImagePrintDefaults(2);
    int locale = 0;
    YYSystemInfo(24, locale);
    const std::string localeLabel = locale == 1 ? "Margins (inches)" : "Margins (mm)";
    for (const auto& [units, label] : {std::pair<std::optional<int>, std::string>{std::nullopt, localeLabel},
                                       {7, localeLabel}, {0, "Margins (points)"}}) {
        std::string seen;
        user[32105] = [&seen] {
            seen = text(1607);
            click(2);
        };
        WPrintImageOptions(units);
        EXPECT_EQ(seen, label);
        EXPECT_EQ(vl::lastAnswer(), 2);
    }
}

// Millimetres on the printer: 72 points go out as 2540 hundredths of a millimetre and come back
// as 72; A4 turned is kept upright as 595 x 842, the picture computed on 842 x 595.
TEST_F(ImageOptions, ThePrintersPageSetUpTakesAndGivesPoints) {
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    for (int code : {MarginLeft, MarginTop, MarginRight, MarginBottom}) o()(code) = 72;
    o()(Orientation) = 0;
    user[32010] = [] {
        EXPECT_EQ(text(1001), "25.4");
        click(1202);
        click(1);
    };
    WPrintImageOptions(3, std::nullopt, "Print the group");
    EXPECT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(o()(MarginLeft), 72);
    EXPECT_EQ(o()(MarginBottom), 72);
    EXPECT_EQ(o()(Orientation), 1);
    EXPECT_EQ(HardcopyState.ImagePaperWidth, 595);
    EXPECT_EQ(HardcopyState.ImagePaperHeight, 842);
    EXPECT_EQ(o()(PictureWidth), 842 - 144);
    EXPECT_EQ(o()(PictureHeight), 595 - 144);
    EXPECT_EQ(OptionDialogTitle.trimmed(), "");
}

TEST_F(ImageOptions, CancelChangesNothingAndNoPrinterShowsNothing) {
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    const HardcopyOptionSet before = o();
    const std::string name = ImagePrintName().trimmed();
    user[32010] = [] {
        type(1001, "2");
        click(1202);
        click(2);
    };
    std::array<char, 40> destination{};
    vl::padCopy("picture.pdf", destination);
    WPrintImageOptions(1, std::span<char>(destination));
    EXPECT_EQ(vl::lastAnswer(), 2);
    for (int code = 1; code <= 41; ++code) EXPECT_EQ(o()(code), before(code)) << code;
    EXPECT_EQ(std::string(destination.data(), 11), "picture.pdf");
    EXPECT_EQ(ImagePrintName().trimmed(), name);

    shown.clear();
    HardcopyState.ImagePrinterAvailable = 0;
    vl::setLastAnswer(1);
    WPrintImageOptions(1);
    EXPECT_EQ(WInfoError(1), 63);
    EXPECT_EQ(vl::lastAnswer(), 2);
    EXPECT_TRUE(shown.empty());
}

// PostScript output is either plain (flag 0) or EPS (flag 1); another flag has no dialog.
TEST_F(ImageOptions, AnEpsFlagOtherThanZeroOrOneShowsNothing) {
    YYImagePrintDefaults(2);
    o()(EpsOutput) = 2;
    const HardcopyOptionSet before = o();
    shown.clear();
    vl::setLastAnswer(1);
    WPrintImageOptions(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(vl::lastAnswer(), 2);
    for (int code = 1; code <= 41; ++code) EXPECT_EQ(o()(code), before(code)) << code;
}

// A message box answered inside the printer's page set-up (margins that overlap, OK) and then
// Cancel: nothing is confirmed, so nothing is stored and nothing is to be printed.
TEST_F(ImageOptions, ThePrintersPageSetUpCancelledAfterAMessageConfirmsNothing) {
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    for (int code : {MarginLeft, MarginTop, MarginRight, MarginBottom}) o()(code) = 72;
    o()(Orientation) = 0;
    const HardcopyOptionSet before = o();
    int shows = 0;
    user[32010] = [&shows] {
        if (++shows == 1) {
            choose(1407, 3);
            type(1001, "4.25");
            type(1002, "4.26");
            click(1);
        } else {
            click(2);
        }
    };
    harness::answers().answerMessageBox(1);
    std::array<char, 40> destination{};
    vl::padCopy("picture.pdf", destination);
    WPrintImageOptions(1, std::span<char>(destination));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(vl::lastAnswer(), 2);
    EXPECT_EQ(WInfoDialog(4), 0);
    for (int code = 1; code <= 41; ++code) EXPECT_EQ(o()(code), before(code)) << code;
    EXPECT_EQ(std::string(destination.data(), 11), "picture.pdf");
}

// The PostScript page set-up confirmed: the eleven values come back into the options (the picture
// from the margins: A4 upright, 595 x 842, with 72 left and 36 elsewhere gives 487 x 770 at (72,
// 36)) and the destination into the caller's text or the options' own. A destination with " @ " is
// the command; an at sign without blanks is a file name, with the system's print command offered.
TEST_F(ImageOptions, ThePostScriptSetUpConfirmedStoresItsValuesAndTheDestination) {
    struct Case {
        const char* what;
        std::optional<std::string> given;  // DESTINATION, or the options' output when absent
        std::string output;
        int radio;
        std::string command, file;
        int typedField;  // the command or the file field, typed into
        std::string typed;
    } cases[] = {
        {"a command given", "lp -d office @", "dorvdump.ps", 1205, "lp -d office @", "", 1408, "lp -d hall @"},
        {"an at sign in a file name", std::nullopt, "a@b.ps", 1206, "lpr @", "a@b.ps", 1405, "group.ps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        YYImagePrintDefaults(2);
        o()(EpsOutput) = 0;
        o()(PaperSize) = 5;
        o()(Orientation) = 0;
        o()(PictureWidth) = 100, o()(PictureHeight) = 200, o()(PictureX) = 10, o()(PictureY) = 20;
        for (int code : {MarginLeft, MarginTop, MarginRight, MarginBottom}) o()(code) = 36;
        o()(Copies) = 2;
        ImagePrintName() = c.output;
        user[32105] = [&c] {
            int position = 0, id = 0;
            YYDialogGetRadioButton(1205, position, id);
            EXPECT_EQ(id, c.radio);
            EXPECT_EQ(text(1408), c.command);
            EXPECT_EQ(text(1405), c.file);
            EXPECT_EQ(std::stod(text(1003)), 36.0);  // the top margin from the options
            EXPECT_EQ(shownEntry(1407), 5);
            type(c.typedField, c.typed);
            type(1001, "72");
            click(1);
        };
        std::array<char, 40> destination{};
        if (c.given) vl::padCopy(*c.given, destination);
        if (c.given) WPrintImageOptions(0, std::span<char>(destination));
        else WPrintImageOptions(0);
        EXPECT_EQ(vl::lastAnswer(), 1);
        EXPECT_EQ((std::array{o()(PictureWidth), o()(PictureHeight), o()(PictureX), o()(PictureY)}),
                  (std::array{595 - 72 - 36, 842 - 36 - 36, 72, 36}));
        EXPECT_EQ((std::array{o()(MarginLeft), o()(MarginTop), o()(MarginRight), o()(MarginBottom)}),
                  (std::array{72, 36, 36, 36}));
        EXPECT_EQ(o()(Orientation), 0);
        EXPECT_EQ(o()(PaperSize), 5);
        EXPECT_EQ(o()(Copies), 2);
        if (c.given) {
            EXPECT_EQ(std::string(vl::trimmed(std::string_view(destination.data(), destination.size()))), c.typed);
            EXPECT_EQ(ImagePrintName().trimmed(), c.output);
        } else {
            EXPECT_EQ(ImagePrintName().trimmed(), c.typed);
        }
    }
}

// A PostScript page set-up that cannot be loaded (the dialog table full) reports 1007 under the
// name it was given, leaves the options as they were and the exit status 0, as the dialog gives it.
TEST_F(ImageOptions, APostScriptSetUpThatCannotBeLoadedLeavesEverything) {
    YYImagePrintDefaults(2);
    o()(EpsOutput) = 0;
    const HardcopyOptionSet before = o();
    for (int k = 1; k <= 100; ++k) WDialogLoad(32035, 5000 + k);
    WInfoError(1);
    vl::setLastAnswer(7);
    WPrintImageOptions(0);
    EXPECT_EQ(WInfoError(1), 1007);
    EXPECT_EQ(vl::lastAnswer(), 0);
    EXPECT_TRUE(shown.empty());
    for (int code = 1; code <= 41; ++code) EXPECT_EQ(o()(code), before(code)) << code;
    EXPECT_EQ(ImagePrintName().trimmed(), "dorvdump.ps");
}

// The EPS options and the raster printer's page set-up write the options themselves; confirmed,
// the file they name goes into the caller's destination or the options' output.
TEST_F(ImageOptions, TheEpsAndRasterSetUpsConfirmedGiveBackTheirDestination) {
    struct Case {
        int device, dialog;
        bool given;
    } cases[] = {{2, 32035, false}, {2, 32035, true}, {4, 32098, false}, {4, 32098, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.device) + (c.given ? " given" : ""));
        YYImagePrintDefaults(c.device);
        o()(EpsOutput) = 1;
        o()(Orientation) = 0;
        const std::string output = ImagePrintName().trimmed();
        user[c.dialog] = [&c] {
            EXPECT_EQ(text(1405), c.given ? "mine" : (c.device == 2 ? "dorvdump.ps" : "dorvdump.prn"));
            type(1405, "group.out");
            type(1001, "300");
            click(1);
        };
        std::array<char, 20> destination{};
        vl::padCopy("mine", destination);
        if (c.given) WPrintImageOptions(0, std::span<char>(destination));
        else WPrintImageOptions(0);
        EXPECT_EQ(vl::lastAnswer(), 1);
        EXPECT_EQ(o()(PictureWidth), 300);
        EXPECT_EQ(std::string(destination.data(), 9), c.given ? "group.out" : "mine     ");
        EXPECT_EQ(ImagePrintName().trimmed(), c.given ? output : "group.out");
    }
}

// The shell's sequence: the print image options, then the picture printed on the paper and
// with the margins the user chose.
TEST_F(ImageOptions, APictureGoesToPaperAsSetUp) {
    int bitmap = 0;
    WBitmapCreate(bitmap, 80, 60, 0x0000FF);
    ASSERT_GT(bitmap, 0);
    IGrSelect(DrawableBitmap, bitmap);
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    o()(PrintToFile) = 1;
    user[32010] = [] {
        choose(1407, 3);  // Letter
        click(1201);
        type(1001, "2");
        type(1003, "1");
        type(1002, "1");
        type(1004, "1");
        click(1);
    };
    WPrintImageOptions(1);
    ASSERT_EQ(vl::lastAnswer(), 1);
    EXPECT_EQ(WInfoDrawable(1), 2);  // the program's drawable again
    IGrPrintImage("setup.pdf", "Pile group");
    ASSERT_EQ(WInfoError(1), 0);
    const std::string info = harness::commandOutput("pdfinfo setup.pdf");
    EXPECT_NE(info.find("612 x 792"), std::string::npos) << info;
    ASSERT_EQ(std::system("pdftoppm -r 72 -png -singlefile setup.pdf setup"), 0);
    EXPECT_EQ(pixel("setup.png", 100, 300), "#FFFFFF");  // inside the two-inch left margin
    const std::string picture = pixel("setup.png", 300, 300);  // the red picture
    EXPECT_TRUE(picture.starts_with("#F") && picture.ends_with("0000")) << picture;
    EXPECT_EQ(pixel("setup.png", 300, 50), "#FFFFFF");   // above it
}

// Each kind names its device; kind 6 repeats the printer the last printer query named.
TEST_F(PageSetup, DeviceNamesByKind) {
    YYPrinterModelSelect(6);   // wide carriage: "(wide)" in columns 21 to 26
    YYPlotterModelSelect(7);
    YYHpgl2ModelSelect(2);
    const std::string printer = HardcopyDefaults.printerName;
    HardcopyDefaults.printerName = "Office Laser";
    textPrintSlot(0).names.device = "/tmp/plain-text.pdf";
    textPrintSlot(1).names.device = "/tmp/editor-text.pdf";
    const struct {
        int kind;
        std::string name;
    } kinds[] = {
        {1, "Epson EX/FX/LX/RX   (wide) "},
        {2, "HP 7550A A4 paper (8 pens)"},
        {3, "HP DJet 1200C/1600C, Color LJet"},
        {4, "Office Laser"},
        {6, "Office Laser"},
        {5, ""},
        {7, "/tmp/plain-text.pdf"},
        {6, "/tmp/plain-text.pdf"},
        {8, "/tmp/editor-text.pdf"},
        {6, "/tmp/editor-text.pdf"},
        {11, ""},
    };
    for (const auto& k : kinds) {
        vl::FixedText<500> name;
        WInfoDeviceName(k.kind, name);
        EXPECT_EQ(std::string(name.view()).substr(0, k.name.size()), k.name) << "kind " << k.kind;
        EXPECT_EQ(vl::trimmed(name.view()), vl::trimmed(k.name)) << "kind " << k.kind;
    }
    EXPECT_EQ(WInfoError(1), 0);
    HardcopyDefaults.printerName = printer;
    textPrintSlotsReset();
}

// The system printer's name is the one the start-up's page query found, not a blank.
TEST_F(PageSetup, TheSystemPrinterIsNamedAsTheStartUpFoundIt) {
    const std::string kept = PrinterDriverSettings.device;
    PrinterDriverSettings.device = "";
    HardcopyDefaults.printerName = "";
    YYHardcopyDefaults();
    ASSERT_EQ(HardcopyDefaults.printerAvailable, 1);
    vl::FixedText<500> name;
    WInfoDeviceName(4, name);
    EXPECT_EQ(vl::trimmed(name.view()), plat::defaultPrintTarget());
    PrinterDriverSettings.device = kept;
}

TEST_F(PageSetup, TheGridPrintSettingsNameTheirPrinters) {
    YYPrintSettingsInit();
    gridPrintSettings(1).page.names.device = "/tmp/window-grid.pdf";
    gridPrintSettings(2).page.names.device = "/tmp/other-grid.pdf";
    vl::FixedText<500> name;
    WInfoDeviceName(10, name);
    EXPECT_EQ(vl::trimmed(name.view()), "/tmp/window-grid.pdf");
    WInfoDeviceName(9, name);
    EXPECT_EQ(vl::trimmed(name.view()), "/tmp/other-grid.pdf");
}

}  // namespace

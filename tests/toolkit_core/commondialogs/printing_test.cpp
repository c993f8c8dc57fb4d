// Printer choice and page set-up: the unprintable margins of a printer, the image page set-up
// with the settings it holds, the printer choice, the papers and bins of the PDF printer, and
// the toolkit's own Page Setup dialog when the output drivers bind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/drawing/printers.h"
#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/winitialise.h"

namespace res {
extern const Catalogue testToolkitResources;
}

namespace {

class Recorder : public plat::ScriptedAnswers {
public:
    Recorder() : plat::ScriptedAnswers([](const std::string& what) { ADD_FAILURE() << what; }) {}
    plat::PageSetupAnswer setUpPage(const plat::PageSetupRequest& r) override {
        pages.push_back(r);
        return plat::ScriptedAnswers::setUpPage(r);
    }
    plat::PrintAnswer choosePrinter(const plat::PrintRequest& r) override {
        prints.push_back(r);
        return plat::ScriptedAnswers::choosePrinter(r);
    }
    std::vector<plat::PageSetupRequest> pages;
    std::vector<plat::PrintRequest> prints;
};

class Printing : public Toolkit {
protected:
    void SetUp() override {
        Toolkit::SetUp();
        plat::setAnswerSource(&user);
        YYPageSetupImageReset();
        pdf = harness::testDirectory() + "/out.pdf";
    }
    void TearDown() override {
        plat::setPrinterMetricsSource(nullptr);
        CurrentPageSetup = nullptr;
        plat::setAnswerSource(&harness::answers());
        for (const std::string& u : user.unused()) ADD_FAILURE() << "unused scripted answer: " << u;
        Toolkit::TearDown();
    }
    // The image page set-up shown and confirmed on the PDF printer, as the user chooses it.
    void confirmImagePageSetupOnPdf() {
        int l = 1000, t = 1000, r = 1000, b = 1000, w = 0, h = 0, orientation = 0, copies = 1, colours = 0, answer = 0;
        plat::PageSetupAnswer chosen;
        chosen.printer = pdf;
        user.answerPageSetup(chosen);
        YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
        ASSERT_EQ(answer, 1);
    }
    // The answer of a page set-up the user confirms as it was shown, but on another printer
    // and with other margins.
    static plat::PageSetupAnswer confirmedAs(const plat::PageSetupRequest& r, const std::string& printer) {
        plat::PageSetupAnswer a;
        a.printer = printer;
        a.paperWidth = r.paperWidth;
        a.paperHeight = r.paperHeight;
        a.left = a.top = a.right = a.bottom = 1270;
        a.orientation = r.orientation;
        a.copies = 2;
        return a;
    }
    Recorder user;
    std::string pdf;
};

// A stand-in printer of 300 pixels per inch, a Letter page (2550 x 3300 pixels) with the
// printable area 75 pixels in from the left and top, 2400 x 3150 pixels.
bool standIn(const std::string&, plat::PrinterMetrics& m) {
    m = plat::PrinterMetrics{300, 300, 75, 75, 2550, 3300, 2400, 3150, 256};
    return true;
}

TEST_F(Printing, UnprintableMarginsInThousandthsOfAnInchOrHundredthsOfAMillimetre) {
    plat::setPrinterMetricsSource(standIn);
    int l = 0, t = 0, r = 0, b = 0;
    YYPrinterCaps(1, l, t, r, b);
    // 75 px / 300 ppi = 0.25 in; right 2550 - 2400 - 75 = 75 px; bottom 3300 - 3150 - 75 = 75 px.
    EXPECT_EQ(l, 250);
    EXPECT_EQ(t, 250);
    EXPECT_EQ(r, 250);
    EXPECT_EQ(b, 250);
    YYPrinterCaps(2, l, t, r, b);
    EXPECT_EQ(l, 635);  // 0.25 in = 6.35 mm
    EXPECT_EQ(b, 635);
    // Truncated, x and y by their own resolutions: 100 px at 600 ppi across is 166.67 thousandths.
    plat::setPrinterMetricsSource([](const std::string&, plat::PrinterMetrics& m) {
        m = plat::PrinterMetrics{600, 300, 100, 10, 5100, 3300, 4900, 3270, 2};
        return true;
    });
    YYPrinterCaps(1, l, t, r, b);
    EXPECT_EQ(l, 166);
    EXPECT_EQ(t, 33);
    EXPECT_EQ(r, 166);
    EXPECT_EQ(b, 66);
    // A printer that tells nothing.
    plat::setPrinterMetricsSource([](const std::string&, plat::PrinterMetrics&) { return false; });
    YYPrinterCaps(1, l, t, r, b);
    EXPECT_EQ(l, 200);
    EXPECT_EQ(b, 200);
    YYPrinterCaps(0, l, t, r, b);
    EXPECT_EQ(r, 500);
    EXPECT_EQ(t, 500);
}

TEST_F(Printing, PapersAndTheOneBinOfThePdfPrinter) {
    PageSetupRecord record;
    record.names.device = pdf;
    CurrentPageSetup = &record;
    int count = 0;
    YYPrinterCapCount(1, count);
    ASSERT_GT(count, 20);
    std::vector<char> names(static_cast<std::size_t>(count) * 64);
    std::vector<std::int16_t> numbers(static_cast<std::size_t>(count));
    YYPrinterCapList(1, names);
    YYPrinterCapList(3, numbers);
    auto nameAt = [&](std::size_t i) { return std::string(names.data() + i * 64); };
    int a4 = -1, letter = -1;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == 9) a4 = static_cast<int>(i);
        if (numbers[i] == 1) letter = static_cast<int>(i);
    }
    ASSERT_GE(a4, 0);
    ASSERT_GE(letter, 0);
    EXPECT_EQ(nameAt(static_cast<std::size_t>(a4)), "A4");
    EXPECT_NE(nameAt(static_cast<std::size_t>(letter)).find("Letter"), std::string::npos);
    int w = 0, h = 0;
    YYPrinterPaperDims(a4, count, w, h);
    EXPECT_EQ(w, 2100);
    EXPECT_EQ(h, 2970);
    YYPrinterPaperDims(letter, count, w, h);
    EXPECT_EQ(w, 2159);  // 8.5 x 11 in
    EXPECT_EQ(h, 2794);
    YYPrinterPaperDims(count, count, w, h);
    EXPECT_EQ(w, 0);

    YYPrinterCapCount(2, count);
    EXPECT_EQ(count, 1);
    char bins[24];
    std::int16_t bin = 0;
    YYPrinterCapList(2, bins);
    YYPrinterCapList(4, std::span<std::int16_t>(&bin, 1));
    EXPECT_STREQ(bins, "Automatically Select");
    EXPECT_EQ(bin, 7);

    // The chosen paper and source are kept in the record.
    YYPrinterPaperSet(1, 7);
    int paper = 0, source = 0;
    YYPrinterPaperGet(paper, source);
    EXPECT_EQ(paper, 1);
    EXPECT_EQ(source, 7);
    EXPECT_EQ(record.deviceMode.fields & (FieldPaperSize | FieldSource), FieldPaperSize | FieldSource);
}

TEST_F(Printing, ImagePageSetupHandsOverThePaperTurnedToTheOrientation) {
    const plat::PaperSize paper = plat::defaultPaper(plat::defaultPrintTarget());
    int l = 2000, t = 2000, r = 2000, b = 2000, w = 0, h = 0, orientation = 1, copies = 1, colours = -1, answer = 0;
    user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
    ASSERT_EQ(user.pages.size(), 1u);
    EXPECT_EQ(user.pages[0].paperWidth, paper.height * 10);  // landscape: the long side across
    EXPECT_EQ(user.pages[0].paperHeight, paper.width * 10);
    EXPECT_EQ(user.pages[0].orientation, 1);
    EXPECT_EQ(user.pages[0].left, 2000);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(w, 0);  // cancelled: nothing written
    EXPECT_EQ(colours, -1);

    orientation = 0;
    user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
    EXPECT_EQ(user.pages.at(1).paperWidth, paper.width * 10);
    EXPECT_EQ(user.pages.at(1).paperHeight, paper.height * 10);
    EXPECT_EQ(user.pages.at(1).orientation, 0);
}

TEST_F(Printing, UnitCodes0And1AreThousandthsOfAnInch) {
    for (int unit : {0, 1, 2}) {
        YYPageSetupImageReset();
        int l = 500, t = 500, r = 500, b = 500, w = 0, h = 0, orientation = 0, copies = 1, colours = 0, answer = 0;
        plat::PageSetupAnswer a;
        a.paperWidth = 21000;
        a.paperHeight = 29700;
        a.left = a.top = a.right = a.bottom = 2540;
        a.copies = 3;
        user.answerPageSetup(a);
        YYPageSetupImage(l, t, r, b, w, h, orientation, copies, unit, colours, answer);
        EXPECT_EQ(answer, 1);
        const bool inches = unit < 2;
        // The margins handed over: 500 thousandths of an inch are 1270 hundredths of a millimetre.
        EXPECT_EQ(user.pages.back().left, inches ? 1270 : 500) << unit;
        EXPECT_EQ(w, inches ? 8268 : 21000) << unit;  // 210 mm
        EXPECT_EQ(h, inches ? 11693 : 29700) << unit;
        EXPECT_EQ(l, inches ? 1000 : 2540) << unit;
        EXPECT_EQ(copies, 3);
        EXPECT_EQ(PrinterDriverSettings.paperSize, 9);  // A4
    }
}

// The printer chosen for image printing lasts to the end of the run, past the closing of every
// window; a new start begins without one.
TEST_F(Printing, TheImagePrinterOutlivesTheWindowsAndAStartBeginsWithoutIt) {
    for (int restart : {0, 1}) {
        SCOPED_TRACE(restart);
        confirmImagePageSetupOnPdf();
        int l = 1000, t = 1000, r = 1000, b = 1000, w = 0, h = 0, orientation = 0, copies = 1, colours = 0, answer = 0;
        user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
        YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
        EXPECT_EQ(user.pages.back().printer, pdf);  // held
        if (restart) resetToolkitStart(), WInitialise();
        else WindowCloseAll();
        user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
        YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
        if (restart) EXPECT_NE(user.pages.back().printer, pdf);
        else EXPECT_EQ(user.pages.back().printer, pdf);
        YYPageSetupImageReset();
    }
}

TEST_F(Printing, ACancelledImagePageSetupKeepsThePrinterSettingsHeld) {
    int l = 1000, t = 1000, r = 1000, b = 1000, w = 0, h = 0, orientation = 1, copies = 1, colours = 0, answer = 0;
    plat::PageSetupAnswer first;
    first.printer = pdf;
    first.paperWidth = 29700;
    first.paperHeight = 21000;
    first.orientation = 1;
    first.copies = 2;
    user.answerPageSetup(first);
    YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
    ASSERT_EQ(answer, 1);
    EXPECT_EQ(PrinterDriverSettings.device, pdf);
    EXPECT_EQ(colours, 16777216);

    int l2 = 700, t2 = 700, r2 = 700, b2 = 700, w2 = 1, h2 = 1, o2 = 0, c2 = 5;
    user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYPageSetupImage(l2, t2, r2, b2, w2, h2, o2, c2, 2, colours, answer);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(w2, 1);
    EXPECT_EQ(c2, 5);

    user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
    ASSERT_EQ(user.pages.size(), 3u);
    EXPECT_EQ(user.pages[2].printer, pdf);
    EXPECT_EQ(user.pages[2].paperWidth, 29700);
    EXPECT_EQ(PrinterDriverSettings.device, pdf);
}

// A call in other units than the call before starts from the system's default paper in those
// units, on the printer held; a call in the same units as the one before keeps what it has,
// though the printer held was confirmed in other units.
TEST_F(Printing, ImagePageSetupInOtherUnitsThanTheLastCallTakesTheDefaultPaper) {
    const plat::PaperSize paper = plat::defaultPaper(plat::defaultPrintTarget());
    int l = 1000, t = 1000, r = 1000, b = 1000, w = 0, h = 0, orientation = 0, copies = 1, colours = 0, answer = 0;
    plat::PageSetupAnswer a5;
    a5.printer = pdf;
    a5.paperWidth = 14800;
    a5.paperHeight = 21000;
    user.answerPageSetup(a5);
    YYPageSetupImage(l, t, r, b, w, h, orientation, copies, 2, colours, answer);
    ASSERT_EQ(answer, 1);
    ASSERT_EQ(w, 14800);
    ASSERT_NE(paper.width * 10, 14800);

    // Cancelled calls in inches, then twice in millimetres: the dialog is handed the default
    // paper (in hundredths of a millimetre) each time, not the A5 held.
    for (const int unitCode : {0, 2, 2}) {
        SCOPED_TRACE(testing::Message() << "unit code " << unitCode);
        user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
        YYPageSetupImage(l, t, r, b, w, h, orientation, copies, unitCode, colours, answer);
        EXPECT_EQ(answer, 2);
        EXPECT_NEAR(user.pages.back().paperWidth, paper.width * 10, 3);
        EXPECT_NEAR(user.pages.back().paperHeight, paper.height * 10, 3);
        EXPECT_EQ(user.pages.back().printer, pdf);
    }
}

// The hardcopy device name is the printer image printing prints on: the default printer until
// an image page set-up is confirmed on another, then that one.
TEST_F(Printing, TheHardcopyDeviceNameIsThePrinterOfTheConfirmedImagePageSetup) {
    const std::string defaultPrinter = HardcopyDefaults.printerName;
    const PrinterDriverSettingsType settings = PrinterDriverSettings;
    HardcopyDefaults.printerName = "Office";
    PrinterDriverSettings = {};
    std::string name;
    YYHardcopyDeviceName(4, name);
    EXPECT_EQ(name, "Office");
    confirmImagePageSetupOnPdf();
    YYHardcopyDeviceName(4, name);
    EXPECT_EQ(name, pdf);
    HardcopyDefaults.printerName = defaultPrinter;
    PrinterDriverSettings = settings;
}

TEST_F(Printing, ThePrinterChoiceChangesTheCurrentRecord) {
    PageSetupRecord record;
    record.names.device = plat::kPdfPrinterName;
    CurrentPageSetup = &record;
    int orientation = 1, copies = 2, answer = 0;
    vl::FixedText<64> device;
    user.answerPrint(plat::PrintAnswer{true, pdf, 0, 4});
    YYPrintDialog(orientation, copies, answer, device.chars);
    ASSERT_EQ(user.prints.size(), 1u);
    EXPECT_EQ(user.prints[0].printer, plat::kPdfPrinterName);
    EXPECT_EQ(user.prints[0].orientation, 1);
    EXPECT_EQ(user.prints[0].copies, 2);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(device.trimmed(), pdf);
    EXPECT_EQ(record.names.device, pdf);
    EXPECT_EQ(orientation, 0);
    EXPECT_EQ(copies, 4);
    EXPECT_EQ(record.deviceMode.orientation, 1);
    user.cancelNext(plat::ScriptedAnswers::Kind::Print);
    YYPrintDialog(orientation, copies, answer, device.chars);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(copies, 4);
}

TEST_F(Printing, TheToolkitsPageSetupDialogServesWhenTheResourcesHoldItAndItIsBound) {
    PageSetupRecord record;
    record.paperWidth = 8268;
    record.paperHeight = 11693;
    record.left = 1000;
    record.deviceMode.orientation = 2;
    record.names.device = pdf;
    const OutputHooks saved = outputHooks();
    int calls = 0;
    outputHooks().pageSetupDialog = [&](int& w, int& h, int& l, int&, int&, int&, int& orientation, int& copies,
                                        int unit, int& answer, std::string& printer) {
        ++calls;
        EXPECT_EQ(CurrentPageSetup, &record);
        EXPECT_EQ(unit, 0);
        EXPECT_EQ(orientation, 1);
        EXPECT_EQ(w, 8268);
        EXPECT_EQ(printer, pdf);
        std::swap(w, h);
        l = 750;
        orientation = 0;
        copies = 3;
        answer = 1;
    };
    // Without the dialog in the resources: the system page set-up.
    res::Catalogue withoutDialog = res::programCatalogue();
    withoutDialog.dialogs = {};
    res::useCatalogue(&withoutDialog);
    user.cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    EXPECT_EQ(YYPageSetupCommon(record), 0);
    res::useCatalogue(nullptr);
    EXPECT_EQ(calls, 0);
    res::Catalogue withDialog = res::programCatalogue();
    withDialog.dialogs = res::testToolkitResources.dialogs;
    res::useCatalogue(&withDialog);
    EXPECT_EQ(YYPageSetupCommon(record), 1);
    res::useCatalogue(nullptr);
    outputHooks() = saved;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(record.paperWidth, 11693);
    EXPECT_EQ(record.left, 750);
    EXPECT_EQ(record.deviceMode.orientation, 1);
    EXPECT_EQ(record.deviceMode.copies, 3);
    EXPECT_EQ(CurrentPageSetup, nullptr);
}

}  // namespace

// Every way a picture or a table leaves the program, each file read back by an outside reader.
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/pageprinterrows.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/imageprint/yyprintimageset.h"
#include "toolkit/output/pagesetup/pagesetupids.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

namespace {

constexpr int kResults = 140, kResultsCopy = 1190, kResultsPrint = 1184, kResultsPicture = 1169;
constexpr int kCapResults = 156, kCapSummaryGraph = 1444, kCapSummary = 147, kCapSummaryCsv = 1342;
constexpr int kView3D = 181, kCopyScreen = 40087;
constexpr int kPileSummary = 160, kPileSummaryCsv = 1531;

}  // namespace

FLOW(Output, TheGroundProfilePrintsIntoAPdf) {
    flows::newProjectAndRun(p);
    p.menu({"File", "Print"});
    const std::string pdf = p.path("profile.pdf");
    p.answers().answerFile(pdf);
    flows::confirmPageSetUp(p);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_NE(flows::commandOutput("pdfinfo " + pdf).find("Pages:           1"), std::string::npos);
    EXPECT_EQ(flows::commandOutput("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage " + pdf), "");
    // The picture as drawn: one bit image.
    EXPECT_EQ(flows::pdfImageSizes(pdf).size(), 1u);
}

// Margins wider than the paper are refused with a message; Cancel after it prints nothing: no
// file is asked for the picture.
FLOW(Output, APageSetUpCancelledAfterItsMarginMessagePrintsNothing) {
    constexpr int kPageSetup = 32010, kLeftMargin = 1001, kRightMargin = 1002, kOk = 1, kCancel = 2;
    flows::newProjectAndRun(p);
    p.answers().clear();
    p.menu({"File", "Print"});
    ASSERT_TRUE(p.dialogShown(kPageSetup));
    p.type(kPageSetup, kLeftMargin, "500");
    p.type(kPageSetup, kRightMargin, "500");
    p.answers().answerMessageBox(1);
    p.click(kPageSetup, kOk);
    ASSERT_TRUE(p.dialogShown(kPageSetup));
    p.click(kPageSetup, kCancel);
    EXPECT_FALSE(p.dialogShown(kPageSetup));
    const auto& asked = p.answers().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "The margins overlap. Enter a different margin size.");
}

FLOW(Output, TheResultsPlotIsCopiedAndPrinted) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    p.click(kResults, kResultsCopy);
    const QImage copied = p.clipboardImage();
    ASSERT_FALSE(copied.isNull());
    EXPECT_GT(flows::colourCount(copied), 4);

    const std::string pdf = p.path("plot.pdf");
    p.click(kResults, kResultsPrint);
    p.answers().answerFile(pdf);
    flows::confirmPageSetUp(p);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(flows::commandOutput("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage " + pdf), "");
    // The picture as it shows, printed as one bit image of its area (0.01 to 0.99 of the field):
    // pixels, no text drawn anew.
    const QImage shown = p.grab(flows::Target::dialogField(kResults, kResultsPicture));
    const std::vector<std::pair<int, int>> images = flows::pdfImageSizes(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_LE(std::abs(images[0].first - shown.width() * 98 / 100), 2) << images[0].first << " of " << shown.width();
    EXPECT_LE(std::abs(images[0].second - shown.height() * 98 / 100), 2) << images[0].second << " of " << shown.height();
    EXPECT_EQ(flows::commandOutput("pdftotext " + pdf + " -").find("Deflection, Ux (mm)"), std::string::npos);
    p.closeDialog(kResults);
}

// Copy 3D Graph shows the picture in a viewer, which saves it as a BMP file; the pane's context
// menu and File > Copy Graph put it on the clipboard.
FLOW(Output, TheThreeDPictureIsViewedSavedAndCopied) {
    flows::newProjectAndRun(p);
    const std::vector<int> before = p.openWindows();
    p.toolbar("Copy 3D Graph");
    const std::vector<int> after = p.openWindows();
    ASSERT_EQ(after.size(), before.size() + 1);
    const int viewer = after.back();
    EXPECT_EQ(p.windowTitle(viewer), "Bitmap viewer");
    const std::string bmp = p.path("view.bmp");
    p.answers().answerFile(bmp);
    p.menu({"File", "Save As BMP File"});
    const std::string identified = flows::commandOutput("identify " + bmp);
    EXPECT_NE(identified.find("BMP"), std::string::npos) << identified;
    p.closeWindow(viewer);
    EXPECT_FALSE(p.windowOpen(viewer));

    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    p.answers().answerMenu(kCopyScreen);
    p.click(flows::Target::dialogArea(kView3D), pane.width() / 2, pane.height() / 2, 3);
    EXPECT_GT(flows::colourCount(p.clipboardImage()), 8);
    p.menu({"File", "Copy Graph"});
    EXPECT_GT(flows::colourCount(p.clipboardImage()), 8);
}

FLOW(Output, TheGroupSummaryIsSavedAsCsv) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    p.click(kCapResults, kCapSummaryGraph);
    ASSERT_TRUE(p.dialogShown(kCapSummary));
    const std::string csv = p.path("summary.csv");
    p.answers().answerFile(csv);
    p.click(kCapSummary, kCapSummaryCsv);
    const std::string text = flows::fileBytes(csv);
    ASSERT_FALSE(text.empty());
    // The header row first, then four piles: a column each beside the labels, every row with as
    // many fields.
    const std::string check = flows::commandOutput("python3 -c \"import csv,sys; r=list(csv.reader(open('" + csv +
                                                   "'))); w={len(x) for x in r if x}; print(r[0], sorted(w))\"");
    EXPECT_EQ(check, "['', 'Pile No  1', 'Pile No  2', 'Pile No  3', 'Pile No  4'] [5]\n");
}

FLOW(Output, TheReportIsSavedAsRichTextAndPrinted) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const std::string rtf = p.path("report.rtf");
    p.answers().answerFile(plat::FileAnswer{true, {rtf}, 1});
    p.menu({"File", "Save As"});
    ASSERT_TRUE(std::filesystem::exists(rtf));
    const std::string plain = flows::commandOutput("unrtf --text " + rtf);
    EXPECT_NE(plain.find("Soil Layers"), std::string::npos);
    EXPECT_NE(plain.find("Job Number"), std::string::npos);

    const std::string pdf = p.path("report.pdf");
    p.answers().answerFile(pdf);
    p.menu({"File", "Print"});
    if (!std::filesystem::exists(pdf)) flows::confirmPageSetUp(p);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string printed = flows::commandOutput("pdftotext -layout " + pdf + " -");
    EXPECT_NE(printed.find("Soil Layers"), std::string::npos);
}

// Each table's CSV file dialog proposes the file chosen last for that table, never another
// table's: a file of the results is not offered to be replaced by the pile summary.
// The three CSV exports share one file name: each proposes the file the last one chose, and asks
// before a file is replaced.
FLOW(Output, TheCsvExportsShareOneFileName) {
    flows::newProjectAndRun(p);
    const auto proposed = [&p] {
        std::string name;
        for (const auto& q : p.answers().asked())
            if (q.kind == plat::ScriptedAnswers::Kind::File) name = q.text;
        return name;
    };
    p.menu({"Result Graph", "Pile Top Results"});
    p.click(kCapResults, kCapSummaryGraph);
    p.answers().answerFile(p.path("summary.csv"));
    p.click(kCapSummary, kCapSummaryCsv);
    EXPECT_EQ(proposed(), "");
    ASSERT_TRUE(std::filesystem::exists(p.path("summary.csv")));
    p.closeDialog(kCapSummary);
    p.closeDialog(kCapResults);

    p.menu({"Project", "Pile Information"});
    ASSERT_TRUE(p.dialogShown(kPileSummary));
    p.answers().answerFile(p.path("piles.csv"));
    p.click(kPileSummary, kPileSummaryCsv);
    EXPECT_EQ(proposed(), "summary.csv");  // in the folder chosen for it
    ASSERT_TRUE(std::filesystem::exists(p.path("piles.csv")));
    p.answers().answerFile(p.path("piles.csv"));
    p.answers().answerMessageBox(plat::ButtonYes);  // replace it
    p.click(kPileSummary, kPileSummaryCsv);
    EXPECT_EQ(proposed(), "piles.csv");
    p.closeDialog(kPileSummary);
}

// File > Copy Graph copies what the engineer sees: after the bitmap viewer is closed, the 3D
// view, as Copy Screen to Clipboard does, not the empty background of the main window.
FLOW(Output, CopyGraphAfterTheViewerClosesCopiesTheThreeDView) {
    flows::newProjectAndRun(p);
    const std::vector<int> before = p.openWindows();
    p.toolbar("Copy 3D Graph");
    const int viewer = p.openWindows().back();
    ASSERT_EQ(p.openWindows().size(), before.size() + 1);
    p.closeWindow(viewer);
    p.menu({"File", "Copy Graph"});
    const QImage graph = p.clipboardImage();
    ASSERT_FALSE(graph.isNull());
    const QImage pane = p.grab(flows::Target::dialogArea(kView3D));
    EXPECT_NEAR(graph.width(), 0.98 * pane.width(), 2);
    EXPECT_GT(flows::colourCount(graph), 8);
}

// Copy Graph copies the picture inside a small margin of its field, as Print Graph prints it.
FLOW(Output, CopyGraphCopiesThePictureInsideItsMargin) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    const QImage field = p.grab(flows::Target::dialogField(kResults, kResultsPicture));
    p.click(kResults, kResultsCopy);
    const QImage copied = p.clipboardImage();
    ASSERT_FALSE(copied.isNull());
    EXPECT_NEAR(copied.width(), 0.98 * field.width(), 2);
    EXPECT_NEAR(copied.height(), 0.98 * field.height(), 2);
    p.closeDialog(kResults);
}

// The raster printer's page set-up turned to landscape with the width field emptied: the sizes
// are exchanged with the empty one read as 0, as every empty size field reads.
FLOW(Output, TurningTheRasterPrintersPageExchangesAnEmptySizeAsZero) {
    using namespace pagesetup;
    flows::newProjectAndRun(p);
    p.onGui([] { YYImagePrintDefaults(HardcopyDevice::RasterPrinter); });
    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    p.click(kResults, kResultsPrint);
    ASSERT_TRUE(p.dialogShown(PlotterPageSetup));
    p.click(PlotterPageSetup, PortraitRadio);
    const std::string height = p.fieldText(PlotterPageSetup, optionField(2));
    ASSERT_NE(height, "");
    p.type(PlotterPageSetup, optionField(1), "");
    p.key(flows::Delete);
    ASSERT_EQ(p.fieldText(PlotterPageSetup, optionField(1)), "");
    p.click(PlotterPageSetup, LandscapeRadio);
    EXPECT_EQ(p.fieldText(PlotterPageSetup, optionField(1)), height);
    EXPECT_EQ(p.fieldText(PlotterPageSetup, optionField(2)), "0.00");
    p.click(PlotterPageSetup, 2);
    EXPECT_FALSE(p.dialogShown(PlotterPageSetup));
    p.closeDialog(kResults);
}

// Print Graph into a file for a page printer that packs its rows (a start-up that names that
// printer and its packing sets them): every row's transfer command gives the packed count in as
// many digits as it has, and the packed rows make up the page.
FLOW(Output, AGraphPrintedForAPackingPagePrinterCountsEachRowInItsOwnDigits) {
    flows::newProjectAndRun(p);
    p.onGui([] {
        YYPrinterModelSelect(14);
        YYImagePrintDefaults(HardcopyDevice::RasterPrinter);
        YYPrintImageSet(HardcopyOptionCode::DumpOption, 2);
    });
    p.menu({"Result Graph", "Displacement Ux vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResults));
    p.click(kResults, kResultsPrint);
    ASSERT_TRUE(p.dialogShown(pagesetup::PlotterPageSetup));
    const std::string file = p.path("packed.prn");
    p.type(pagesetup::PlotterPageSetup, pagesetup::FileField, file);
    p.click(pagesetup::PlotterPageSetup, 1);
    EXPECT_FALSE(p.dialogShown(pagesetup::PlotterPageSetup));
    p.closeDialog(kResults);

    const auto [start, end, compression] = p.read([] {
        const RasterPrinterStateType& s = RasterPrinterState;
        return std::tuple<std::string, std::string, int>(s.start, s.end, s.compression);
    });
    ASSERT_EQ(compression, 2);
    const std::string bytes = flows::fileBytes(file);
    ASSERT_GT(bytes.size(), start.size() + end.size());
    ASSERT_EQ(bytes.substr(0, start.size()), start);
    std::size_t padded = 0, inked = 0;
    const std::vector<harness::PagePrinterRow> rows = harness::pagePrinterRows(bytes, start.size(), bytes.size() - end.size());
    for (const harness::PagePrinterRow& row : rows) {
        padded += row.digits != std::to_string(row.bytes.size()) ? 1 : 0;
        inked += row.bytes.size() > 2 ? 1 : 0;
    }
    EXPECT_EQ(padded, 0u);  // no count with leading zeros
    EXPECT_GT(rows.size(), 100u);
    EXPECT_GT(inked, 0u);  // the graph's lines are on the page
}

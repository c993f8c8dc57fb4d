// Printing a picture: the PostScript and EPS file line by line and as ghostscript renders it,
// print commands, the system printer writing PDF, and failures.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/drawing/printers.h"
#include "tests/toolkit_output/imagefixture.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yypostscriptmedia.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imagefiles/yycapturepixels.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"
#include "toolkit/output/imageprint/yyimageprintdefaults.h"
#include "toolkit/output/pagesetup/papertable.h"

namespace {

using PrintImage = Images;
using namespace HardcopyOptionCode;

HardcopyOptionSet& options() { return HardcopyState.ImagePrintOption; }

// The lines of a text split at CR LF (a last piece without one is a line too).
std::vector<std::string> linesOf(const std::string& text) { return harness::crlfLines(text, harness::LastLine::Kept); }

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line after the first that equals the given one ("" when there is none).
std::string lineAfter(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() || it + 1 == lines.end() ? std::string() : *(it + 1);
}

// The captured area of the worker's tests: width x height pixels of one colour.
void captureOf(int width, int height) {
    ImageCaptureArea = {0, width - 1, 0, height - 1, width, height, height};
}
ImagePixelSource colourSource(int colour) {
    return [colour](std::span<int> pixels, int, int, int, int, int& status) {
        std::fill(pixels.begin(), pixels.end(), colour);
        status = 0;
    };
}
void noTransfer(int, int, int, int, int& status) { status = 64; }

void postScriptDevice(bool eps, int orientation) {
    YYImagePrintDefaults(2);
    options()(EpsOutput) = eps ? 1 : 0;
    options()(Orientation) = orientation;
}

TEST_F(PrintImage, DataLinesHoldFortyPixelsAndRunOnAcrossRows) {
    struct Case {
        int width, height;
        std::vector<std::size_t> lengths;
    };
    for (const Case& c : {Case{40, 1, {240}}, Case{41, 1, {240, 6}}, Case{7, 6, {240, 12}}, Case{1, 1, {6}}}) {
        postScriptDevice(false, 0);
        captureOf(c.width, c.height);
        YYImageDumpWorker(colourSource(0x0000FF), noTransfer, "rows.ps", std::nullopt);
        ASSERT_EQ(WInfoError(1), 0);
        const std::vector<std::string> lines = linesOf(harness::fileBytes("rows.ps"));
        const auto first = std::find(lines.begin(), lines.end(), "colorimage") + 1;
        const auto last = std::find(lines.begin(), lines.end(), "showpage");
        std::vector<std::size_t> lengths;
        for (auto it = first; it < last; ++it) lengths.push_back(it->size());
        EXPECT_EQ(lengths, c.lengths) << c.width << " x " << c.height;
        // Pure red, six digits a pixel.
        EXPECT_EQ(first->substr(0, 6), "ff0000");
        EXPECT_EQ(lineAfter(lines, "/picstr " + std::to_string(3 * c.width) + " string def").empty(), false);
    }
}

TEST_F(PrintImage, LandscapeEpsHeader) {
    postScriptDevice(true, 1);
    options()(PictureWidth) = 500;
    options()(PictureHeight) = 300;
    captureOf(2, 2);
    YYImageDumpWorker(colourSource(0xFFFFFF), noTransfer, "land.eps", std::nullopt);
    const std::string text = harness::fileBytes("land.eps");
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_EQ(lines[1], "%%BoundingBox: 0 0   300   500");
    EXPECT_EQ(lines[2], "%%Creator: Dorvaskelle PostScript driver");  // no title, no title line
    EXPECT_EQ(lines[3], "%%Orientation: Landscape");
    EXPECT_EQ(lines[4], "%%DocumentMedia: -    300    500 0 () ()");
    EXPECT_EQ(lineAfter(lines, "90. rotate"), "0 -300 translate");
    EXPECT_EQ(lineAfter(lines, "%%BeginPageSetup"), "90. rotate");
    EXPECT_EQ(lineAfter(lines, "500 300 scale"), "2 2 8 [2 0 0 -2 0 2]");
    EXPECT_EQ(lineAfter(lines, "ffffffffffffffffffffffff"), "%%EOF");
    // An EPS file is a picture to place: no set-up, no page end, no end of job.
    EXPECT_FALSE(hasLine(lines, "%%BeginSetup"));
    EXPECT_FALSE(hasLine(lines, "showpage"));
    EXPECT_EQ(text.substr(text.size() - 7), "%%EOF\r\n");
}

TEST_F(PrintImage, PortraitPostScriptOnA4) {
    postScriptDevice(false, 0);
    options()(PaperSize) = 5;
    HardcopyState.ImagePaperWidth = 595;
    options()(MarginLeft) = 43;
    options()(MarginBottom) = 27;
    options()(Copies) = 2;
    captureOf(1, 1);
    YYImageDumpWorker(colourSource(0xFFFFFF), noTransfer, "a4.ps", "Pile group  ");
    const std::string text = harness::fileBytes("a4.ps");
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0");
    EXPECT_EQ(lines[1], "%%Title: Pile group");
    EXPECT_EQ(lines[3], "%%Orientation: Portrait");
    EXPECT_EQ(lines[4], "%%DocumentMedia: A4    595    842 0 () ()");
    EXPECT_EQ(lineAfter(lines, "%%BeginSetup"), "/#copies 2 def");
    EXPECT_EQ(lineAfter(lines, "/#copies 2 def"), "<< /PageSize [   595    842] /Orientation 0 >> setpagedevice");
    EXPECT_EQ(lineAfter(lines, "%%BeginPageSetup"), "43 27 translate");
    EXPECT_EQ(lineAfter(lines, "colorimage"), "ffffff");
    EXPECT_TRUE(text.ends_with("ffffff\r\nshowpage\r\n%%EOF\r\ninitgraphics\r\n\x04"));
    // Landscape PostScript moves down by the page width.
    postScriptDevice(false, 1);
    HardcopyState.ImagePaperWidth = 595;
    options()(MarginLeft) = 43;
    options()(MarginBottom) = 27;
    YYImageDumpWorker(colourSource(0xFFFFFF), noTransfer, "a4.ps", std::nullopt);
    EXPECT_EQ(lineAfter(linesOf(harness::fileBytes("a4.ps")), "90. rotate"), "43 -568 translate");
}

TEST_F(PrintImage, MediaLinesOfPaperNames) {
    struct Case {
        int row;
        const char* media;
    };
    for (const Case c : {Case{5, "%%DocumentMedia: A4    595    842 0 () ()"},
                         Case{17, "%%DocumentMedia: B0__JIS   2920   4127 0 () ()"},
                         Case{7, "%%DocumentMedia: Executive    522    756 0 () ()"}}) {
        YYPostScriptPaperMedia(c.row);
        EXPECT_EQ(ImagePrintMedia.media.trimmed(), c.media);
    }
    YYPostScriptMedia("A4", 1234567, 842);
    EXPECT_EQ(ImagePrintMedia.pageDevice.trimmed(), "<< /PageSize [******    842] /Orientation 0 >> setpagedevice");
    char hex[6];
    YYHexRgb(255, 0, 0, hex);
    EXPECT_EQ(std::string(hex, 6), "ff0000");
    YYHexRgb(18, 171, 9, hex);
    EXPECT_EQ(std::string(hex, 6), "12ab09");
}

// A pixel asked for outside the captured array reads white, never memory past it.
TEST_F(PrintImage, PixelsOutsideTheCaptureReadWhite) {
    const int pixels[2] = {0x0000FF, 0x00FF00};
    ImageDumpPixels = {pixels, 2, 1};
    struct Case {
        int column, row, red, green, blue;
    };
    for (const Case c : {Case{0, 0, 255, 0, 0}, Case{1, 0, 0, 255, 0}, Case{2, 0, 255, 255, 255},
                         Case{-1, 0, 255, 255, 255}, Case{0, 1, 255, 255, 255}, Case{0, -1, 255, 255, 255}}) {
        int red = -1, green = -1, blue = -1;
        YYImagePixelRgb(c.column, c.row, red, green, blue);
        EXPECT_EQ(red, c.red) << c.column << "," << c.row;
        EXPECT_EQ(green, c.green) << c.column << "," << c.row;
        EXPECT_EQ(blue, c.blue) << c.column << "," << c.row;
    }
    ImageDumpPixels = {};
}

// The fixture's colours where ghostscript puts them: the picture (101 x 61 pixels) at 202 x 122
// points, 43 points from the left and 27 from the bottom of an A4 page rendered at 72 dpi.
TEST_F(PrintImage, GhostscriptRendersThePostScriptPicture) {
    selectPicture();
    postScriptDevice(false, 0);
    YYHardcopyPaper(2, 5);
    options()(PaperSize) = 5;
    options()(PictureWidth) = 202;
    options()(PictureHeight) = 122;
    options()(MarginLeft) = 43;
    options()(MarginBottom) = 27;
    IGrPrintImage("fixture.ps", "Fixture");
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_EQ(harness::commandStatus("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=fixture.png fixture.ps"), 0);
    const std::vector<int> page = pixelsOf("fixture.png", 595, 842);
    ASSERT_EQ(page.size(), 595u * 842u);
    const int top = 842 - 27 - 122;
    const auto at = [&](int x, int y) { return page[static_cast<std::size_t>(y) * 595 + static_cast<std::size_t>(x)]; };
    // A picture pixel (x, y) covers two by two points.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 10}, {80, 10}, {20, 50}, {80, 50}, {100, 30}})
        EXPECT_EQ(at(43 + 2 * x + 1, top + 2 * y + 1), pictureColour(x, y)) << x << ", " << y;
    EXPECT_EQ(at(20, 20), kWhite);
    EXPECT_EQ(at(43 + 250, top + 50), kWhite);
}

TEST_F(PrintImage, GhostscriptBoundsAndRendersTheLandscapeEps) {
    selectPicture();
    postScriptDevice(true, 1);
    options()(PictureWidth) = 202;
    options()(PictureHeight) = 122;
    IGrPrintImage("fixture.eps", std::nullopt);
    ASSERT_EQ(WInfoError(1), 0);
    const std::string box = harness::standardOutput("sh -c 'gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox fixture.eps 2>&1'");
    // What is marked fills the declared box.
    double x0 = -1, y0 = -1, x1 = 0, y1 = 0;
    const std::size_t at = box.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << box;
    std::istringstream(box.substr(at + 19)) >> x0 >> y0 >> x1 >> y1;
    EXPECT_NEAR(x0, 0, 0.01);
    EXPECT_NEAR(y0, 0, 0.01);
    EXPECT_NEAR(x1, 122, 0.01);
    EXPECT_NEAR(y1, 202, 0.01);
    ASSERT_EQ(harness::commandStatus("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=eps.png fixture.eps"), 0);
    const std::vector<int> page = pixelsOf("eps.png", 122, 202);
    ASSERT_EQ(page.size(), 122u * 202u);
    // Turned a quarter: the picture's top edge runs up the page's left edge.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 10}, {80, 10}, {20, 50}, {80, 50}})
        EXPECT_EQ(page[static_cast<std::size_t>(202 - 2 * x - 1) * 122 + static_cast<std::size_t>(2 * y + 1)], pictureColour(x, y))
            << x << ", " << y;
}

TEST_F(PrintImage, PrintCommandRunsOnTheScratchFileAlsoAfterAFailure) {
    selectPicture();
    postScriptDevice(false, 0);
    const std::string scratch = StartupSettings.dumpScratch.trimmed();
    ImagePrintName() = "cp @ out.ps";
    IGrPrintImage(std::nullopt, std::nullopt);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::fileBytes("out.ps").substr(0, 14), "%!PS-Adobe-3.0");
    EXPECT_FALSE(std::filesystem::exists(scratch));
    // A blank file argument leaves the configured output; a given one replaces it.
    IGrPrintImage("   ", std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(scratch));
    IGrPrintImage("given.ps", std::nullopt);
    EXPECT_TRUE(std::filesystem::exists("given.ps"));
    // A given name longer than the configured output's 260 characters is taken whole: cut, the
    // picture would go to another file.
    const std::string folder(150, 'd');
    std::filesystem::create_directory(folder);
    const std::string longName = folder + "/" + std::string(140, 'p') + ".ps";
    IGrPrintImage(longName, std::nullopt);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::fileBytes(longName).substr(0, 14), "%!PS-Adobe-3.0");

    // A write that fails half-way (a file-size limit): error 2, and the command still runs on
    // what was written; the scratch file is deleted.
    ImagePrintName() = "touch ran.ps @";
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 300;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    IGrPrintImage(std::nullopt, std::nullopt);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(reported().number, 2);
    EXPECT_TRUE(std::filesystem::exists("ran.ps"));
    EXPECT_FALSE(std::filesystem::exists(scratch));

    // A failed capture: white rows, error 1066 after the file is complete, and the command runs.
    captureOf(2, 1);
    const ImagePixelSource failing = [](std::span<int> pixels, int, int, int, int, int& status) {
        std::fill(pixels.begin(), pixels.end(), 0);
        status = 1066;
    };
    YYImageDumpWorker(failing, noTransfer, "cp @ captured.ps", std::nullopt);
    EXPECT_EQ(reported().number, 1066);
    EXPECT_EQ(lineAfter(linesOf(harness::fileBytes("captured.ps")), "colorimage"), "ffffffffffff");
    EXPECT_FALSE(std::filesystem::exists(scratch));
    YYImageDumpWorker(failing, noTransfer, "white.ps", std::nullopt);
    EXPECT_EQ(reported().number, 1066);
    EXPECT_EQ(lineAfter(linesOf(harness::fileBytes("white.ps")), "colorimage"), "ffffffffffff");
}

TEST_F(PrintImage, WhatIsNotPrinted) {
    // A metafile drawable: error 1064 and nothing else.
    OutputHooks o;
    o.pictureKind = [](int) { return 6; };
    o.pictureSize = [](int, int& w, int& h) { w = 100, h = 50; };
    setOutputHooks(o);
    GraphicsState.pictureCount = 1;
    IGrSelect(DrawablePicture, 1);
    postScriptDevice(false, 0);
    IGrPrintImage("meta.ps", std::nullopt);
    EXPECT_EQ(WInfoError(1), 1064);
    EXPECT_FALSE(std::filesystem::exists("meta.ps"));
    IGrSelect(DrawableWindow, 0);
    GraphicsState.pictureCount = 0;
    o.pictureKind = [](int) { return 0; };
    setOutputHooks(o);

    // Another device prints nothing and reports nothing; a file that cannot be made reports 1.
    selectPicture();
    HardcopyState.ImagePrintDevice = 3;
    IGrPrintImage("other.ps", std::nullopt);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(std::filesystem::exists("other.ps"));
    HardcopyState.ImagePrintDevice = 2;
    IGrPrintImage("nofolder/x.ps", std::nullopt);
    EXPECT_EQ(WInfoError(1), 1);

    // No printer: error 1.
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 0;
    IGrPrintImage("none.pdf", std::nullopt);
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_FALSE(std::filesystem::exists("none.pdf"));
}

// The default printer is looked up at the first page query and whenever a new look-up is
// asked for; a look-up forgets the page set-up made before it. Between look-ups the printer and
// the page set-up stand. Each printer tells its own resolution and colours: the default printer
// 600 dpi and 256 colours, the page set-up's "Plan room" 150 dpi and 2, "Upstairs" nothing.
TEST_F(PrintImage, ThePageQueryLooksUpTheDefaultPrinterOnlyWhenAskedOrNeverDone) {
    const std::string found = plat::defaultPrintTarget();
    plat::setPrinterMetricsSource([found](const std::string& printer, plat::PrinterMetrics& m) {
        if (printer == found) m = plat::PrinterMetrics{600, 600, 0, 0, 5100, 6600, 5100, 6600, 256};
        else if (printer == "Plan room") m = plat::PrinterMetrics{150, 150, 0, 0, 1275, 1650, 1275, 1650, 2};
        else return false;
        return true;
    });
    // The printer and the resolution a printer device context is made for.
    const auto context = [] {
        const std::optional<plat::PrintSettings> s = YYPrinterDeviceContext(0, 1);
        return s ? s->printer + " " + std::to_string(s->resolution) : std::string("none");
    };
    plat::setPrinterPapersSource([](const std::string&) { return std::vector<plat::PaperSize>{{"A3", 8, 2970, 4200}}; });
    const plat::PaperSize own = plat::defaultPaper(found);
    const int ownShort = static_cast<int>(own.width * 72.0 / 254.0 + 0.5), ownLong = static_cast<int>(own.height * 72.0 / 254.0 + 0.5);
    int shortSide = 0, longSide = 0, colours = 0, error = -1;
    HardcopyDefaults.printerName = "";  // never looked up
    YYPrinterPageSize(0, shortSide, longSide, colours, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(HardcopyDefaults.printerName, found);
    EXPECT_TRUE(PrinterDriverSettings.device.empty()) << "the page set-up before the look-up is forgotten";
    EXPECT_EQ(shortSide, ownShort);
    EXPECT_EQ(longSide, ownLong);
    EXPECT_EQ(colours, 256);
    EXPECT_EQ(context(), found + " 600");

    // A page set-up on A3 confirmed afterwards, and another name held: no look-up; the page
    // set-up's printer answers.
    PrinterDriverSettings.device = "Plan room";
    PrinterDriverSettings.paperSize = 8;
    HardcopyDefaults.printerName = "Upstairs";
    YYPrinterPageSize(0, shortSide, longSide, colours, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(HardcopyDefaults.printerName, "Upstairs");
    EXPECT_EQ(shortSide, 842);
    EXPECT_EQ(longSide, 1191);
    EXPECT_EQ(colours, 2);
    EXPECT_EQ(context(), "Plan room 150");
    // The paper of the page set-up is the one printed on.
    const std::optional<plat::PrintSettings> settings = YYPrinterDeviceContext(0, 1);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->paperWidthMm, 297.0);

    // Asked for: the default printer again, the page set-up gone.
    YYPrinterPageSize(1, shortSide, longSide, colours, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(HardcopyDefaults.printerName, found);
    EXPECT_TRUE(PrinterDriverSettings.device.empty());
    EXPECT_EQ(shortSide, ownShort);
    EXPECT_EQ(longSide, ownLong);
    EXPECT_EQ(colours, 256);
    EXPECT_EQ(context(), found + " 600");
    plat::setPrinterPapersSource(nullptr);
    plat::setPrinterMetricsSource(nullptr);
}

// The system printer printing to a file: a PDF of the printer's page, landscape, with the
// picture at its offsets and size and the title as the document's.
TEST_F(PrintImage, PrinterWritesPdfWithThePictureAtItsOffsets) {
    selectPicture();
    YYImagePrintDefaults(10);
    int shortSide = 0, longSide = 0, colours = 0, error = 0;
    YYPrinterPageSize(1, shortSide, longSide, colours, error);
    ASSERT_EQ(error, 0);
    HardcopyState.ImagePrinterAvailable = 1;
    options()(PrintToFile) = 1;
    options()(PictureX) = 72;
    options()(PictureY) = 36;
    options()(PictureWidth) = 202;
    options()(PictureHeight) = 122;
    IGrPrintImage("print.pdf", "Pile group");
    ASSERT_EQ(WInfoError(1), 0);
    const std::string info = harness::standardOutput("pdfinfo print.pdf");
    EXPECT_EQ(harness::pdfInfoField("print.pdf", "Title"), "Pile group");
    EXPECT_EQ(harness::pdfInfoField("print.pdf", "Pages"), "1");
    std::istringstream in(info.substr(info.find("Page size:") + 10));
    double width = 0, height = 0;
    std::string x;
    in >> width >> x >> height;
    EXPECT_NEAR(width, longSide, 1.0);
    EXPECT_NEAR(height, shortSide, 1.0);
    ASSERT_EQ(harness::commandStatus("pdftoppm -r 72 -png -singlefile print.pdf printed"), 0);
    const int w = static_cast<int>(width + 0.5), h = static_cast<int>(height + 0.5);
    const std::vector<int> page = pixelsOf("printed.png", w, h);
    ASSERT_EQ(page.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto at = [&](int px, int py) { return page[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)]; };
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{20, 10}, {80, 10}, {20, 50}, {80, 50}})
        EXPECT_LE(fixtures::channelDistance(at(72 + 2 * px + 1, 36 + 2 * py + 1), pictureColour(px, py)), 3) << px << ", " << py;
    EXPECT_EQ(at(60, 30), kWhite);
    EXPECT_EQ(at(72 + 210, 36 + 60), kWhite);

    // A refused transfer still ends the document and reports 64.
    YYImageDumpWorker(colourSource(0), noTransfer, "refused.pdf", std::nullopt);
    EXPECT_EQ(WInfoError(1), 64);
    EXPECT_EQ(harness::pdfInfoField("refused.pdf", "Title"), "Dorvaskelle");
    // A pixel array that does not hold the picture, or no picture at all, transfers nothing.
    int status = 0;
    const std::vector<int> three(3, 0x00FF0000);
    YYPrinterPixelTransfer(three, 2, 2, status);
    EXPECT_EQ(status, 64);
    YYPrinterPixelTransfer(three, 0, 1, status);
    EXPECT_EQ(status, 64);
    // A document that cannot take the place of its file at the end was not printed: error 2.
    std::filesystem::create_directories("taken.pdf/inside");
    IGrPrintImage("taken.pdf", "Pile group");
    EXPECT_EQ(WInfoError(1), 2);
    EXPECT_TRUE(std::filesystem::is_directory("taken.pdf/inside"));
}

TEST_F(PrintImage, ThePdfPrinterAsksWhereItsFileGoes) {
    selectPicture();
    YYImagePrintDefaults(10);
    HardcopyState.ImagePrinterAvailable = 1;
    PrinterDriverSettings.device = plat::kPdfPrinterName;
    options()(PrintToFile) = 0;
    const std::string chosen = std::filesystem::current_path().string() + "/chosen.pdf";
    harness::answers().answerFile(chosen);
    IGrPrintImage("", "Pile group");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::pdfInfoField(chosen, "Pages"), "1");

    // Printing to a file, a blank file given names none, and a blank title names the document:
    // the PDF printer asks, and the document has no title.
    options()(PrintToFile) = 1;
    ImagePrintName() = "configured.pdf";
    const std::string asked = std::filesystem::current_path().string() + "/asked.pdf";
    harness::answers().answerFile(asked);
    IGrPrintImage("  ", "  ");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_FALSE(std::filesystem::exists("configured.pdf"));
    EXPECT_EQ(harness::pdfInfoField(asked, "Pages"), "1");
    EXPECT_EQ(harness::pdfInfoField(asked, "Title"), "");
    options()(PrintToFile) = 0;

    // Cancelled, nothing is printed and no file is left.
    harness::answers().answerFile(plat::FileAnswer{});
    IGrPrintImage("", "Pile group");
    EXPECT_FALSE(std::filesystem::exists("dorvdump.pdf"));
    PrinterDriverSettings = PrinterDriverSettingsType{};
}

}  // namespace

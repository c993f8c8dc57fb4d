// The system printer driver printing into PDF files on a stand-in Letter printer of 600 dpi:
// the set-up's landscape page, what lands where on the page (read by pdfinfo, pdftoppm and
// pdftotext), pens, monochrome colours, pages and a printer that cannot be asked.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/drawing/printers.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverprinter.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/drivers/yyhardcopyset.h"

namespace {

using namespace HardcopyOptionCode;

int printerColours = 256;
bool printerAnswers = true;

class Printer : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        printerColours = 256;
        printerAnswers = true;
        plat::setPrinterMetricsSource([](const std::string&, plat::PrinterMetrics& m) {
            m = plat::PrinterMetrics{600, 600, 0, 0, 5100, 6600, 5100, 6600, printerColours};
            return printerAnswers;
        });
        PrinterDriverSettings.device = plat::kPdfPrinterName;
        PrinterDriverSettings.paperSize = 1;  // Letter, 612 x 792 points
        // The drawable is the picture, one unit a point.
        CurrentDrawable.width = 648, CurrentDrawable.height = 468;
        ClipWindow = ClipWindowType{0, 0, 647.99f, 467.99f, 0, 0, 647, 467, 648, 468};
        GrState.colours.model = 2;
        GraphicsState.hardcopy = 1;
    }
    void TearDown() override {
        if (PrinterDc.DocumentOpen) YYPrinterEndDoc();
        plat::setPrinterMetricsSource(nullptr);
        PrinterDriverSettings = PrinterDriverSettingsType{};
        Output::TearDown();
    }
    static HardcopyOptionSet& options() { return HardcopyState.HardcopyOption; }
    void setUpPrinter() {
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Printer);
        options()(PrintToFile) = 1;
    }
    // Opens the document into the file and sends the styles a hard copy starts with.
    void open(const std::string& file) {
        beginPicture(file);
        for (int e : {30, 29, 36, 37, 24, 21, 3}) YYDriverRequest(e);
    }
    // A pixel of a PNG as a packed colour.
    static int packedPixel(const std::string& png, int x, int y) {
        const long v = std::strtol(pixel(png, x, y).c_str() + 1, nullptr, 16);
        return static_cast<int>((v >> 16) + (v & 0xFF00) + ((v & 255) << 16));
    }
    // The page at 72 dpi: one pixel a point.
    static std::string render(const std::string& pdf) {
        const std::string png = pdf.substr(0, pdf.size() - 4);
        harness::commandOutput("pdftoppm -r 72 -png -singlefile " + pdf + " " + png);
        return png + ".png";
    }
};

TEST_F(Printer, ProbeAndSetUpOfALandscapePageWithInchMargins) {
    HardcopyState.DriverKind = 3;
    ElementCount() = -999;
    YYDriverPrinter(1);
    EXPECT_EQ(ElementCount(), 10);
    EXPECT_EQ(HardcopyState.DriverKind, 3);  // the probe changes nothing

    ElementCount() = 0;
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Printer);
    EXPECT_EQ(HardcopyState.DriverKind, 10);
    EXPECT_EQ(HardcopyState.DriverFlags, 21);
    EXPECT_EQ(HardcopyState.PaperWidth, 612);
    EXPECT_EQ(HardcopyState.PaperHeight, 792);
    EXPECT_EQ(options()(Orientation), 1);
    EXPECT_EQ(options()(PictureWidth), 648);
    EXPECT_EQ(options()(PictureHeight), 468);
    EXPECT_EQ(options()(PictureX), 72);
    EXPECT_EQ(options()(PictureY), 72);
    EXPECT_EQ(options()(ColourUse), 0);
    EXPECT_EQ(HardcopyState.ImagePrinterAvailable, 1);
    EXPECT_EQ(HardcopyState.Device.ShadeCapability, 1);  // shaded polygons pixel by pixel
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.prn");
    // The second device pair tells the older systems apart.
    EXPECT_EQ(HardcopyState.Device.pair2, 2);
    DisplayInfo.ntPlatform = false;
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Printer);
    EXPECT_EQ(HardcopyState.Device.pair2, 1);
    DisplayInfo.ntPlatform = true;
}

// The set-up derives the picture from the inch margins, and an orientation chosen next keeps to
// that: the picture is placed again on the upright page instead of running off its side.
TEST_F(Printer, AnOrientationAfterTheSetUpPlacesThePictureOnTheTurnedPage) {
    setUpPrinter();
    ASSERT_EQ(options()(PictureWidth), 792 - 144);
    YYHardcopySet(Orientation, 0);
    EXPECT_EQ(options()(PictureWidth), 612 - 144);
    EXPECT_EQ(options()(PictureHeight), 792 - 144);
    EXPECT_EQ(options()(PictureX), 72);
    EXPECT_EQ(options()(PictureY), 72);
}

TEST_F(Printer, APicturePrintsAsVectorsAtItsMarginsOnTheLandscapePage) {
    setUpPrinter();
    open("picture.pdf");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(HardcopyState.DeviceDpiX, 600);
    colour(IGrRGB(255, 0, 0));
    box(0, 0, 100, 50);  // the picture's bottom left corner
    colour(0);
    line(300, 234, 500, 234);
    TextState.deviceVariant = 2;
    TextState.charWidth = 0.03f, TextState.charHeight = 0.06f;
    YYDriverRequest(21);
    ElementX(1) = 200, ElementY(1) = 400, ElementX(3) = 300, ElementY(3) = 400;
    ElementText() = "Pile cap";
    ElementIX(1) = 8;
    TextState.alignment = 0;
    YYDriverRequest(22);
    endPicture();

    ASSERT_EQ(harness::pdfInfoField("picture.pdf", "Pages"), "1");
    EXPECT_EQ(harness::pdfInfoField("picture.pdf", "Page size").substr(0, 13), "792 x 612 pts");
    // Vectors and text, no pictures of them.
    EXPECT_NE(harness::commandOutput("pdftotext picture.pdf -").find("Pile cap"), std::string::npos);
    EXPECT_EQ(harness::commandOutput("pdfimages -list picture.pdf").find("image"), std::string::npos);
    // The text starts at its point and stands centred on its mid-height line, 140 points down.
    const std::string words = harness::commandOutput("pdftotext -bbox picture.pdf -");
    const auto value = [&](const std::string& name) {
        const auto at = words.find(name + "=\"", words.find("<word"));
        return at == std::string::npos ? -1.0 : std::strtod(words.c_str() + at + name.size() + 2, nullptr);
    };
    EXPECT_NEAR(value("xMin"), 72 + 200, 1.0);
    EXPECT_NEAR((value("yMin") + value("yMax")) / 2, 72 + 467.99 - 400, 1.5);
    const std::string png = render("picture.pdf");
    // The picture's corner lies 72 points in from the paper's left and top edges.
    EXPECT_EQ(pixel(png, 122, 515), "#FF0000");
    EXPECT_EQ(pixel(png, 73, 539), "#FF0000");
    EXPECT_EQ(pixel(png, 70, 515), "#FFFFFF");
    EXPECT_EQ(pixel(png, 122, 542), "#FFFFFF");
    EXPECT_EQ(pixel(png, 175, 515), "#FFFFFF");
    EXPECT_TRUE(inkNear(png, 72 + 400, 72 + 234));
    EXPECT_FALSE(inkNear(png, 72 + 400, 72 + 250));
}

// On a graphics area half as high as wide a circular sector prints as a quarter ellipse about
// its own centre: 100 points across and 50 up from (324, 234).
TEST_F(Printer, ASectorOfAFlatAreaPrintsCentredOnItsCentre) {
    setUpPrinter();
    open("sector.pdf");
    GrState.area.width = 1, GrState.area.height = 0.5f;
    colour(0);
    ElementX(1) = 324, ElementY(1) = 234, ElementX(2) = 100, ElementY(2) = 50;
    ElementX(3) = 0, ElementY(3) = 1.5707964f, ElementX(4) = 0, ElementY(4) = 90;
    ElementCount() = 1;
    YYDriverRequest(13);
    endPicture();
    const std::string png = render("sector.pdf");
    const int cx = 72 + 324, cy = 72 + 468 - 234;
    for (const auto& [x, up] : std::vector<std::pair<int, int>>{{30, 20}, {30, 40}, {80, 10}, {5, 45}})
        EXPECT_EQ(pixel(png, cx + x, cy - up), "#000000") << x << " " << up;
    for (const auto& [x, up] : std::vector<std::pair<int, int>>{{30, 55}, {30, -10}, {-10, 20}, {105, 5}, {80, 40}})
        EXPECT_EQ(pixel(png, cx + x, cy - up), "#FFFFFF") << x << " " << up;
}

// An image file fills the graphics area on the page: five red and five green pixels in a row
// stretched over 100 x 50 points at (100, 100) of the picture.
TEST_F(Printer, AnImageFileFillsItsAreaOnThePage) {
    setUpPrinter();
    open("image.pdf");
    fixtures::Bytes row{0};
    for (int i = 0; i < 10; ++i) row.insert(row.end(), {static_cast<std::uint8_t>(i < 5 ? 255 : 0), static_cast<std::uint8_t>(i < 5 ? 0 : 255), 0});
    fixtures::writeFile("two.png", fixtures::pngImage(10, 1, 8, 2, row));
    ClipWindow = ClipWindowType{100, 100, 200, 150, 100, 100, 200, 150, 101, 51};
    OutputName() = "two.png";
    ElementIX(1) = 15, ElementIY(3) = 1;  // a PNG file, stretched pixel by pixel
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 0);
    endPicture();
    const std::string png = render("image.pdf");
    const int left = 72 + 100, y = 72 + 467 - 125;
    // The renderer smooths the image's pixels a little.
    EXPECT_LE(fixtures::channelDistance(packedPixel(png, left + 12, y), fixtures::kRed), 3);
    EXPECT_LE(fixtures::channelDistance(packedPixel(png, left + 88, y), fixtures::kGreen), 3);
    EXPECT_EQ(pixel(png, left - 10, y), "#FFFFFF");
    EXPECT_EQ(pixel(png, left + 12, y - 40), "#FFFFFF");
}

// Without a gradient fill of the system a shaded triangle goes onto the page pixel by pixel.
TEST_F(Printer, AShadedTriangleIsFilledPixelByPixel) {
    setUpPrinter();
    open("shaded.pdf");
    ShadedPolygon.allocate(3);
    const float xs[3] = {100, 130, 100}, ys[3] = {100, 100, 130};
    const int colours[3] = {fixtures::kRed, fixtures::kRed, fixtures::kBlue};
    for (int i = 0; i < 3; ++i) {
        PointsX(i + 1) = xs[i], PointsY(i + 1) = ys[i];
        ShadedPolygon.PointsColour[static_cast<std::size_t>(i)] = colours[i];
    }
    YYDriverRequest(40);
    endPicture();
    const std::string png = render("shaded.pdf");
    const int left = 72 + 100, bottom = 72 + 467 - 100;
    // Blue weighs the height over 30 points: 2 up nearly red, 27 up nearly blue.
    EXPECT_LE(fixtures::channelDistance(packedPixel(png, left + 5, bottom - 2), IGrRGB(238, 0, 17)), 12);
    EXPECT_LE(fixtures::channelDistance(packedPixel(png, left + 2, bottom - 27), IGrRGB(25, 0, 230)), 12);
    EXPECT_EQ(pixel(png, left + 25, bottom - 25), "#FFFFFF");          // beyond the long edge
    EXPECT_EQ(pixel(png, left - 3, bottom - 5), "#FFFFFF");
}

TEST_F(Printer, PenWidthsFollowThePrinterResolution) {
    setUpPrinter();
    open("pens.pdf");
    options()(HardcopyLineWidth) = 10;  // 1/72 inch: 8.33 pixels each way at 600 dpi
    YYDriverRequest(30);
    EXPECT_EQ(PrinterDc.LineWidth, 7);
    options()(HardcopyLineWidth) = 1;
    YYDriverRequest(30);
    EXPECT_EQ(PrinterDc.LineWidth, 0);
    endPicture();
}

TEST_F(Printer, AMonochromePrinterPrintsWhiteAsWhiteAndEverythingElseBlack) {
    printerColours = 2;
    setUpPrinter();
    EXPECT_EQ(options()(ColourUse), 1);
    open("mono.pdf");
    struct Case {
        int model, entry, printed;
    };
    for (const Case& c : std::vector<Case>{{2, 0xFFFFFF, 0xFFFFFF}, {2, 0x00FF00, 0}, {2, 0xFEFEFE, 0}, {1, 0, 0xFFFFFF},
                                           {1, 5, 0}}) {
        GrState.colours.model = c.model;
        (c.model == 1 ? GrState.colours.current.slot : GrState.colours.current.rgb) = c.entry;
        YYDriverRequest(3);
        EXPECT_EQ(PrinterDc.CurrentColour, c.printed) << c.model << " " << c.entry;
    }
    endPicture();
}

TEST_F(Printer, ANewPageStartsOnlyWhenSomethingFollowsTheEndOfAPage) {
    setUpPrinter();
    open("one.pdf");
    line(0, 0, 100, 100);
    endPicture();  // elements 20 and 19
    EXPECT_EQ(harness::pdfInfoField("one.pdf", "Pages"), "1");

    open("two.pdf");
    line(0, 0, 100, 100);
    ElementReply() = 1;
    YYDriverRequest(20);
    line(0, 0, 100, 100);
    endPicture();
    EXPECT_EQ(harness::pdfInfoField("two.pdf", "Pages"), "2");
}

TEST_F(Printer, APrinterThatCannotBeAskedOpensNoPicture) {
    printerAnswers = false;
    setUpPrinter();
    EXPECT_EQ(HardcopyState.ImagePrinterAvailable, 0);
    beginPicture("none.pdf");
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    EXPECT_FALSE(PrinterDc.DocumentOpen);
    YYDriverRequest(19);
    EXPECT_EQ(harness::fileBytes("none.pdf"), "");
}

// The printed file replaces the named one only at the end: when it cannot, the picture was not
// printed and the end says so.
TEST_F(Printer, ADocumentThatCannotReplaceItsFileIsReportedAtItsEnd) {
    setUpPrinter();
    std::filesystem::create_directories("taken.pdf/inside");
    open("taken.pdf");
    EXPECT_EQ(WInfoError(1), 0);
    line(0, 0, 100, 100);
    endPicture();
    EXPECT_EQ(WInfoError(1), 2);
    EXPECT_FALSE(PrinterDc.DocumentOpen);
    EXPECT_TRUE(std::filesystem::is_directory("taken.pdf/inside"));
}

TEST_F(Printer, OpeningAWindowSetsThePrinterUp) {
    HardcopyDeviceType = 10;
    WindowOpen({.flags = 7, .width = 300, .height = 200, .title = "Test"});
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(HardcopyState.DriverKind, 10);
    EXPECT_EQ(options()(PictureWidth), 648);
    WindowCloseAll();
}

}  // namespace

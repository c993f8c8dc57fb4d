/*
 * Prints pictures as vector graphics by turning each graphics element into calls on one shared
 * drawing context, PrinterDc. Set-up queries the paper and fills the options; beginning a picture
 * opens the document and stores its resolution and pixel size, from which the scales for the later
 * elements follow. The state in Prn carries colours, text measures and the page canvas from one
 * element to the next. Ending a picture only marks the page as finished, and ending the output
 * writes the document and releases the canvas.
 */
#include "toolkit/output/drivers/yydriverprinter.h"

#include <algorithm>
#include <memory>
#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/dcelements.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imagefiles/yyimageread.h"
#include "toolkit/output/pagesetup/yypagemargins.h"

namespace {

struct PrinterDriverState {
    // PrnSavedRGB holds the colour in force before the last colour element; the end of a shape is
    // given both it and the current one.
    DcRgb PrnColourRGB{}, PrnSavedRGB{}, PrnFillRGB{};
    float PrnDpiX = 0, PrnDpiY = 0;
    int PrnWidth = 0, PrnHeight = 0;
    int PrnTextAscent = 0, PrnTextHeight = 0;
    // Result of the page size query at set-up; while it is not 0, open() refuses to start a
    // document.
    int PrnQueryError = 0;
    // Pages begun in the open document, so that the first picture uses the page that came with it.
    int PagesStarted = 0;
    // Owned here, while PrinterDc and image target 10 are given its plain pointer; both must be
    // detached before it is reset.
    std::unique_ptr<plat::Canvas> Page;
} Prn;

int& option(int code) { return HardcopyState.HardcopyOption(code); }

bool monochrome() { return option(HardcopyOptionCode::ColourUse) == 1; }

void setUp() {
    using namespace HardcopyOptionCode;
    // A count of -999 is a question: the answer is the device number, and no setting is touched.
    if (ElementCount() == -999) {
        ElementCount() = 10;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::Margins | DriverFlagBits::YFromTop | DriverFlagBits::TextBackground;
    DriverReset();
    // With the reply -998 the paper query and the default options are skipped, so the earlier
    // values stay in force.
    if (ElementReply() != -998) {
        int shortSide = 0, longSide = 0, colours = 0;
        YYPrinterPageSize(0, shortSide, longSide, colours, Prn.PrnQueryError);
        option(Orientation) = 1;
        option(MarginLeft) = option(MarginTop) = option(MarginRight) = option(MarginBottom) = 72;
        HardcopyState.PaperWidth = shortSide;
        HardcopyState.PaperHeight = longSide;
        // Remembered as the way last used, so that an orientation chosen next places the
        // picture on the turned page again instead of leaving it off the page's side.
        HardcopyState.MarginMode = 2;
        YYPageMargins(HardcopyState.HardcopyOption, shortSide, longSide, 2, HardcopyState.DriverFlags);
        HardcopyState.ImagePrinterAvailable = Prn.PrnQueryError == 0 ? 1 : 0;
        HardcopyState.Device.colours = colours;
        HardcopyState.Device.colours2 = 256;
        // A printer reporting fewer than 3 colours starts in monochrome: 2 gives option value 1,
        // 256 gives 0.
        option(ColourUse) = colours < 3 ? 1 : 0;
    }
    // Read before the whole description is replaced below; otherwise the counts would be lost when
    // the query was skipped.
    const int colours = HardcopyState.Device.colours, colours2 = HardcopyState.Device.colours2;
    HardcopyState.Device = HardcopyDeviceDescription{
        360, DisplayInfo.ntPlatform ? 2 : 1, 1, YYOutputMode(), 1, 1, colours, colours2, 1.7e38f, 8};
    DeviceCapabilities.hardcopy = "00000111111111100010011011110";
    HardcopyState.DefaultOutputName = "dorvplot.prn";
    HardcopyState.DriverKind = HardcopyDevice::Printer;
}

// Printer pixels per drawing unit: a picture 4800 pixels wide from a drawable 640 wide gives 7.5.
// The lower limit of 1 prevents a division by zero, and the rotated scales are renewed only after
// both plain ones are stored.
void scales() {
    HardcopyState.DeviceScaleX = static_cast<float>(Prn.PrnWidth) / static_cast<float>(std::max(1, CurrentDrawable.width));
    HardcopyState.DeviceScaleY = static_cast<float>(Prn.PrnHeight) / static_cast<float>(std::max(1, CurrentDrawable.height));
    YYRotatedScales();
}

// Clearing the hardcopy flag after the report ends the hardcopy state, since no document is there
// to draw on.
void openFailed(int error) {
    vl::setFileErrorCode(error, 2);
    YYErrorReport(ToolkitError::FileOpenFailed, CurrentRoutineName.trimmed());
    GraphicsState.hardcopy = 0;
}

void open() {
    using namespace HardcopyOptionCode;
    // Without a positive reply only the scales are renewed from the stored pixel size; no document
    // is opened.
    if (ElementReply() <= 0) {
        scales();
        return;
    }
    if (Prn.PrnQueryError != 0) {
        openFailed(Prn.PrnQueryError);
        return;
    }
    if (ElementIX(1) == 0) HardcopyState.PictureTitle = "Dorvaskelle graphic";
    const std::string document(HardcopyState.PictureTitle.trimmed());
    // The output name is passed on only when printing to a file is chosen.
    const std::string output = option(PrintToFile) == 0 ? std::string() : std::string(OutputName().trimmed());
    int colours = 0, failed = 0, error = 0;
    YYPrinterStartDoc(option(PictureWidth), option(PictureHeight), option(PictureX), option(PictureY),
                      HardcopyState.DeviceDpiX, HardcopyState.DeviceDpiY, colours, failed, error, option(Orientation),
                      option(Copies), document.c_str(), output.c_str());
    if (failed != 0) {
        openFailed(error);
        return;
    }
    Prn.PrnDpiX = static_cast<float>(HardcopyState.DeviceDpiX);
    Prn.PrnDpiY = static_cast<float>(HardcopyState.DeviceDpiY);
    // Points to pixels, 72 points to the inch: 540 points at 600 dpi give 4500. Multiplying before
    // the integer division keeps the fraction of an inch.
    Prn.PrnWidth = option(PictureWidth) * HardcopyState.DeviceDpiX / 72;
    Prn.PrnHeight = option(PictureHeight) * HardcopyState.DeviceDpiY / 72;
    HardcopyState.Device.colours = std::min(colours, 256);
    Prn.PrnColourRGB = {255, 255, 255};
    scales();
}

void colour() {
    Prn.PrnSavedRGB = Prn.PrnColourRGB;
    if (monochrome()) {
        // Only white stays white on a printer without colours; everything else prints black.
        const bool white = GrState.colours.model == 1 ? GrState.colours.current.slot == 0
                                                      : GrState.colours.current.rgb == 0xFFFFFF;
        // White is slot 0 in colour model 1 and the value 0xFFFFFF otherwise.
        Prn.PrnColourRGB = white ? DcRgb{255, 255, 255} : DcRgb{0, 0, 0};
    } else {
        Prn.PrnColourRGB = dcChangedColour(ColourEntry());
    }
    YYDcColour(PrinterDc, Prn.PrnColourRGB[0], Prn.PrnColourRGB[1], Prn.PrnColourRGB[2]);
}

void lineWidth() {
    const float w = static_cast<float>(option(HardcopyOptionCode::HardcopyLineWidth));
    // The option counts 1/720 inch. A width of 10 at 600 dpi is 8.33, rounded to 8 pixels in both
    // directions, and the value passed below is (8 + 8 - 2) / 2 = 7, one less than the mean. A
    // width of 0 is raised to 1 pixel and passes 0.
    const int wx = std::max(1, static_cast<int>(Prn.PrnDpiX * w / 720.0f + 0.5f));
    const int wy = std::max(1, static_cast<int>(Prn.PrnDpiY * w / 720.0f + 0.5f));
    YYDcLineWidth(PrinterDc, (wx + wy - 2) / 2);
}

// The baseline lies below the text's mid-height line by the ascent less half the cell.
void text() {
    // Ascent and height are in pixels, from the last font or angle element: 80 and 100 give a
    // shift of 30. Dividing by the rotated scales turns it into drawing units, and the sine and
    // cosine terms lay it across the direction of the text.
    const float f = static_cast<float>(Prn.PrnTextAscent) - 0.5f * static_cast<float>(Prn.PrnTextHeight);
    const float dx = TextState.sinByK * f / HardcopyState.RotatedScaleX;
    const float dy = TextState.cos * f / HardcopyState.RotatedScaleY;
    dcTextElement(PrinterDc, dx, dy);
}

void clip() {
    const ClipWindowType& c = ClipWindow;
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    const float height = static_cast<float>(CurrentDrawable.height) - 0.01f;
    const int left = dcX(c.left), top = dcY(c.top);
    // Right and bottom are rounded up so that a partly covered pixel stays inside: 250.3 becomes
    // 251, while 250.0 stays 250.
    const int right = static_cast<int>(c.right * sx + 0.99f), bottom = static_cast<int>((height - c.bottom) * sy + 0.99f);
    YYDcClip(PrinterDc, left, top, right, bottom);
    // Images drawn on the page keep to the same region, in page pixels.
    const plat::Rect region{left - PrinterDc.WindowOrgX, top - PrinterDc.WindowOrgY, right - left, bottom - top};
    setImageReadTarget(10, {Prn.Page.get(), region});
}

// The fill colour of a shape: for shaded fills, and on a monochrome printer for every fill.
bool fillsShape() {
    // Asked at both the start and the end of a shape; a change of fill style or colour use in
    // between would give the two calls different answers.
    const int style = GrState.fill.style;
    return style > 2 || (monochrome() && (style == 1 || style == 2));
}

// The points are stored first, drawn from that store and freed after either kind of drawing. An
// empty list draws nothing.
void points(int element) {
    const int n = ElementCount();
    if (n <= 0) return;
    dcStorePoints(n);
    if (element == GraphicsElementCode::Polyline) YYDcPolyline(PrinterDc, n);
    else YYDcPolygonFill(PrinterDc, n, GrState.fill.glyphEdge);
    YYGdiFreePoints();
}

}  // namespace

void YYPrinterStartDoc(int width, int height, int xOffset, int yOffset, int& dpiX, int& dpiY, int& colours, int& failed,
                       int& error, int orientation, int copies, const char* documentName, const char* outputName) {
    DcDrawState& dc = PrinterDc;
    // With a document already open only the measures, the origin and the page are renewed, so
    // several pictures share one document.
    if (!dc.DocumentOpen) {
        int status = 0;
        YYPrinterStartDocument(width, height, xOffset, yOffset, orientation, copies, status, documentName, outputName,
                               "dorvplot.pdf");
        plat::Surface* page = status == 0 ? YYPrinterDocumentPage() : nullptr;
        // On failure the document stays marked as closed and the drawing context is left
        // untouched; the caller must test failed before using the dpi.
        if (!page) {
            failed = 1;
            error = YYPrinterDocumentError();
            return;
        }
        Prn.Page = std::make_unique<plat::Canvas>(*page);
        Prn.PagesStarted = 0;
        dc.DocumentOpen = true;
    }
    failed = 0;
    error = 0;
    colours = YYPrinterColours();
    dpiX = dpiY = YYPrinterDocumentResolution();
    // The page's origin is the paper's corner: logical 0, 0 goes to the picture's corner.
    dc.WindowOrgX = -(xOffset * dpiX / 72);
    dc.WindowOrgY = -(yOffset * dpiY / 72);
    dc.WindowExtX = width * dpiX / 72;
    dc.WindowExtY = height * dpiY / 72;
    dcDeviceStart(dc, Prn.Page.get(), dpiX);
    // Called for the first picture too, where the page count of 0 keeps it from adding a second
    // page.
    YYPrinterStartPage();
    // Images may use the whole page until a clip element sets a region.
    setImageReadTarget(10, {Prn.Page.get(), std::nullopt});
}

void YYPrinterStartPage() {
    if (Prn.PagesStarted > 0) YYPrinterDocumentNewPage();
    ++Prn.PagesStarted;
    // The font chosen earlier is set on the canvas again, so text on the new page needs no new
    // font element.
    if (Prn.Page && PrinterDc.HasFont) Prn.Page->setFont(PrinterDc.Font);
    PrinterDc.PagePending = false;
}

// Only a mark, cleared when a page starts or the document ends; the last picture is therefore not
// followed by a blank page.
void YYPrinterEndPage() { PrinterDc.PagePending = true; }

void YYPrinterEndDoc() {
    // Context and image target let go of the canvas before it is destroyed. The state is cleared
    // even when writing fails, so the next picture opens a new document.
    dcDeviceEnd(PrinterDc);
    setImageReadTarget(10, {});
    // The end writes the document: one that could not be written is a picture not printed.
    if (!YYPrinterEndDocument()) YYErrorReport(ToolkitError::FileReadWriteFailed, "IGrHardcopy");
    Prn.Page.reset();
    PrinterDc.DocumentOpen = false;
    PrinterDc.PagePending = false;
}

void YYDriverPrinter(int element) {
    DcDrawState& dc = PrinterDc;
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
        case GraphicsElementCode::Polyline:
            points(element); break;
        case GraphicsElementCode::BeginPicture: open(); break;
        case GraphicsElementCode::EndOutput: YYPrinterEndDoc(); break;
        case GraphicsElementCode::EndPicture: YYPrinterEndPage(); break;
        // A new angle goes through the font step as well, which also renews the text measures used
        // by text().
        case GraphicsElementCode::TextFont:
        case GraphicsElementCode::TextAngle:
            dcFontElement(dc, Prn.PrnTextHeight, &Prn.PrnTextAscent); break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Clip: clip(); break;
        case GraphicsElementCode::TextWidth: dcTextWidthElement(dc); break;
        case GraphicsElementCode::Point: YYDcPoint(dc, dcX(ElementX(1)), dcY(ElementY(1))); break;
        case GraphicsElementCode::LineWidth: lineWidth(); break;
        case GraphicsElementCode::ImageFile: dcImageElement(dc, 10); break;
        case GraphicsElementCode::ShadedPolygon: dcShadedElement(dc, HardcopyState.Device.ShadeCapability); break;
        case GraphicsElementCode::ShapeStart: dcShapeBegin(dc, fillsShape(), Prn.PrnFillRGB); break;
        case GraphicsElementCode::ShapeEnd: dcShapeEnd(dc, fillsShape(), Prn.PrnSavedRGB, Prn.PrnColourRGB); break;
        default: dcCommonElement(dc, element); break;
    }
}

/*
 * Records a picture as an EMF or a WMF, one element at a time. Beginning a picture works out the
 * units, makes the recorder and puts the drawing layer's metafile instance on it; later elements
 * draw through that instance, and the end of output turns the recording into bytes for the file or
 * the clipboard. A single state record carries units, colours and recorder between calls. An EMF
 * is drawn in pixels of a reference device and a WMF in 1/720 inch or something coarser, so line
 * widths, clipping and long polylines are handled differently for the two.
 */
#include "toolkit/output/drivers/yydrivermetafile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/dcelements.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imagefiles/yyimageread.h"
#include "toolkit/output/metafiles/metafilewriter.h"

namespace {

// Kept from one element to the next. The units are settled when a picture begins, and Writer is
// null again once the metafile has been closed.
struct MetafileDriverState {
    DcRgb MfColourRGB{}, MfSavedRGB{}, MfFillRGB{};
    bool MfEnhanced = false;
    float MfUnitRatio = 1;       // EMF: reference pixels per 1/720 inch
    int MfWidth = 0, MfHeight = 0;
    int MfUnitDivisor = 1;       // WMF: 1/720 inch per metafile unit
    bool ToClipboard = false;
    int FrameWidth = 0, FrameHeight = 0;  // 0.01 mm
    int Right = 0, Bottom = 0, UnitsPerInch = 1000;
    std::unique_ptr<MetafileWriter> Writer;
} Mf;

int& option(int code) { return HardcopyState.HardcopyOption(code); }

void setUp() {
    using namespace HardcopyOptionCode;
    // A count of -999 is a question, not a set-up: the reply 11 goes back in the same place and no
    // option is touched.
    if (ElementCount() == -999) {
        ElementCount() = 11;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::TextBackground;
    DriverReset();
    // Sizes are in points: 756 by 540 is 10.5 by 7.5 inches, which open() turns into 7560 by 5400
    // units of 1/720 inch.
    option(PictureWidth) = 756;
    option(PictureHeight) = 540;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = 600;
    option(MetafileFormat) = 2;
    option(Win9xCompatible) = 0;
    option(GeometricPens) = 0;
    HardcopyState.Device =
        HardcopyDeviceDescription{360, DisplayInfo.ntPlatform ? 2 : 1, 1, YYOutputMode(), 1, 1, 256, 256, 1.7e38f, 8};
    DeviceCapabilities.hardcopy = "00000111111111100010011011110";
    HardcopyState.DefaultOutputName = "";
    HardcopyState.DriverKind = HardcopyDevice::Metafile;
}

void scales() {
    // Metafile units per drawing unit. clip() takes the same 0.01 off the height, so a clip bottom
    // of 0 lands exactly on MfHeight.
    HardcopyState.DeviceScaleX = static_cast<float>(Mf.MfWidth) / (static_cast<float>(CurrentDrawable.width) - 0.01f);
    HardcopyState.DeviceScaleY = static_cast<float>(Mf.MfHeight) / (static_cast<float>(CurrentDrawable.height) - 0.01f);
    YYRotatedScales();
}

// The coarsening of a WMF's units that keeps its 16-bit values from wrapping: the smallest
// divisor of 1000 that brings the placeable header's edges (1/1000 inch) within 32767, which
// also keeps the window extent (1/720 inch) within it.
int unitDivisor(int width, int height) {
    // A side of 3000 points is 41666 thousandths of an inch. Divisor 1 is too small and 2 gives
    // 20833, so the header counts 500 units to the inch and the side is drawn 15000 units long.
    // The candidates are divisors of 1000, which keeps the units per inch a whole number.
    const int largest = std::max(width, height) * 1000 / 72;
    for (int d : {1, 2, 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250, 500, 1000})
        if (largest / d <= 32767) return d;
    return 1000;
}

void open() {
    using namespace HardcopyOptionCode;
    // Without a positive reply nothing is opened; the scales are worked out again from the
    // metafile size already held.
    if (ElementReply() <= 0) {
        scales();
        return;
    }
    const int format = option(MetafileFormat), width = option(PictureWidth), height = option(PictureHeight);
    // Only the three forms make a metafile: with another format the picture does not start, and
    // no file is made.
    if (format < 0 || format > 2) {
        vl::setFileErrorCode(0, 0);
        YYErrorReport(ToolkitError::FileOpenFailed, CurrentRoutineName.trimmed());
        GraphicsState.hardcopy = 0;
        return;
    }
    Mf.MfEnhanced = format == 2;
    Mf.MfUnitDivisor = Mf.MfEnhanced ? 1 : unitDivisor(width, height);
    Mf.UnitsPerInch = 1000 / Mf.MfUnitDivisor;
    Mf.Right = width * 1000 / 72 / Mf.MfUnitDivisor;
    Mf.Bottom = height * 1000 / 72 / Mf.MfUnitDivisor;
    Mf.MfWidth = 10 * width / Mf.MfUnitDivisor;
    Mf.MfHeight = 10 * height / Mf.MfUnitDivisor;
    if (ElementIX(1) == 0) HardcopyState.PictureTitle = "Dorvaskelle graphic";
    // An EMF description is two strings, the program and the picture, each ended by a NUL, with
    // one more NUL to close the list.
    std::string description("KZV metafile driver");
    description += '\0';
    description += HardcopyState.PictureTitle.trimmed();
    description += std::string(2, '\0');
    // The file is made now, so that a name that cannot be created fails the picture's start.
    const bool toClipboard = OutputName().trimmed().empty();
    if (!toClipboard && !openPictureFile()) return;
    // MfWidth and MfHeight go in by reference and come back in reference pixels for an EMF, so the
    // ratio and the scales must be computed after this call. At 600 dpi, 7560 units become 6300
    // pixels and the ratio is about 0.833.
    YYMetafileCreate(Mf.MfWidth, Mf.MfHeight, format, option(Win9xCompatible), option(GeometricPens), Mf.Right,
                     Mf.Bottom, Mf.UnitsPerInch, toClipboard, description);
    if (Mf.MfEnhanced) Mf.MfUnitRatio = static_cast<float>(Mf.MfWidth) / static_cast<float>(10 * width);
    Mf.MfColourRGB = {255, 255, 255};
    scales();
}

void colour() {
    // The outgoing colour is saved before it is overwritten, because the end of a shape passes
    // both to the drawing layer.
    Mf.MfSavedRGB = Mf.MfColourRGB;
    Mf.MfColourRGB = dcChangedColour(ColourEntry());
    YYDcColour(MetafileDc, Mf.MfColourRGB[0], Mf.MfColourRGB[1], Mf.MfColourRGB[2]);
}

void lineWidth() {
    const int w = option(HardcopyOptionCode::HardcopyLineWidth);
    // The option is in 1/720 inch. Both forms round down: 20 becomes 16 pixels in an EMF at 600
    // dpi, and 5 becomes 2 units in a WMF with divisor 2.
    YYDcLineWidth(MetafileDc, Mf.MfEnhanced ? static_cast<int>(static_cast<float>(w) * Mf.MfUnitRatio)
                                            : w / Mf.MfUnitDivisor);
}

// A WMF is not clipped.
void clip() {
    if (!Mf.MfEnhanced) return;
    const ClipWindowType& c = ClipWindow;
    const float height = static_cast<float>(CurrentDrawable.height) - 0.01f;
    const int left = dcX(c.left), top = dcY(c.top);
    // The right and bottom edges are rounded up so that a partly covered unit stays inside: 100.2
    // becomes 101, while 100.0 stays 100.
    const int right = static_cast<int>(c.right * HardcopyState.DeviceScaleX + 0.99f);
    const int bottom = static_cast<int>((height - c.bottom) * HardcopyState.DeviceScaleY + 0.99f);
    YYDcClip(MetafileDc, left, top, right, bottom);
    // Images read into the metafile are held to the same rectangle, given here as a corner with
    // width and height.
    setImageReadTarget(11, {Mf.Writer.get(), plat::Rect{left, top, right - left, bottom - top}});
}

// A polygon keeps its first 65535 points, the most a WMF record counts.
void polygon() {
    const int n = std::min(ElementCount(), 65535);
    if (n <= 0) return;
    dcStorePoints(n);
    YYDcPolygonFill(MetafileDc, n);
    YYGdiFreePoints();
}

// A longer WMF polyline is drawn in runs of 65535 points that share their end points.
void polyline() {
    const int n = ElementCount();
    if (n <= 0) return;
    const int run = Mf.MfEnhanced ? n : 65535;
    int s = 1;
    // With 70000 points a WMF gets points 1 to 65535, then 65535 to 70000, which is 4466 points;
    // the shared point keeps the line unbroken. An EMF leaves after one pass.
    do {
        const int k = std::min(n, s + run - 1) - s + 1;
        dcStorePoints(k, s);
        YYDcPolyline(MetafileDc, k);
        YYGdiFreePoints();
        s += run - 1;
    } while (s <= n - 1 && !Mf.MfEnhanced);
}

// Asked at both the start and the end of a shape, so the fill style has to stay the same between
// them.
bool fillsShape() { return GrState.fill.style > 2; }

}  // namespace

MetafileReference metafileReference() {
    MetafileReference r;
    if (YYPrinterReference(r.dpi, r.width, r.height)) return r;
    r.dpi = std::max(1, DisplayInfo.pixelsPerInch);
    // Millimetres to pixels: 508 mm at 96 dpi gives 1920. A display that reports no size is taken
    // as 1920 by 1080.
    r.width = DisplayInfo.widthMillimetres > 0 ? DisplayInfo.widthMillimetres * r.dpi * 10 / 254 : 1920;
    r.height = DisplayInfo.heightMillimetres > 0 ? DisplayInfo.heightMillimetres * r.dpi * 10 / 254 : 1080;
    return r;
}

void YYMetafileCreate(int& width, int& height, int format, int win9x, int geometric, int right, int bottom,
                      int unitsPerInch, bool toClipboard, const std::string& description) {
    DcDrawState& dc = MetafileDc;
    Mf.ToClipboard = toClipboard;
    dc.MfOpenFormat = format == 1 || format == 2 ? format : 0;
    // Must come before the width is rewritten in pixels. A unit of 1/720 inch is 254/72 hundredths
    // of a millimetre, so 7560 gives 26670, or 266.7 mm.
    Mf.FrameWidth = width * 254 / 72;
    Mf.FrameHeight = height * 254 / 72;
    Mf.Right = right, Mf.Bottom = bottom, Mf.UnitsPerInch = unitsPerInch;
    MetafileSetup s;
    int referenceDpi = 0;
    if (format == 2) {
        const MetafileReference ref = metafileReference();
        const int dpi = ref.dpi;
        // The product is formed in 64 bits, since a large picture at a high resolution could pass
        // the range of int before the division.
        width = static_cast<int>(static_cast<long long>(width) * dpi / 720);
        height = static_cast<int>(static_cast<long long>(height) * dpi / 720);
        s.form = MetafileForm::Enhanced;
        s.frameWidth = Mf.FrameWidth, s.frameHeight = Mf.FrameHeight;
        s.deviceWidth = ref.width, s.deviceHeight = ref.height, s.deviceDpi = dpi;
        for (char c : description) s.description.push_back(static_cast<unsigned char>(c));
        referenceDpi = dpi;
    } else {
        s.form = MetafileForm::Windows;
    }
    s.width = width, s.height = height;
    dc.Win9xCompatible = win9x != 0;
    dc.MetafileGeometricPens = geometric != 0;
    // Mf owns the recorder. The drawing layer and the image target get a bare pointer to it, which
    // is valid until YYMetafileClose resets Writer.
    Mf.Writer = std::make_unique<MetafileWriter>(s);
    dcDeviceStart(dc, Mf.Writer.get(), referenceDpi);
    setImageReadTarget(11, {Mf.Writer.get(), std::nullopt});
}

void YYMetafileClose(int& error) {
    error = 0;
    DcDrawState& dc = MetafileDc;
    // With no recorder there is nothing to finish, so a second close returns with error 0.
    if (!Mf.Writer) return;
    // The order matters: the drawing layer ends its work and the image target lets go of the
    // pointer while the recorder still exists, and the bytes are taken out before it is destroyed.
    dcDeviceEnd(dc);
    setImageReadTarget(11, {});
    std::vector<std::uint8_t> bytes = Mf.Writer->finish();
    Mf.Writer.reset();
    // A WMF keeps its size in the placeable header wherever it goes: the clipboard has no
    // picture record to carry it.
    if (dc.MfOpenFormat != 2 && (dc.MfOpenFormat == 1 || Mf.ToClipboard)) {
        const std::vector<std::uint8_t> head = placeableHeader(Mf.Right, Mf.Bottom, Mf.UnitsPerInch);
        bytes.insert(bytes.begin(), head.begin(), head.end());
    }
    if (Mf.ToClipboard) {
        plat::clipboardPutData(dc.MfOpenFormat == 2 ? "image/x-emf" : "image/x-wmf",
                               std::vector<char>(bytes.begin(), bytes.end()));
    } else {
        // A failed write sets the error, but the file is closed all the same.
        if (!YYDriverWrite(2, bytes.data(), static_cast<int>(bytes.size()))) error = ToolkitError::FileReadWriteFailed;
        YYDriverFileClose(2);
    }
    dc.MfOpenFormat = 0;
}

void YYDriverMetafile(int element) {
    DcDrawState& dc = MetafileDc;
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            polygon(); break;
        case GraphicsElementCode::BeginPicture: open(); break;
        case GraphicsElementCode::EndOutput: {
            int error = 0;
            YYMetafileClose(error);
            break;
        }
        case GraphicsElementCode::TextFont: case GraphicsElementCode::TextAngle: {
            int height = 0;
            dcFontElement(dc, height, nullptr);
            break;
        }
        case GraphicsElementCode::Text: dcTextElement(dc, TextOffsetX() / 4, TextOffsetY() / 4); break;
        case GraphicsElementCode::Clip: clip(); break;
        case GraphicsElementCode::TextWidth:
            // A WMF leaves the width to the toolkit.
            if (Mf.MfEnhanced) dcTextWidthElement(dc);
            break;
        case GraphicsElementCode::Point: YYDcPoint(dc, dcX(ElementX(1)), dcY(ElementY(1))); break;
        case GraphicsElementCode::LineWidth: lineWidth(); break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::ImageFile: dcImageElement(dc, 11); break;
        case GraphicsElementCode::ShadedPolygon:
            // For a WMF the capability is fixed at 1, whatever the device description says.
            dcShadedElement(dc, Mf.MfEnhanced ? HardcopyState.Device.ShadeCapability : 1); break;
        case GraphicsElementCode::ShapeStart: dcShapeBegin(dc, fillsShape(), Mf.MfFillRGB); break;
        case GraphicsElementCode::ShapeEnd: dcShapeEnd(dc, fillsShape(), Mf.MfSavedRGB, Mf.MfColourRGB); break;
        default: dcCommonElement(dc, element); break;
    }
}

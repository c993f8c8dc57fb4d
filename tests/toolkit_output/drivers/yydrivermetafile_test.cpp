// The Windows metafile driver on a stand-in 600 dpi printer as its reference device: the set-up,
// the headers of the three forms, the records of long polylines, clips, text widths and pens
// read back record by record, the clipboard, and every form read by the outside converters.
#include <csignal>
#include <cstdint>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/desktop/clipboard.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydrivermetafile.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"

namespace {

using namespace HardcopyOptionCode;

// A record: its type (EMF) or function (WMF) and the bytes after its size and type.
struct Rec {
    std::uint32_t type = 0;
    std::string body;
    int u16(std::size_t at) const { return static_cast<std::uint8_t>(body[at]) | static_cast<std::uint8_t>(body[at + 1]) << 8; }
    int s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    int s32(std::size_t at) const { return static_cast<int>(static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16); }
};

std::uint32_t u32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::vector<Rec> emfRecords(const std::string& b) {
    std::vector<Rec> out;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t size = u32(b, at + 4);
        if (size < 8 || at + size > b.size()) break;
        out.push_back({u32(b, at), b.substr(at + 8, size - 8)});
        at += size;
    }
    return out;
}

// After the placeable header, when there is one, and the 18-byte metafile header.
std::vector<Rec> wmfRecords(const std::string& b) {
    std::vector<Rec> out;
    for (std::size_t at = (u32(b, 0) == 0x9AC6CDD7u ? 22 : 0) + 18; at + 6 <= b.size();) {
        const std::size_t size = 2 * static_cast<std::size_t>(u32(b, at));
        if (size < 6 || at + size > b.size()) break;
        out.push_back({static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 4]) | static_cast<std::uint8_t>(b[at + 5]) << 8),
                       b.substr(at + 6, size - 6)});
        at += size;
    }
    return out;
}

std::vector<Rec> ofType(const std::vector<Rec>& records, std::uint32_t type) {
    std::vector<Rec> out;
    for (const Rec& r : records)
        if (r.type == type) out.push_back(r);
    return out;
}

class Metafile : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        standInPrinter(true);
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Metafile);
        picture(756, 540);
        GraphicsState.hardcopy = 1;
    }
    void TearDown() override {
        standInPrinter(false);
        Output::TearDown();
    }
    static HardcopyOptionSet& options() { return HardcopyState.HardcopyOption; }
    // The drawable is the picture, one unit a point.
    static void picture(int width, int height) {
        options()(PictureWidth) = width, options()(PictureHeight) = height;
        pictureDrawable(width, height);
        const float w = static_cast<float>(width) - 0.01f, h = static_cast<float>(height) - 0.01f;
        ClipWindow = ClipWindowType{0, 0, w, h, 0, 0, width - 1, height - 1, width, height};
    }
    void open(const std::string& file, int format) {
        options()(MetafileFormat) = format;
        beginPicture(file);
    }
    static void points(int element, int n) {
        ElementCount() = n;
        PolygonWork.allocate(n);
        for (int i = 1; i <= n; ++i) PointsX(i) = static_cast<float>(i % 700), PointsY(i) = static_cast<float>(i % 500);
        YYDriverRequest(element);
    }
    // A red box, a blue line, a green ellipse and a text: the picture every converter must show.
    void drawShapes(const std::string& file, int format) {
        open(file, format);
        colour(IGrRGB(255, 0, 0));
        box(100, 100, 300, 200);
        colour(IGrRGB(0, 0, 255));
        line(50, 400, 700, 400);
        colour(IGrRGB(0, 160, 0));
        ElementX(1) = 500, ElementY(1) = 250, ElementX(2) = 80, ElementY(2) = 40;
        YYDriverRequest(5);
        TextState.deviceVariant = 2;
        TextState.charWidth = 0.03f, TextState.charHeight = 0.06f;
        YYDriverRequest(21);
        ElementX(1) = 200, ElementY(1) = 300, ElementX(3) = 300, ElementY(3) = 300;
        ElementText() = "Pile cap";
        ElementIX(1) = 8;
        YYDriverRequest(22);
        endPicture();
    }
};

TEST_F(Metafile, ProbeAndSetUp) {
    HardcopyState.DriverKind = 3;
    ElementCount() = -999;
    YYDriverMetafile(1);
    EXPECT_EQ(ElementCount(), 11);
    EXPECT_EQ(HardcopyState.DriverKind, 3);  // the probe changes nothing

    ElementCount() = 0;
    YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Metafile);
    EXPECT_EQ(HardcopyState.DriverKind, 11);
    EXPECT_EQ(HardcopyState.DriverFlags, 16);
    EXPECT_EQ(options()(PictureWidth), 756);
    EXPECT_EQ(options()(PictureHeight), 540);
    EXPECT_EQ(options()(MetafileFormat), 2);
    EXPECT_EQ(HardcopyState.DeviceDpiX, 600);
    EXPECT_EQ(HardcopyState.DeviceDpiY, 600);
    EXPECT_EQ(options()(Win9xCompatible), 0);
    EXPECT_EQ(options()(GeometricPens), 0);
    EXPECT_TRUE(HardcopyState.DefaultOutputName.trimmed().empty());  // the clipboard
    // The device-description pairs, colour counts and text of the set-up; the second pair tells
    // the older systems apart.
    const bool wasNt = DisplayInfo.ntPlatform;
    for (const bool nt : {true, false}) {
        DisplayInfo.ntPlatform = nt;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Metafile);
        const HardcopyDeviceDescription& d = HardcopyState.Device;
        EXPECT_EQ(d.textAngles, 360);
        EXPECT_EQ(d.pair2, nt ? 2 : 1);
        EXPECT_EQ(d.rgbDirect, 1);
        EXPECT_EQ(d.ShadeCapability, YYOutputMode());
        EXPECT_EQ(d.textFlag, 1);
        EXPECT_EQ(d.pair6, 1);
        EXPECT_EQ(d.colours, 256);
        EXPECT_EQ(d.colours2, 256);
        EXPECT_EQ(d.textCapability, 8);
        EXPECT_FLOAT_EQ(d.largestTextSize, 1.7e38f);
        EXPECT_EQ(DeviceCapabilities.hardcopy, "00000111111111100010011011110");
    }
    DisplayInfo.ntPlatform = wasNt;
}

// A format other than the three makes no metafile: the picture does not start, no file is made.
TEST_F(Metafile, AFormatOutsideTheThreeStartsNoPicture) {
    for (const int format : {3, -1}) {
        YYLastErrorSet(0);
        GraphicsState.hardcopy = 1;
        open("odd.wmf", format);
        EXPECT_EQ(WInfoError(1), 1) << format;
        EXPECT_EQ(GraphicsState.hardcopy, 0) << format;
        EXPECT_FALSE(std::filesystem::exists("odd.wmf")) << format;
    }
}

// The default picture as a placeable WMF: its header, window extent and what the converter and
// the file identification make of it.
TEST_F(Metafile, APlaceableWindowsMetafileOfTheDefaultPicture) {
    drawShapes("shapes.wmf", 1);
    EXPECT_EQ(WInfoError(1), 0);
    const std::string b = harness::fileBytes("shapes.wmf");
    ASSERT_GT(b.size(), 40u);
    const Rec head{0, b};
    EXPECT_EQ(u32(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(head.u16(10), 10500);
    EXPECT_EQ(head.u16(12), 7500);
    EXPECT_EQ(head.u16(14), 1000);
    EXPECT_EQ(head.u16(20), 0x60B1);
    EXPECT_EQ(head.u16(22 + 6) * 2 + 0, static_cast<int>(b.size() - 22) / 2 * 2);
    const std::vector<Rec> extent = ofType(wmfRecords(b), 0x020C);
    ASSERT_EQ(extent.size(), 1u);
    EXPECT_EQ(extent[0].s16(2), 7561);
    EXPECT_EQ(extent[0].s16(0), 5401);

    std::array<int, 4> info{};
    IGrFileInfo("shapes.wmf", info, 3);
    EXPECT_EQ(info[0], 3);
    EXPECT_EQ(info[1], 756);
    EXPECT_EQ(info[2], 540);

    const std::string svg = harness::commandOutput("wmf2svg -o shapes.svg shapes.wmf && cat shapes.svg");
    // The converter names the nearest colour.
    for (const char* c : {"<rect", "fill:red", "<line", "stroke:blue", "<ellipse", "fill:green", "Pile cap"})
        EXPECT_NE(svg.find(c), std::string::npos) << c << "\n" << svg.substr(0, 2000);
}

TEST_F(Metafile, AnEnhancedMetafileOfTheDefaultPicture) {
    options()(MetafileFormat) = 2;
    IGrHardcopy("titled.emf", "Pile group");
    endPicture();
    drawShapes("shapes.emf", 2);
    EXPECT_EQ(WInfoError(1), 0);
    const std::string b = harness::fileBytes("shapes.emf");
    const std::vector<Rec> records = emfRecords(b);
    ASSERT_GT(records.size(), 3u);
    const Rec& h = records.front();
    EXPECT_EQ(h.type, 1u);
    EXPECT_EQ(h.s32(16 + 8), 26670);  // the frame in 0.01 mm
    EXPECT_EQ(h.s32(16 + 12), 19050);
    EXPECT_EQ(u32(b, 40), 0x464D4520u);
    EXPECT_EQ(u32(b, 48), b.size());
    EXPECT_EQ(u32(b, 52), records.size());
    EXPECT_EQ(records.back().type, 14u);
    // The picture in the reference printer's pixels: 10.5 x 7.5 inches at 600 dpi.
    EXPECT_EQ(h.s32(8), 6299);
    EXPECT_EQ(h.s32(12), 4499);

    const auto description = [](const std::string& file) {
        const std::string e = harness::fileBytes(file);
        std::string text;
        for (std::size_t i = 0; i < u32(e, 60); ++i) text += e[u32(e, 64) + 2 * i];
        return text;
    };
    EXPECT_EQ(description("shapes.emf"), std::string("KZV metafile driver\0Dorvaskelle graphic\0\0", 41));
    EXPECT_EQ(description("titled.emf"), std::string("KZV metafile driver\0Pile group\0\0", 32));

    std::array<int, 4> info{};
    IGrFileInfo("shapes.emf", info, 3);
    EXPECT_EQ(info[0], 3);
    EXPECT_EQ(info[1], 756);
    EXPECT_EQ(info[2], 540);

    const std::string svg = harness::commandOutput("emf2svg-conv -i shapes.emf -o shapes.svg && cat shapes.svg");
    for (const char* c : {"#FF0000", "#0000FF", "#00A000", "Pile cap"})
        EXPECT_NE(svg.find(c), std::string::npos) << c << "\n" << svg.substr(0, 2000);
}

TEST_F(Metafile, AnEmptyNameFillsTheClipboard) {
    for (const auto& [format, mime] : std::vector<std::pair<int, std::string>>{{2, "image/x-emf"}, {0, "image/x-wmf"}}) {
        plat::clipboardPutText("before");
        drawShapes("", format);
        const auto data = plat::clipboardData(mime);
        ASSERT_TRUE(data.has_value()) << mime;
        const std::string b(data->begin(), data->end());
        // The WMF travels with its placeable header, which carries its size.
        EXPECT_EQ(u32(b, format == 2 ? 40 : 0), format == 2 ? 0x464D4520u : 0x9AC6CDD7u);
    }
    EXPECT_TRUE(harness::commandOutput("ls").find("dorvplot") == std::string::npos);
}

// A WMF record counts at most 65535 points: the polyline is drawn in two runs sharing a point,
// the polygon keeps its first 65535 points; an EMF takes both whole.
TEST_F(Metafile, LongPolylinesAndPolygons) {
    for (int format : {0, 2}) {
        const std::string file = format == 0 ? "long.wmf" : "long.emf";
        open(file, format);
        points(32, 70000);
        points(7, 70000);
        endPicture();
        const std::string b = harness::fileBytes(file);
        if (format == 0) {
            const std::vector<Rec> runs = ofType(wmfRecords(b), 0x0325), polygons = ofType(wmfRecords(b), 0x0324);
            ASSERT_EQ(runs.size(), 2u);
            EXPECT_EQ(runs[0].u16(0), 65535);
            EXPECT_EQ(runs[1].u16(0), 70000 - 65535 + 1);
            // The second run starts at point 65535, x 435 points.
            EXPECT_EQ(runs[1].s16(2), 4350);
            ASSERT_EQ(polygons.size(), 1u);
            EXPECT_EQ(polygons[0].u16(0), 65535);
        } else {
            const std::vector<Rec> records = emfRecords(b);
            ASSERT_EQ(ofType(records, 87).size(), 1u);
            EXPECT_EQ(ofType(records, 87)[0].s32(16), 70000);
            ASSERT_EQ(ofType(records, 86).size(), 1u);
            EXPECT_EQ(ofType(records, 86)[0].s32(16), 65535);
        }
    }
}

// Clips and text widths only in an EMF; a turned ellipse outline handed back; pen widths in the
// units of each form.
TEST_F(Metafile, ClipTextWidthEllipsesAndPens) {
    for (int format : {0, 2}) {
        const std::string file = format == 0 ? "attrs.wmf" : "attrs.emf";
        open(file, format);
        ClipWindow = ClipWindowType{10, 20, 300, 200, 10, 20, 300, 200, 291, 181};
        YYDriverRequest(24);
        ElementText() = "Pile";
        ElementReply() = 4;
        ElementCount() = 0;
        YYDriverRequest(25);
        EXPECT_EQ(ElementCount(), format == 2 ? 1 : 0) << format;
        ElementAngle() = 30;
        ElementReply() = 1;
        ElementX(1) = 300, ElementY(1) = 300, ElementX(2) = 50, ElementY(2) = 20;
        YYDriverRequest(4);
        EXPECT_EQ(ElementReply(), 2);
        ElementAngle() = 0;
        options()(HardcopyLineWidth) = 10;
        YYDriverRequest(30);
        line(0, 0, 100, 100);
        endPicture();
        const std::string b = harness::fileBytes(file);
        if (format == 0) {
            const std::vector<Rec> records = wmfRecords(b);
            EXPECT_TRUE(ofType(records, 0x0416).empty());
            const std::vector<Rec> pens = ofType(records, 0x02FA);
            ASSERT_FALSE(pens.empty());
            EXPECT_EQ(pens.back().s16(2), 10);
        } else {
            const std::vector<Rec> records = emfRecords(b);
            const std::vector<Rec> clips = ofType(records, 30);
            ASSERT_FALSE(clips.empty());
            // 6300 pixels over 755.99 points: the clip's corner (10, 200) at (83, 2833).
            EXPECT_EQ(clips.back().s32(0), 83);
            EXPECT_EQ(clips.back().s32(4), 2833);
            const std::vector<Rec> pens = ofType(records, 95);
            ASSERT_FALSE(pens.empty());
            EXPECT_EQ(static_cast<int>(u32(pens.back().body, 24)), 8);  // trunc(10 x 600 / 720)
        }
    }
}

// A right-aligned text ends at the second end point the text routine sends (cell 3); the
// fourth cell is not the text's and may hold anything.
TEST_F(Metafile, ARightAlignedTextEndsAtTheTextsEndPoint) {
    open("text.emf", 2);
    TextState.deviceVariant = 2;
    TextState.charWidth = 0.03f, TextState.charHeight = 0.06f;
    YYDriverRequest(21);
    TextState.alignment = 2;
    TextState.downX = TextState.downY = 0;
    ElementX(1) = 100, ElementY(1) = 300, ElementX(3) = 300, ElementY(3) = 300;
    ElementX(4) = 700, ElementY(4) = 0;
    ElementText() = "Pile";
    ElementIX(1) = 4;
    YYDriverRequest(22);
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    TextState.alignment = 0;
    endPicture();
    const std::vector<Rec> texts = ofType(emfRecords(harness::fileBytes("text.emf")), 84);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].s32(28), static_cast<int>(300 * sx + 0.5f));
    EXPECT_EQ(texts[0].s32(32), static_cast<int>((539.99f - 300) * sy + 0.5f));
}

// Texts of both kinds of letters (UTF-8 with letters the code page lacks, one-byte letters of an
// older project): the enhanced metafile carries their letters, which its converter shows; the
// older one the code page's bytes, a letter it lacks as "?", which its converter passes on.
TEST_F(Metafile, TextsCarryTheirLettersInEachFormsEncoding) {
    for (const int format : {2, 1}) {
        const std::string file = format == 2 ? "letters.emf" : "letters.wmf";
        SCOPED_TRACE(file);
        open(file, format);
        TextState.deviceVariant = 2;
        TextState.charWidth = 0.03f, TextState.charHeight = 0.06f;
        YYDriverRequest(21);
        for (const std::string& text : {std::string("\u0141\u00f3d\u017a"), std::string("Quai \xE8")}) {
            ElementX(1) = 100, ElementY(1) = 300, ElementX(3) = 300, ElementY(3) = 300;
            ElementText() = text;
            ElementIX(1) = static_cast<int>(text.size());
            YYDriverRequest(22);
        }
        endPicture();
        const std::string svg = format == 2
            ? harness::commandOutput("emf2svg-conv -i letters.emf -o letters.svg && cat letters.svg")
            : harness::commandOutput("wmf2svg -o letters.svg letters.wmf && cat letters.svg");
        EXPECT_NE(svg.find(format == 2 ? "Quai \u00e8" : "Quai \xE8"), std::string::npos) << svg.substr(0, 3000);
        EXPECT_NE(svg.find(format == 2 ? "\u0141\u00f3d\u017a" : "?\xF3" "d?"), std::string::npos) << svg.substr(0, 3000);
    }
}

// A 50-inch picture fits the 16-bit values of a WMF: the placeable header counts 1/500 inch and
// the window extent 1/360 inch.
TEST_F(Metafile, AFiftyInchWindowsMetafileFits) {
    picture(3600, 540);
    drawShapes("wide.wmf", 1);
    const std::string b = harness::fileBytes("wide.wmf");
    const Rec head{0, b};
    EXPECT_EQ(head.u16(10), 25000);
    EXPECT_EQ(head.u16(14), 500);
    EXPECT_EQ(head.u16(20), 0x5711 ^ 25000 ^ head.u16(12) ^ 500);
    const std::vector<Rec> extent = ofType(wmfRecords(b), 0x020C);
    ASSERT_EQ(extent.size(), 1u);
    EXPECT_EQ(extent[0].s16(2), 18001);
    std::array<int, 4> info{};
    IGrFileInfo("wide.wmf", info, 3);
    EXPECT_EQ(info[1], 3600);
    const std::string svg = harness::commandOutput("wmf2svg -o wide.svg wide.wmf && cat wide.svg");
    EXPECT_NE(svg.find("fill:red"), std::string::npos);
}

TEST_F(Metafile, AFileThatCannotBeMadeFailsThePicturesStart) {
    options()(MetafileFormat) = 1;
    beginPicture("no/such/dir/picture.wmf");
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
}

// A metafile whose bytes do not all reach its file (a file-size limit stands for a full disk) is
// told at its close with error 2, for each form: a picture half written is no picture saved.
TEST_F(Metafile, AWriteThatFailsIsToldAtTheClose) {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    for (const int format : {0, 1, 2}) {
        YYLastErrorSet(0);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        drawShapes("full" + std::to_string(format) + ".wmf", format);
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(WInfoError(1), 2) << format;
    }
    std::signal(SIGXFSZ, previous);
}

}  // namespace

// Saving the picture of a drawable: the bytes of each format, the outside readers' verdict and
// the pixels they read back, the choice of format by name, the clipboard, and failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <jpeglib.h>
#include <jerror.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/canvas.h"
#include "tests/toolkit_output/imagefixture.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/outputbind.h"

namespace {

using Bytes = std::vector<unsigned char>;
using SaveImage = Images;

int le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
long le32(const Bytes& b, std::size_t at) { return static_cast<long>(le16(b, at)) | (static_cast<long>(le16(b, at + 2)) << 16); }
long be32(const Bytes& b, std::size_t at) { return (static_cast<long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; }

// The chunk types of a PNG file in their order.
std::vector<std::string> chunkTypes(const Bytes& b) {
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 12 <= b.size(); at += 12 + static_cast<std::size_t>(be32(b, at)))
        types.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(at) + 4, b.begin() + static_cast<std::ptrdiff_t>(at) + 8);
    return types;
}

// The run-length encoded bytes after a PCX header, decoded to the end of the file.
Bytes pcxDecoded(const Bytes& b) {
    Bytes out;
    for (std::size_t at = 128; at < b.size();) {
        const int v = b[at++];
        if (v < 192) out.push_back(static_cast<unsigned char>(v));
        else if (at < b.size()) out.insert(out.end(), static_cast<std::size_t>(v - 192), b[at++]);
    }
    return out;
}

TEST_F(SaveImage, BmpBytesAndReaders) {
    selectPicture();
    IGrSaveImage("picture.bmp");
    ASSERT_EQ(WInfoError(1), 0);
    const Bytes b = harness::fileByteValues("picture.bmp");
    const long pixelBytes = 101L * 4 * 61;
    ASSERT_EQ(static_cast<long>(b.size()), 54 + pixelBytes);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), 54 + pixelBytes);
    EXPECT_EQ(le32(b, 10), 54);             // no colour table
    EXPECT_EQ(le32(b, 14), 40);
    EXPECT_EQ(le32(b, 18), 101);
    EXPECT_EQ(le32(b, 22), 61);             // rows bottom-up
    EXPECT_EQ(le16(b, 26), 1);
    EXPECT_EQ(le16(b, 28), 32);
    EXPECT_EQ(le32(b, 30), 0);
    EXPECT_EQ(le32(b, 34), pixelBytes);
    EXPECT_EQ(le32(b, 38), 2952);
    EXPECT_EQ(le32(b, 42), 2952);
    // The first pixel stored is the bottom-left one: blue, as blue, green, red, 0.
    EXPECT_EQ(Bytes(b.begin() + 54, b.begin() + 58), (Bytes{255, 0, 0, 0}));
}

TEST_F(SaveImage, PcxBytesOfAnOddWidth) {
    selectPicture();
    IGrSaveImage("picture.pcx");
    ASSERT_EQ(WInfoError(1), 0);
    const Bytes b = harness::fileByteValues("picture.pcx");
    ASSERT_GT(b.size(), 128u);
    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(b[1], 5);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 8);
    EXPECT_EQ(le16(b, 4), 0);
    EXPECT_EQ(le16(b, 8), 100);   // x maximum
    EXPECT_EQ(le16(b, 10), 60);
    EXPECT_EQ(le16(b, 12), 75);
    EXPECT_EQ(le16(b, 14), 75);
    EXPECT_EQ(b[65], 3);          // red, green and blue planes
    EXPECT_EQ(le16(b, 66), 102);  // bytes per plane row
    EXPECT_EQ(le16(b, 68), 1);
    EXPECT_EQ(le16(b, 70), 102);
    EXPECT_EQ(le16(b, 72), 61);
    // Rows of three planes of 102 bytes and nothing after them (no palette with three planes).
    const Bytes row = pcxDecoded(b);
    ASSERT_EQ(row.size(), 3u * 102u * 61u);
    // Top row, red plane: magenta, 49 red, 50 green, the black last column, the white fill.
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[1], 255);
    EXPECT_EQ(row[60], 0);
    EXPECT_EQ(row[100], 0);
    EXPECT_EQ(row[101], 255);
    EXPECT_EQ(row[102 + 60], 255);  // green plane under the green quarter
    EXPECT_EQ(row[2 * 102 + 0], 255);  // blue plane: magenta
    EXPECT_EQ(row[2 * 102 + 101], 255);
}

TEST_F(SaveImage, PngChunksOfAnOddWidth) {
    selectPicture();
    IGrSaveImage("picture.png");
    ASSERT_EQ(WInfoError(1), 0);
    const Bytes b = harness::fileByteValues("picture.png");
    ASSERT_GT(b.size(), 33u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{137, 80, 78, 71, 13, 10, 26, 10}));
    EXPECT_EQ(chunkTypes(b), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
    EXPECT_EQ(be32(b, 16), 101);
    EXPECT_EQ(be32(b, 20), 61);
    EXPECT_EQ(b[24], 8);
    EXPECT_EQ(b[25], 2);  // RGB
    EXPECT_EQ(be32(b, 33 + 8), 2952);
    EXPECT_EQ(be32(b, 33 + 12), 2952);
    EXPECT_EQ(b[33 + 16], 1);
    EXPECT_EQ(Bytes(b.end() - 4, b.end()), (Bytes{0xAE, 0x42, 0x60, 0x82}));
}

TEST_F(SaveImage, OutsideReadersAcceptEachFormatAndReadItsPixels) {
    selectPicture();
    for (const char* name : {"picture.bmp", "picture.pcx", "picture.png", "picture.jpg"}) {
        IGrSaveImage(name);
        ASSERT_EQ(WInfoError(1), 0) << name;
        EXPECT_EQ(harness::standardOutput(std::string("identify -format '%w %h' ") + name), "101 61") << name;
        const std::vector<int> pixels = pixelsOf(name, kWidth, kHeight);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight)) << name;
        const bool jpeg = std::string(name).ends_with(".jpg");
        const int tolerance = jpeg ? 40 : 0;
        // Points inside the quarters (the JPEG's are away from its edges), and for the exact
        // formats the corners and the last column.
        std::vector<std::pair<int, int>> points{{20, 12}, {75, 12}, {20, 45}, {75, 45}};
        if (!jpeg) points.insert(points.end(), {{0, 0}, {1, 0}, {100, 0}, {100, 60}, {49, 29}, {50, 30}, {99, 60}});
        for (const auto& [x, y] : points)
            EXPECT_LE(fixtures::channelDistance(pixels[static_cast<std::size_t>(y * kWidth + x)], pictureColour(x, y)), tolerance)
                << name << " at " << x << "," << y;
    }
    EXPECT_EQ(harness::commandStatus("pngcheck -v picture.png"), 0);
    EXPECT_EQ(harness::commandStatus("djpeg -outfile /dev/null picture.jpg"), 0);
    int w = 0, h = 0, components = 0, xr = 0, yr = 0, status = -1, secondary = -1;
    YYJpegFileInfo(w, h, components, xr, yr, status, secondary, "picture.jpg");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(xr, 75);
}

TEST_F(SaveImage, TheNameChoosesTheFormat) {
    selectPicture();
    struct Case {
        const char* name;
        const char* created;  // nullptr: no file
        const char* magic;    // the file's first bytes
    };
    const Case cases[] = {
        {"a.bmp", "a.bmp", "BM"},
        {"b.BMP", "b.BMP", "BM"},
        {"c.jpeg", "c.jpeg", "\xFF\xD8"},
        {"d.JPG", "d.JPG", "\xFF\xD8"},
        {"e.png", "e.png", "\x89PNG"},
        {"f.tif", "f.tif", "\x89PNG"},
        {"noextension", "noextension", "\x89PNG"},
        {"g.PCX  ", "g.PCX", "\x0A\x05"},  // trailing blanks are not part of the name
        {" h.png", " h.png", "\x89PNG"},     // leading ones are
    };
    for (const Case& c : cases) {
        IGrSaveImage(c.name);
        EXPECT_EQ(WInfoError(1), 0) << c.name;
        const Bytes b = harness::fileByteValues(c.created);
        const std::string magic(c.magic);
        ASSERT_GE(b.size(), magic.size()) << c.name;
        EXPECT_EQ(std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(magic.size())), magic) << c.name;
    }
    // A blank name goes to the clipboard and makes no file.
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    IGrSaveImage("   ");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before);
    EXPECT_TRUE(plat::clipboardHasImage());
}

TEST_F(SaveImage, ClipboardHoldsTheGraphicsArea) {
    selectPicture();
    IGrSaveImage();
    ASSERT_EQ(WInfoError(1), 0);
    auto image = plat::clipboardImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->height(), kHeight);
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 12}, {75, 12}, {20, 45}, {75, 45}, {100, 60}})
        EXPECT_EQ(image->pixel(x, y), pictureColour(x, y)) << x << "," << y;

    // The lower left quarter of the area: x 0..50.5, y 0..30.5 up from the bottom edge, that is
    // columns 0..50 and rows 30..60 of the picture.
    IGrArea(0, 0, 0.5f, 0.5f);
    IGrSaveImage("");
    image = plat::clipboardImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 51);
    EXPECT_EQ(image->height(), 31);
    EXPECT_EQ(image->pixel(0, 0), pictureColour(0, 30));
    EXPECT_EQ(image->pixel(50, 30), pictureColour(50, 60));
}

// The window's own image, a memory bitmap and a dialog field (a stand-in of the dialog layer)
// are saved alike.
TEST_F(SaveImage, EveryKindOfDrawable) {
    plat::Surface field(40, 20, 0x00FF00);
    DialogHooks h;
    h.drawingField = [&](int, int n) { return n == 7 ? DrawingField{&field, [](const plat::Rect&) {}} : DrawingField{}; };
    auto keep = dialogHooks().drawingField;
    setDialogHooks(h);
    plat::Canvas(WindowTable.client(0)->surface()).fill({0, 0, 300, 200}, 0xFF0000);

    struct Case {
        int kind, number, width, height, colour;
    };
    for (const Case c : {Case{1, 0, 300, 200, 0xFF0000}, Case{2, 1, kWidth, kHeight, kRed}, Case{3, 7, 40, 20, 0x00FF00}}) {
        DialogTable.currentSlot = c.kind == 3 ? 1 : 0;
        IGrSelect(c.kind, c.number);
        ASSERT_EQ(WInfoError(1), 0) << c.kind;
        IGrArea(0, 0, 1, 1);
        IGrSaveImage("drawable.png");
        ASSERT_EQ(WInfoError(1), 0) << c.kind;
        EXPECT_EQ(harness::standardOutput("identify -format '%w %h' drawable.png"), std::to_string(c.width) + " " + std::to_string(c.height));
        const std::vector<int> pixels = pixelsOf("drawable.png", c.width, c.height);
        ASSERT_FALSE(pixels.empty()) << c.kind;
        EXPECT_EQ(pixels[static_cast<std::size_t>(c.width * 10 + 5)], c.colour) << c.kind;
    }
    DialogTable.currentSlot = 0;
    h.drawingField = keep;
    setDialogHooks(h);
}

TEST_F(SaveImage, MetafileDrawableWritesNothing) {
    OutputHooks o;
    o.pictureKind = [](int) { return 6; };
    o.pictureSize = [](int, int& w, int& h) { w = 100, h = 50; };
    setOutputHooks(o);
    GraphicsState.pictureCount = 1;
    IGrSelect(DrawablePicture, 1);
    ASSERT_EQ(WInfoError(1), 0);
    IGrSaveImage("meta.png");
    EXPECT_EQ(WInfoError(1), 1063);
    EXPECT_FALSE(std::filesystem::exists("meta.png"));
    IGrSelect(DrawableWindow, 0);
    GraphicsState.pictureCount = 0;
    o.pictureKind = [](int) { return 0; };
    setOutputHooks(o);
}

TEST_F(SaveImage, AFileThatCannotBeWrittenKeepsTheOldOne) {
    selectPicture();
    IGrSaveImage("nofolder/picture.png");
    Reported r = reported();
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.fileCode, ENOENT);

    // A folder in the way of the name, then an older file that stays whole when the new one
    // cannot be made.
    std::filesystem::create_directory("taken.png");
    IGrSaveImage("taken.png");
    r = reported();
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.fileCode, EISDIR);

    std::ofstream("old.bmp") << "old picture";
    std::filesystem::permissions("old.bmp", std::filesystem::perms::owner_read);
    IGrSaveImage("old.bmp");
    // Root may write a read-only file; anyone else is refused and the old file stays.
    const bool root = geteuid() == 0;
    EXPECT_EQ(reported().number, root ? 0 : 1);
    EXPECT_EQ(harness::fileByteValues("old.bmp").size(), root ? 54u + 101u * 4u * 61u : 11u);
    // Nothing is left beside the target.
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().find(".bmp."), std::string::npos) << e.path();
}

// A PCX or PNG file is made, and the JPEG encoder started, before the picture is captured; a BMP
// after it. So an area with nothing to capture gives, where the file cannot be made, the file's
// error for all but a BMP; where it can, the capture's error (the encoder's own, which refuses an
// empty picture, for a JPEG). An older file stays as it was, and nothing is left beside it.
TEST_F(SaveImage, EachFormatMakesItsFileBeforeOrAfterTheCaptureAsItsOrderSays) {
    selectPicture();
    std::ofstream("old.png") << "old picture";
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    struct Case {
        const char* name;
        int error;
    };
    const Case cases[] = {{"nofolder/empty.bmp", 1072}, {"nofolder/empty.pcx", 1}, {"nofolder/empty.png", 1},
                          {"nofolder/empty.jpg", 1},    {"empty.bmp", 1072},        {"empty.pcx", 1072},
                          {"old.png", 1072},            {"empty.jpg", 1120}};
    const ClipWindowType whole = ClipWindow;
    for (const Case& c : cases) {
        ClipWindow.iright = ClipWindow.ileft - 1;  // not one column
        IGrSaveImage(c.name);
        ClipWindow = whole;
        EXPECT_EQ(reported().number, c.error) << c.name;
    }
    EXPECT_EQ(harness::fileByteValues("old.png").size(), 11u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before);
}

// A file-size limit (ulimit -f) stands for a full disk: the write fails half-way.
TEST_F(SaveImage, AFullDiskKeepsTheOldFile) {
    selectPicture();
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 300;
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    struct Case {
        const char* name;
        int error, code;
    };
    for (const Case c : {Case{"full.bmp", 2, EFBIG}, Case{"full.jpg", 1120, JERR_FILE_WRITE}}) {
        std::ofstream(c.name) << "old picture";
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        IGrSaveImage(c.name);
        ::setrlimit(RLIMIT_FSIZE, &old);
        const Reported r = reported();
        EXPECT_EQ(r.number, c.error) << c.name;
        EXPECT_EQ(c.error == 2 ? r.fileCode : r.systemCode, c.code) << c.name;
        EXPECT_EQ(harness::fileByteValues(c.name).size(), 11u) << c.name;
    }
    // The two old files and no temporary one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before + 2);
}

TEST_F(SaveImage, AnExistingFileIsReplaced) {
    std::ofstream("picture.png") << std::string(100000, 'x');
    selectPicture();
    IGrSaveImage("picture.png");
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::commandStatus("pngcheck picture.png"), 0);
    EXPECT_LT(harness::fileByteValues("picture.png").size(), 100000u);
}

TEST_F(SaveImage, MemoryBitmapsSaveThroughTheOutputHook) {
    bindOutputLayer();
    selectPicture();
    outputHooks().saveImage("hooked.bmp");
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::fileByteValues("hooked.bmp").size(), 54u + 101u * 4u * 61u);
}

TEST_F(SaveImage, ErrorLinesNameTheReasons) {
    std::string line;
    vl::ErrorReportHooks hooks;
    hooks.application = [&](int, std::string_view routine, std::string_view text) {
        line = std::string(routine) + ": " + std::string(vl::trimmed(text));
    };
    vl::setErrorReportHooks(hooks);
    WErrorReportMode(5);
    selectPicture();
    IGrSaveImage("nofolder/x.jpg");
    EXPECT_EQ(line, "IGrSaveImage: Error opening file or device: " + std::string(std::strerror(ENOENT)));
    WErrorReportMode(0);
    vl::setErrorReportHooks({});
}

}  // namespace

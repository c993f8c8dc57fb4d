// Graphics file identification: the signature table in its order, the values of each kind from
// the program's own image files and from small fixtures, and hostile files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit_output/graphicsfixtures.h"
#include "tests/toolkit_output/imagefixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/igrsaveimage.h"
#include "toolkit/output/imagefiles/jpegcodec.h"

namespace {

using namespace fixtures;
using namespace std::string_literals;

// Positions 1..15 of the file's ImageInfo (element 0 unused, as in the code).
std::vector<int> infoOf(const std::string& name, int count = 15, std::optional<IconSelection> selection = {}) {
    // The fill of -9 tells a position the call left alone from one it set to -1 for unknown.
    std::vector<int> info(16, -9);
    // The span starts at element 1, so that info[n] is position n. It stays 15 long whatever the
    // count says, which lets the tests pass counts of 20 or -5.
    IGrFileInfo(name, std::span<int>(info.data() + 1, 15), count, selection);
    return info;
}

int kindOf(const std::string& bytes) {
    writeFile("sample", bytes);
    return infoOf("sample", 1)[1];
}

TEST(FileInfo, SignaturesInTheirOrder) {
    // 54 bytes are the 14-byte file header and a 40-byte info header. The three variants differ
    // only in the header size at offset 14, and 16 is the one not taken as a bitmap.
    Bytes bmp(54);
    bmp[0] = 'B', bmp[1] = 'M';
    putLe32(bmp, 14, 40);
    Bytes bmpV5 = bmp, bmp16 = bmp;
    putLe32(bmpV5, 14, 124);
    putLe32(bmp16, 14, 16);
    Bytes emf(88);
    putLe32(emf, 0, 1);
    std::copy_n(" EMF", 4, emf.begin() + 40);
    const std::string doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">\n";
    struct Case {
        const char* what;
        // A plain literal stops at its first zero byte when it becomes a std::string; the s suffix
        // keeps the bytes after it.
        std::string bytes;
        int kind;
    };
    // Some rows check precedence: "IN;SP1" is 6 characters long, so the JFIF after it sits where a
    // JPEG file has it, yet the text kind must win. Leading blanks are accepted before text kinds
    // but not before BM. The literals are split before an E, as in the PCL reset, because E is a
    // hexadecimal digit and would be taken into the escape.
    const Case cases[] = {
        {"HP-GL", "IN;SP1;\r\n", 4},
        {"HP-GL after blanks", "   IN;\r\n", 4},
        {"text IN before a JPEG signature", "IN;SP1JFIF\0xx"s, 4},
        {"HP-GL/2", "\x1b%0BIN;\r\n", 5},
        {"PostScript after blanks", "  %!PS-Adobe-3.0\n", 10},
        {"DXF", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n", 14},
        {"DXF after comments", "999\nmade here\n999\nand here\n  0\nSECTION\n", 14},
        {"comments then no section", "999\nnote\n  0\nEOF\n", 0},
        {"SVG", doctype, 16},
        {"XML without the SVG doctype", "<?xml version=\"1.0\"?>\n<svg width=\"1\">\n", 0},
        {"PCX", "\x0a\x05\x01\x08"s + std::string(124, '\0'), 2},
        {"BMP", std::string(bmp.begin(), bmp.end()), 1},
        {"BMP of a 124-byte header", std::string(bmpV5.begin(), bmpV5.end()), 1},
        {"BMP of a 16-byte header", std::string(bmp16.begin(), bmp16.end()), 0},
        {"BMP after a blank", " " + std::string(bmp.begin(), bmp.end()), 0},
        {"Windows metafile", "\x01\x00\x09\x00\x00\x03\x00\x00"s, 3},
        {"placeable metafile", "\xd7\xcd\xc6\x9a\x00\x00"s, 3},
        {"enhanced metafile", std::string(emf.begin(), emf.end()), 3},
        {"CGM", "\x00\x22\x01m\x00\x40"s, 6},
        {"PCL reset", "\x1b" "E\x1b*t300R", 11},
        {"PCL position", "\x1b&a0L", 11},
        {"ESC/P", "\x1b@\x1b(U\x01\x00\x0a", 12},
        {"ESC/P remote", "\x1bU\x01\x00"s, 13},
        {"PNG", "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s, 15},
        {"icon", "\x00\x00\x01\x00\x01\x00"s, 17},
        {"cursor", "\x00\x00\x02\x00\x01\x00"s, 18},
        {"JFIF", "\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01"s, 19},
        {"Exif", "\xff\xd8\xff\xe1\x00\x10" "Exif\x00\x00"s, 19},
        {"Exif without its zero", "\xff\xd8\xff\xe1\x00\x10" "Exif!\x00"s, 0},
        {"W3D", "W3D\x05 model", 20},
        {"4 zero bytes", "\0\0\0\0"s, 0},
        {"3 bytes", "IN;", -1},
    };
    // Four bytes are enough to be read as unknown, 0, whereas 3 bytes give -1 like a file that is
    // not there, even though they spell the HP-GL start.
    for (const Case& c : cases) EXPECT_EQ(kindOf(c.bytes), c.kind) << c.what;
    EXPECT_EQ(infoOf("missing.bmp")[1], -1);
    EXPECT_EQ(infoOf("missing.bmp")[2], -9);  // nothing but the kind is written
}

TEST(FileInfo, CountsAndUnknownFiles) {
    writeFile("unknown", "just some text\n"s);
    // A count above 15 acts as 15: positions 2 to 15 are set to -1 and the call stays inside its
    // span.
    std::vector<int> info = infoOf("unknown", 20);
    EXPECT_EQ(info[1], 0);
    for (int i = 2; i <= 15; ++i) EXPECT_EQ(info[i], -1) << i;
    info = infoOf("unknown", 3);
    EXPECT_EQ(info[3], -1);
    EXPECT_EQ(info[4], -9);  // positions past the count are not written
    // A negative count still writes the kind and nothing after it.
    info = infoOf("unknown", -5);
    EXPECT_EQ(info[1], 0);
    EXPECT_EQ(info[2], -9);
}

class WrittenFiles : public Images {};

TEST_F(WrittenFiles, TheProgramsImageFiles) {
    selectPicture();
    // The colour count is 2^24 for all three files, also for the bitmap of 32 bits, whose fourth
    // byte adds no colours.
    struct Case {
        const char* name;
        int kind, colours, bits;
    };
    for (const Case& c : {Case{"picture.bmp", 1, 16777216, 32}, Case{"picture.png", 15, 16777216, 24},
                          Case{"picture.jpg", 19, 16777216, 24}}) {
        IGrSaveImage(c.name);
        // A failed save must end the test here, or the checks below would run on a file that was
        // not written.
        ASSERT_EQ(WInfoError(1), 0);
        const std::vector<int> info = infoOf(c.name);
        EXPECT_EQ(info[1], c.kind) << c.name;
        EXPECT_EQ(info[2], kWidth) << c.name;
        EXPECT_EQ(info[3], kHeight) << c.name;
        EXPECT_EQ(info[4], c.colours) << c.name;
        EXPECT_EQ(info[6], c.bits) << c.name;
    }
    std::vector<int> bmp = infoOf("picture.bmp");
    EXPECT_EQ(bmp[13], 40);
    EXPECT_EQ(bmp[14], 54);
    EXPECT_EQ(bmp[15], 1);  // bottom row first
    EXPECT_EQ(bmp[5], 0);
    std::vector<int> png = infoOf("picture.png");
    EXPECT_EQ(png[5], 0);  // not interlaced
    EXPECT_EQ(png[7], 0);  // no alpha
    std::vector<int> jpg = infoOf("picture.jpg");
    EXPECT_EQ(jpg[5], 1);  // JFIF

    IGrSaveImage("picture.pcx");
    std::vector<int> pcx = infoOf("picture.pcx");
    EXPECT_EQ(pcx[1], 2);
    EXPECT_EQ(pcx[2], kWidth);
    EXPECT_EQ(pcx[3], kHeight);
    EXPECT_EQ(pcx[5], 5);
    // The depth is left open; only its agreement with the colour count is checked, 4 bits for
    // instance needing 16 colours.
    EXPECT_EQ(pcx[4], 1 << pcx[6]);
}

TEST(FileInfo, BitmapValues) {
    // 16 pixel bytes are far fewer than the 7 x 5 x 4 = 140 such a picture takes: the values come
    // from the headers, not from the rows. The negative height means top row first and is reported
    // as 5.
    const Bytes topDown = bmpFile(bitmapInfoHeader(7, -5, 32, 3, 3937, 11811), 16);
    writeFile("top.bmp", topDown);
    std::vector<int> v = infoOf("top.bmp");
    EXPECT_EQ(v[2], 7);
    EXPECT_EQ(v[3], 5);
    EXPECT_EQ(v[15], -1);  // top row first
    EXPECT_EQ(v[6], 32);
    EXPECT_EQ(v[4], 16777216);
    EXPECT_EQ(v[7], 3);
    EXPECT_EQ(v[5], 0);  // bit fields are no compression
    // The conversion rounds: 3937 x 0.0254 is 99.9998 and 11811 x 0.0254 is 299.9994, which
    // truncation would turn into 99 and 299.
    EXPECT_EQ(v[10], 100);  // 3937 per metre
    EXPECT_EQ(v[11], 300);  // 11811 per metre

    // Run-length encoded: the rows are bottom first whatever the sign says.
    Bytes rle = topDown;
    // Offsets 16 and 14 inside the info header are the compression and the bit count. The height
    // stays -5, so position 15 below shows that its sign is ignored for this compression.
    putLe32(rle, 14 + 16, 1);
    putLe16(rle, 14 + 14, 8);
    writeFile("rle.bmp", rle);
    v = infoOf("rle.bmp");
    EXPECT_EQ(v[5], 1);
    EXPECT_EQ(v[15], 1);
    EXPECT_EQ(v[4], 256);

    // The 12-byte core header: 16-bit sizes, no compression, no resolution.
    Bytes core(26 + 6);
    core[0] = 'B', core[1] = 'M';
    putLe32(core, 10, 32);
    putLe32(core, 14, 12);
    putLe16(core, 18, 300);
    putLe16(core, 20, 200);
    putLe16(core, 24, 4);
    writeFile("core.bmp", core);
    v = infoOf("core.bmp");
    EXPECT_EQ(v[2], 300);
    EXPECT_EQ(v[3], 200);
    EXPECT_EQ(v[4], 16);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[10], -1);

    // Cut short after the header size: the offsets it has, nothing past them.
    writeFile("short.bmp", Bytes(topDown.begin(), topDown.begin() + 20));
    // 20 bytes hold the pixel offset at 10 and the header size at 14, but only 2 of the 4 bytes of
    // the width at 18.
    v = infoOf("short.bmp");
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[13], 40);
    EXPECT_EQ(v[14], 54);
    EXPECT_EQ(v[2], -1);
    EXPECT_EQ(v[3], -1);
}

TEST(FileInfo, PcxAndMetafileValues) {
    Bytes pcx(128);
    // 1 bit in each of 4 planes makes the 4 bits and 16 colours expected below.
    pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 1, pcx[65] = 4;
    putLe16(pcx, 4, 0);
    putLe16(pcx, 6, 10);
    // The corners are inclusive: 99 - 0 + 1 = 100 wide and 59 - 10 + 1 = 50 high.
    putLe16(pcx, 8, 99);
    putLe16(pcx, 10, 59);
    putLe16(pcx, 12, 300);
    putLe16(pcx, 14, 150);
    writeFile("sized.pcx", pcx);
    std::vector<int> v = infoOf("sized.pcx");
    EXPECT_EQ(v[2], 100);
    EXPECT_EQ(v[3], 50);
    EXPECT_EQ(v[6], 4);
    EXPECT_EQ(v[4], 16);
    EXPECT_EQ(v[5], 5);
    EXPECT_EQ(v[10], 300);
    EXPECT_EQ(v[11], 150);

    Bytes placeable(40);
    putLe32(placeable, 0, 0x9AC6CDD7);
    // The left edge is negative to check that the fields are read as signed: 1429 - (-10) + 1 =
    // 1440 units, 1 inch at the 1440 units per inch stored at 14, hence 72 points.
    putLe16(placeable, 6, -10);
    putLe16(placeable, 8, 0);
    putLe16(placeable, 10, 1429);  // 1440 units: 1 inch
    putLe16(placeable, 12, 2879);  // 2880 units: 2 inches
    putLe16(placeable, 14, 1440);
    writeFile("placeable.wmf", placeable);
    v = infoOf("placeable.wmf");
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[2], 72);
    EXPECT_EQ(v[3], 144);
    // With 0 units per inch there is nothing to divide by, so the size is unknown although the box
    // is there.
    putLe16(placeable, 14, 0);
    writeFile("noinch.wmf", placeable);
    EXPECT_EQ(infoOf("noinch.wmf")[2], -1);

    Bytes emf(88);
    putLe32(emf, 0, 1);
    // This edge is inclusive too: 25399 + 1 = 25400 hundredths of a millimetre are 10 inches or
    // 720 points, and 12700 are 5 inches or 360.
    putLe32(emf, 32, 25399);  // 0.01 mm: 10 inches
    putLe32(emf, 36, 12699);
    std::copy_n(" EMF", 4, emf.begin() + 40);
    writeFile("frame.emf", emf);
    v = infoOf("frame.emf");
    EXPECT_EQ(v[4], 2);
    EXPECT_EQ(v[2], 720);
    EXPECT_EQ(v[3], 360);
}

TEST(FileInfo, PngValues) {
    Bytes phys(9);
    putBe32(phys, 0, 3937);
    putBe32(phys, 4, 11811);
    phys[8] = 1;
    // The tEXt chunk comes first, so the scan has to step over it by its length to reach pHYs.
    // Colour type 6 counts 24 bits, its alpha being reported apart in position 7.
    writeFile("alpha.png", png(640, 480, 8, 6, 1, {{"tEXt", Bytes(20, 'x')}, {"pHYs", phys}}));
    std::vector<int> v = infoOf("alpha.png");
    EXPECT_EQ(v[1], 15);
    EXPECT_EQ(v[2], 640);
    EXPECT_EQ(v[3], 480);
    EXPECT_EQ(v[4], 16777216);
    EXPECT_EQ(v[6], 24);
    EXPECT_EQ(v[5], 1);  // interlaced
    EXPECT_EQ(v[7], 1);  // alpha
    EXPECT_EQ(v[10], 100);
    EXPECT_EQ(v[11], 300);
    EXPECT_EQ(infoOf("alpha.png", 9)[10], -9);  // the chunks are only read for 10 values

    phys[8] = 0;  // aspect ratio only
    writeFile("palette.png", png(16, 8, 4, 3, 0, {{"pHYs", phys}}));
    v = infoOf("palette.png");
    EXPECT_EQ(v[6], 4);
    EXPECT_EQ(v[4], 16);
    EXPECT_EQ(v[7], 0);
    // A pHYs chunk without a unit gives 0 here, not the -1 of an unknown value.
    EXPECT_EQ(v[10], 0);

    writeFile("grey.png", png(16, 8, 8, 0, 0));
    v = infoOf("grey.png");
    EXPECT_EQ(v[4], -1);
    EXPECT_EQ(v[6], -1);

    // A chunk length past the end of the file ends the scan.
    Bytes past = png(16, 8, 8, 2, 0, {{"tEXt", Bytes(4)}});
    // Offset 33 is the length of the first chunk after IHDR: 8 signature bytes and 8 + 13 + 4 for
    // IHDR. The value is so near the top of a 32-bit int that adding it to the position would
    // overflow one.
    putBe32(past, 33, 0x7FFFFFF0);
    writeFile("past.png", past);
    v = infoOf("past.png");
    EXPECT_EQ(v[2], 16);
    EXPECT_EQ(v[10], 0);
    EXPECT_EQ(v[11], 0);
}

TEST(FileInfo, JpegDensityByUnit) {
    const std::vector<int> pixels(8 * 4, 0x336699);
    int status = 0, secondary = 0;
    YYJpegEncode(pixels, 8, 4, 90, 150, 0, status, secondary, "dpi.jpg");
    ASSERT_EQ(status, 0);
    std::vector<int> v = infoOf("dpi.jpg");
    EXPECT_EQ(v[2], 8);
    EXPECT_EQ(v[3], 4);
    EXPECT_EQ(v[10], 150);
    EXPECT_EQ(v[11], 150);
    EXPECT_EQ(v[6], 24);
    EXPECT_EQ(v[4], 16777216);
    // The JFIF density fields: unit at 13, densities at 14 and 16 (big-endian).
    Bytes b = readFile("dpi.jpg");
    // The patches below use fixed offsets, which hold only if the JFIF segment comes directly
    // after the start of image.
    ASSERT_EQ(std::string(b.begin() + 6, b.begin() + 10), "JFIF");
    // Unit 2 is dots per centimetre: 100 x 2.54 = 254.
    b[13] = 2, b[14] = 0, b[15] = 100, b[16] = 0, b[17] = 40;
    writeFile("dpcm.jpg", b);
    v = infoOf("dpcm.jpg");
    EXPECT_EQ(v[10], 254);
    EXPECT_EQ(v[11], 101);  // 40 x 2.54 truncated
    b[13] = 0;
    writeFile("aspect.jpg", b);
    EXPECT_EQ(infoOf("aspect.jpg")[10], 0);
    // A library error: size and density as far as read, the bare component count.
    writeFile("broken.jpg", Bytes(b.begin(), b.begin() + 20));
    v = infoOf("broken.jpg");
    EXPECT_EQ(v[1], 19);
    EXPECT_EQ(v[4], -1);
}

TEST(FileInfo, TextKinds) {
    writeFile("box.eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n  %%BoundingBox: 0 0 612 792\r\n%%EndComments\r\n"s);
    std::vector<int> v = infoOf("box.eps");
    EXPECT_EQ(v[1], 10);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[2], 612);
    EXPECT_EQ(v[3], 792);
    // The bounding box is the same as above, but the first line names no EPSF, so the size is not
    // taken from it.
    writeFile("plain.ps", "%!PS-Adobe-3.0\r\n%%Creator: us\r\n%%BoundingBox: 0 0 612 792\r\n"s);
    v = infoOf("plain.ps");
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v[2], -1);

    // The first svg tag, 9 x 9, stands before the doctype and must be passed over. The second is
    // in capitals, so the tag is matched without regard to case, and its width of 400.7 is
    // truncated.
    writeFile("picture.svg", "<?xml version=\"1.0\"?><svg width=\"9\" height=\"9\">\n"
                             "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">\n"
                             "<SVG xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"400.7\" "
                             "height=\"300\" viewBox=\"0 0 400 300\">\n"s);
    v = infoOf("picture.svg");
    EXPECT_EQ(v[1], 16);
    EXPECT_EQ(v[2], 400);
    EXPECT_EQ(v[3], 300);

    // Device 3 of the HP-GL table: 1021 plotter units per inch and 6 colours.
    writeFile("plot.hgl", "IN;SP1;\r\nSC-13 3\r\nPU;SC -3\r\nIP 0 0 10209 7657\r\nSC -3\r\nSC -3\r\n"s);
    v = infoOf("plot.hgl");
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(v[5], -1);
    EXPECT_EQ(v[4], 6);
    EXPECT_EQ(v[2], 720);  // 10210 x 72 / 1021
    EXPECT_EQ(v[3], 540);  // 7658 x 72 / 1021, truncated
    EXPECT_EQ(v[6], 2);    // markers: SC -3 at the start of a line
    EXPECT_EQ(infoOf("plot.hgl", 5)[6], -9);

    // HP-GL/2 has 1016 units per inch: 1015 + 1 units are 1 inch or 72 points, 2031 + 1 are 2
    // inches or 144.
    writeFile("plot.hg2", "\x1b%0BIN;\r\nCO \"13 2\"\r\nIP 0 0 1015 2031\r\nCO \"3\"\r\n"s);
    v = infoOf("plot.hg2");
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[2], 72);
    EXPECT_EQ(v[3], 144);
    EXPECT_EQ(v[4], 256);
    EXPECT_EQ(v[6], 1);
    writeFile("sc.hg2", "\x1b%0BIN;\r\nSC -13 13\r\nIP 0 0 1015 1015\r\n"s);
    EXPECT_EQ(infoOf("sc.hg2")[4], 2);
    EXPECT_EQ(infoOf("sc.hg2")[6], 1);  // no marker counts as one

    // The scans convert words such as "SP1;" silently and leave the report mode as it was.
    const int mode = WInfoError(4);
    WErrorReportMode(1);
    testing::internal::CaptureStdout();
    infoOf("plot.hgl");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(WInfoError(4), 1);
    WErrorReportMode(mode);
}

TEST(FileInfo, DxfSizeFromEitherHeaderOrder) {
    // 8.5 x 72 = 612 and 11 x 72 = 792 points. These lines end in a bare line feed, so measure.dxf
    // below mixes both line endings, and its $MEASUREMENT of 1 leaves the size the same.
    const std::string extents = "  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n  9\n$EXTMAX\n 10\n8.5\n 20\n11.0\n";
    writeFile("extmin.dxf", "  0\nSECTION\n  2\nHEADER\n" + extents + "  0\nENDSEC\n  0\nEOF\n");
    writeFile("measure.dxf", "999\r\nmade here\r\n  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$MEASUREMENT\r\n 70\r\n1\r\n" +
                                 extents + "  0\r\nENDSEC\r\n");
    writeFile("none.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  9\n$EXTMAX\n 10\n1\n");
    for (const char* name : {"extmin.dxf", "measure.dxf"}) {
        const std::vector<int> v = infoOf(name);
        EXPECT_EQ(v[1], 14) << name;
        EXPECT_EQ(v[2], 612) << name;
        EXPECT_EQ(v[3], 792) << name;
    }
    EXPECT_EQ(infoOf("none.dxf")[2], -1);  // only the first section is read
}

TEST(FileInfo, IconsAndCursors) {
    writeFile("three.ico", iconFile(1, {{16, 16}, {32, 32}, {48, 48}}));
    struct Case {
        IconSelection selection;
        int size;
    };
    // A second value of 0 makes the first an image number counted from 1: 2 picks the 32 x 32
    // image, while 9 and 0 name none and fall back on the first. Otherwise the pair is a size and
    // the nearest image is taken, 48 for 100 x 100.
    for (const Case& c : {Case{{32, 32}, 32}, Case{{2, 0}, 32}, Case{{9, 0}, 16}, Case{{0, 0}, 16},
                          Case{{100, 100}, 48}}) {
        const std::vector<int> v = infoOf("three.ico", 15, c.selection);
        EXPECT_EQ(v[2], c.size) << c.selection.a << " " << c.selection.b;
        EXPECT_EQ(v[3], c.size) << c.selection.a << " " << c.selection.b;
    }
    std::vector<int> v = infoOf("three.ico");
    EXPECT_EQ(v[1], 17);
    EXPECT_EQ(v[7], 3);
    EXPECT_EQ(v[6], 4);
    EXPECT_EQ(v[4], 16);
    EXPECT_EQ(v[13], 40);
    EXPECT_EQ(v[12], 0);
    EXPECT_EQ(v[14], 6 + 3 * 16);
    EXPECT_EQ(v[8], -1);

    // Both sides must be strictly nearer.
    writeFile("pair.ico", iconFile(1, {{32, 32}, {40, 30}}));
    EXPECT_EQ(infoOf("pair.ico", 15, IconSelection{40, 40})[2], 32);
    // A directory byte cannot hold 256, so a stored 0 stands for it.
    writeFile("big.ico", iconFile(1, {{0, 0}}));
    EXPECT_EQ(infoOf("big.ico")[2], 256);

    writeFile("two.cur", iconFile(2, {{32, 32}, {16, 16}}));
    v = infoOf("two.cur", 15, IconSelection{2, 0});
    EXPECT_EQ(v[1], 18);
    EXPECT_EQ(v[8], 3);  // entry values 2 and 3, counted from 1
    EXPECT_EQ(v[9], 4);

    // An image stored as PNG has no info header, hence the 0 in position 13, and it is marked by 1
    // and 5 in positions 5 and 12.
    writeFile("png.ico", iconFile(1, {{64, 64}}, {png(64, 64, 8, 2, 0)}));
    v = infoOf("png.ico");
    EXPECT_EQ(v[2], 64);
    EXPECT_EQ(v[5], 1);
    EXPECT_EQ(v[12], 5);
    EXPECT_EQ(v[13], 0);
    EXPECT_EQ(v[6], 32);
    EXPECT_EQ(v[10], 0);
}

TEST(FileInfo, HostileFiles) {
    // 65535 images announced in 100 bytes: only the entries present are looked at.
    // Entry 1 is 16 x 16 with its image at offset 0, entries 2 to 5 are zeros (256 x 256).
    Bytes many(100);
    putLe16(many, 2, 1);
    putLe16(many, 4, 65535);
    many[6] = many[7] = 16;
    writeFile("many.ico", many);
    struct Case {
        IconSelection selection;
        int width;
    };
    // Number 60000 is within the announced count, so it does not fall back on the first image as a
    // number past the count does; its entry is not in the file and the size stays unknown.
    for (const Case& c : {Case{{1, 0}, 16}, Case{{5, 0}, 256}, Case{{300, 300}, 256}, Case{{60000, 0}, -1}}) {
        const std::vector<int> v = infoOf("many.ico", 15, c.selection);
        EXPECT_EQ(v[7], 65535);
        EXPECT_EQ(v[2], c.width) << c.selection.a;  // an entry past the file's end gives no size
    }

    // An image offset past the end: the directory values, no image header.
    Bytes away = iconFile(1, {{16, 16}});
    putLe32(away, 6 + 12, 0x7FFFFFF0);
    writeFile("away.ico", away);
    const std::vector<int> v = infoOf("away.ico");
    EXPECT_EQ(v[2], 16);
    EXPECT_EQ(v[14], 0x7FFFFFF0);
    EXPECT_EQ(v[13], -1);

    // A CGM whose element runs past the end still gives the defaults.
    writeFile("past.cgm", "\x00\x22\x01m\x00\x40\x10\x3f\x7f\xff"s);
    const std::vector<int> c = infoOf("past.cgm");
    EXPECT_EQ(c[1], 6);
    EXPECT_EQ(c[2], 1000);
    EXPECT_EQ(c[4], 1);
}

TEST(FileInfo, CgmValuesInMillimetres) {
    Cgm c;
    // Element 2, 1 sets metric scaling at 0.25 mm a unit and element 2, 6 the extent from (10, 0)
    // to (-190, 100). That is 200 x 100 units, so positions 6 and 7 are 200 x 0.25 = 50 and 100 x
    // 0.25 = 25.
    c.element(0, 1, {1, 'm'}).element(2, 1, be16({1}) + realsBe({0.25f})).element(2, 6, be16({10, 0, -190, 100}));
    c.element(0, 5, {}).element(0, 2, {});
    writeFile("metric.cgm", c.bytes());
    const std::vector<int> v = infoOf("metric.cgm");
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(v[2], 200);  // the magnitude of -200
    EXPECT_EQ(v[3], 100);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[5], 1);
    EXPECT_EQ(v[6], 50);
    EXPECT_EQ(v[7], 25);
}

}  // namespace

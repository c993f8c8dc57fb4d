// Writes the seeds of the graphics file identification's fuzz target into the folder it is
// given: BMP, PCX, PNG and JPEG files of the program's own writers, one small file of every
// other kind, and the reading tests' small images of every layout.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/toolkit_output/graphicsfixtures.h"
#include "tests/toolkit_output/imagefixtures.h"
#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/imagefiles/yyimagewrite.h"
#include "toolkit/output/metafiles/metafilewriter.h"

using namespace fixtures;

// Returns 2 without a folder, 1 when one of the program's own picture encoders reported an error,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: graphicsfileinfo_seeds folder\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    auto write = [&](const char* name, const Bytes& bytes) { writeFile(folder + name, bytes); };
    auto text = [&](const char* name, const std::string& s) { writeFile(folder + name, s); };

    const std::vector<int> pixels(16 * 8, 0x336699);
    int status = 0, secondary = 0;
    YYJpegEncode(pixels, 16, 8, 75, 96, 0, status, secondary, (folder + "picture.jpg").c_str());

    // The writers, from a 32-bit bitmap of 6 x 3 and a 4-bit one.
    Dib dib;
    // The size is set before stride() is asked, which works from the header: 6 pixels of 4 bytes
    // give rows of 24 bytes, 72 in all.
    dib.header.width = 6;
    dib.header.height = 3;
    dib.header.imageSize = static_cast<std::uint32_t>(dib.stride() * 3);
    dib.bits.assign(dib.header.imageSize, 0x5A);
    for (const auto& [kind, file] : {std::pair{ImageBmp, "written.bmp"}, std::pair{ImagePcx, "written.pcx"},
                                     std::pair{ImagePng, "written.png"}, std::pair{ImageJpeg, "written.jpg"}}) {
        int error = 0, secondary = 0;
        YYImageWriteDib(kind, dib, 5, 75, 96, 256, error, secondary, (folder + file).c_str());
        status |= error;
    }
    Dib indices = dib;
    // At 4 bits a row of 6 pixels takes 3 bytes, padded to 4, so the image size has to be worked
    // out again once the depth has changed: 12 bytes. Each byte 0x12 holds a pixel of colour 1 and
    // one of colour 2.
    indices.header.bitCount = 4;
    indices.header.imageSize = static_cast<std::uint32_t>(indices.stride() * 3);
    indices.bits.assign(indices.header.imageSize, 0x12);
    indices.colourTable.assign(64, 0x33);
    for (const auto& [kind, file] : {std::pair{ImagePng, "indices.png"}, std::pair{ImagePcx, "indices.pcx"}}) {
        int error = 0, secondary = 0;
        YYImageWriteDib(kind, indices, 6, 75, 96, 16, error, secondary, (folder + file).c_str());
        status |= error;
    }
    // Two pixels of colour 1, then the escape 0, 2 moves one column and one row on, to column 3 of
    // the second row, which gets one pixel of colour 2; 0, 1 ends the bitmap.
    write("rle8.bmp", bmpImage(4, 2, 8, 1, {kBlack, kRed, kGreen}, {2, 1, 0, 2, 1, 1, 1, 2, 0, 1}, 3));
    // An absolute run: 0, 3 announces three pixels, read from the half bytes as 1, 2, 1, and the
    // last half byte only pads.
    write("rle4.bmp", bmpImage(3, 1, 4, 2, {kBlack, kRed, kGreen}, {0, 3, 0x12, 0x10, 0, 1}, 3));
    write("565.bmp", bmpImage(2, 1, 16, 3, {}, {0x00, 0xFC, 0x1F, 0x00}));
    write("alpha.ico", iconImage(2, 1, 32, {0x10, 0x20, 0x30, 0, 0x10, 0x20, 0x30, 255}, Bytes(4)));
    // Colour rows of 6 bytes are padded to 8 and mask rows to 4. Rows run from the bottom up, so
    // 0x80 makes the left pixel of the upper row transparent.
    write("mask.ico", iconImage(2, 2, 24, Bytes(16, 0x80), {0, 0, 0, 0, 0x80, 0, 0, 0}));
    // 0xFF has its top two bits set, so it must be stored as a run, here of one byte. With the
    // seven zeros that makes 8 bytes, 2 for each of the 4 planes, and all eight pixels take colour
    // 1.
    write("planes.pcx", pcxImage(8, 1, 1, 4, 2, {0xC1, 0xFF, 0, 0, 0, 0, 0, 0, 0}, {}, {0, 0x1E140A}));
    write("grey.pcx", pcxImage(2, 1, 8, 1, 2, {0xC0, 99, 0xC1, 200, 7}, pcxPalette({kRed, kGreen})));
    write("rgba16.png", pngImage(1, 1, 16, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2));
    // 0x1B is 00 01 10 11 in bits, so the four pixels take palette entries 0 to 3 in turn; the 0
    // before it is the row's filter type.
    write("two.png", pngImage(4, 1, 2, 3, {0, 0x1B}, 1, {{"PLTE", plteOf({kBlack, kRed, kGreen, kBlue})}}));

    write("picture.bmp", bmpFile(bitmapInfoHeader(1, -1, 32, 0, 2952, 2952), 4));
    Bytes pcx(128);
    pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[65] = 3;
    // The header holds the last column and row counted from 0, so 15 and 7 stand for a picture of
    // 16 x 8.
    putLe16(pcx, 8, 15);
    putLe16(pcx, 10, 7);
    write("picture.pcx", pcx);
    Bytes phys(9);
    putBe32(phys, 0, 2952);
    putBe32(phys, 4, 2952);
    phys[8] = 1;
    write("picture.png", png(16, 8, 8, 6, 1, {{"pHYs", phys}}));
    // The fuzz target picks an icon by number 2 and by the size 32 x 32; the second entry, stored
    // as a PNG, answers both.
    write("icons.ico", iconFile(1, {{16, 16}, {32, 32}}, {Bytes(), png(32, 32, 8, 6, 0)}));
    write("pointer.cur", iconFile(2, {{32, 32}}));
    Cgm cgm;
    // Element 3, 1 sets the coordinates to 32 bits, which is why the extents further on are
    // written with be32.
    cgm.element(0, 1, {1, 'm'}).element(1, 12, {}).element(3, 1, be16({32}));
    cgm.element(2, 1, be16({1}) + realsBe({0.1f})).element(1, 17, be32({0, 0, 3000, 2000}));
    cgm.element(0, 3, {1, 'p'}).element(2, 6, be32({0, 0, 300, 200})).element(0, 4, {});
    cgm.element(7, 2, Bytes(40, 1)).element(0, 5, {}).element(0, 2, {});
    write("picture.cgm", cgm.bytes());
    Bytes wmf(40);
    putLe32(wmf, 0, 0x9AC6CDD7);
    // A box of 1440 x 720 at 1440 units to the inch, so 1 x 0.5 inch.
    putLe16(wmf, 10, 1440);
    putLe16(wmf, 12, 720);
    putLe16(wmf, 14, 1440);
    write("picture.wmf", wmf);
    text("picture.hgl", "IN;SP1;\r\nSC -13 3\r\nIP 0 0 10209 7657\r\nSC -3\r\nPU 10 10;PD 20 20;\r\n");
    text("picture.hg2", "\x1b%0BIN;\r\nCO \"13 2\"\r\nIP 0 0 1015 2031\r\nCO \"3\"\r\n");
    text("picture.eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 612 792\r\n%%EndComments\r\n");
    text("picture.svg", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\">\n"
                        "<svg version=\"1.1\" width=\"400\" height=\"300\">\n</svg>\n");
    text("picture.dxf", "999\r\nseed\r\n  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$MEASUREMENT\r\n 70\r\n1\r\n"
                        "  9\r\n$EXTMAX\r\n 10\r\n8.5\r\n 20\r\n11.0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // The literal is split after the escape because E is a hex digit and would otherwise be read
    // as part of it.
    text("picture.pcl", "\x1b" "E\x1b*t300R\x1b*r1A\x1b*b2W\xff\x00");
    // The length is given because the text holds a zero byte, at which a conversion from a plain
    // literal would stop.
    text("picture.prn", std::string("\x1b@\x1b(U\x01\x00\x0a\x1br\x04", 11));
    // Metafiles of the program's own writer: every record kind the player reads.
    for (const MetafileForm form : {MetafileForm::Enhanced, MetafileForm::Windows}) {
        MetafileSetup setup;
        setup.form = form;
        setup.width = 400, setup.height = 300, setup.frameWidth = 4000, setup.frameHeight = 3000;
        setup.deviceWidth = setup.deviceHeight = 1000, setup.deviceDpi = 254;
        setup.description = u"seed";
        MetafileWriter w(setup);
        plat::Pen dashed;
        dashed.style = plat::Pen::Style::Dashed, dashed.dashes = {8, 4, 1, 4}, dashed.width = 3;
        w.setPen(dashed);
        w.moveTo({1, 2}), w.lineTo({30, 40}), w.polyline({{1, 1}, {50, 9}, {7, 70}});
        w.setBrush(plat::nullBrush());
        w.ellipse({5, 5, 40, 30}), w.rectangle({60, 5, 40, 30});
        w.chord({5, 50, 40, 40}, {45, 70}, {25, 50});
        w.setYScale(0.5, 100);
        w.angleArc({100, 100}, 30, 10, 200), w.sector({200, 100}, 30, -20, 90);
        // Back to the plain scale, so that only the arc and the sector are drawn with the halved
        // one.
        w.setYScale(1, 0);
        w.setClip({10, 10, 300, 200});
        w.polygon({{100, 200}, {150, 250}, {120, 280}});
        w.setPixel({3, 3}, 255);
        w.setTextColour(0xFF);
        // Measuring an EMF's text needs the window system's fonts, which this program has not.
        if (form == MetafileForm::Windows) w.text({20, 200}, "Pile", plat::TextAlign::Center);
        w.clearClip();
        const std::vector<std::uint8_t> bytes = w.finish();
        write(form == MetafileForm::Enhanced ? "writer.emf" : "writer.wmf", Bytes(bytes.begin(), bytes.end()));
    }
    return status == 0 ? 0 : 1;
}

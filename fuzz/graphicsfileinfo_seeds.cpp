// Writes the seeds of the graphics file identification's fuzz target into the folder it is
// given: a JPEG file of the program's own JPEG writer and one small file of every other kind.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/toolkit_output/graphicsfixtures.h"
#include "toolkit/output/jpegcodec.h"

using namespace fixtures;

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

    write("picture.bmp", bmpFile(bitmapInfoHeader(1, -1, 32, 0, 2952, 2952), 4));
    Bytes pcx(128);
    pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[65] = 3;
    putLe16(pcx, 8, 15);
    putLe16(pcx, 10, 7);
    write("picture.pcx", pcx);
    Bytes phys(9);
    putBe32(phys, 0, 2952);
    putBe32(phys, 4, 2952);
    phys[8] = 1;
    write("picture.png", png(16, 8, 8, 6, 1, {{"pHYs", phys}}));
    write("icons.ico", iconFile(1, {{16, 16}, {32, 32}}, {Bytes(), png(32, 32, 8, 6, 0)}));
    write("pointer.cur", iconFile(2, {{32, 32}}));
    Cgm cgm;
    cgm.element(0, 1, {1, 'm'}).element(1, 12, {}).element(3, 1, be16({32}));
    cgm.element(2, 1, be16({1}) + realsBe({0.1f})).element(1, 17, be32({0, 0, 3000, 2000}));
    cgm.element(0, 3, {1, 'p'}).element(2, 6, be32({0, 0, 300, 200})).element(0, 4, {});
    cgm.element(7, 2, Bytes(40, 1)).element(0, 5, {}).element(0, 2, {});
    write("picture.cgm", cgm.bytes());
    Bytes wmf(40);
    putLe32(wmf, 0, 0x9AC6CDD7);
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
    text("picture.pcl", "\x1b" "E\x1b*t300R\x1b*r1A\x1b*b2W\xff\x00");
    text("picture.prn", std::string("\x1b@\x1b(U\x01\x00\x0a\x1br\x04", 11));
    return status == 0 ? 0 : 1;
}

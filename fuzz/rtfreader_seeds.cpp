// Writes the seeds of the rich-text reader's fuzz target into the folder it is given: a file of
// our own writer with every format it knows, and one as another writer would make it.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/editor/rtfwriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rtfreader_seeds folder\n");
        return 2;
    }
    std::vector<plat::Paragraph> p(3);
    p[0].runs = {plat::TextRun{"Bold {x} \\ tab\there", "Times New Roman", 14, true}};
    p[0].alignment = plat::Alignment::Centre;
    plat::TextRun coloured{"caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2 \xF0\x9F\x98\x80", "Courier New", 9, false, true, true, true};
    coloured.colour = 16512;
    coloured.background = 0xFFFF00;
    p[1].runs = {coloured};
    p[1].bullet = true;
    p[2].alignment = plat::Alignment::Justify;
    const std::string folder = argv[1];
    std::ofstream(folder + "/own.rtf", std::ios::binary) << writeRtf(p, {});
    std::ofstream(folder + "/other.rtf", std::ios::binary)
        << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}{\\colortbl ;\\red255\\green0\\blue0;}"
           "{\\stylesheet{\\s0 Normal;}}{\\info{\\author A}}{\\*\\generator W;}{\\header h}"
           "\\uc1\\pard\\qc\\f0\\fs22 caf\\'e9 {\\b bold {\\i both}}\\par{\\pict\\bin4 {}\\}}"
           "\\u8364?\\uc0\\u8364 x\\line\\cf1\\ul u\\ul0 v\\plain w\\~\\bullet\\lquote\\emdash\\tab z}";
    return 0;
}

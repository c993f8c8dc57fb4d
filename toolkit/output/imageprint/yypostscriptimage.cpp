/*
 * Writes the captured image as a complete PostScript or EPS program to driver file 1, which
 * dumpToFile has opened and closes afterwards. The header and page set-up come first, then the
 * colorimage operator, and directly after it the hexadecimal pixel data that the operator reads
 * from the same file. Pixels come from ImageDumpPixels through YYImagePixelRgb, so the capture
 * must be published before the call. EPS output leaves out the set-up section and the page and job
 * endings.
 */
#include "toolkit/output/imageprint/yypostscriptimage.h"

#include <cstdio>
#include <string>

#include "toolkit/base/stringutils.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yypostscriptmedia.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"

namespace {

void line(std::string_view text) { YYDriverWriteLine(1, text, static_cast<int>(text.size())); }

std::string five(int value) { return rightAligned(value, 5); }

}  // namespace

void YYPostScriptImage(std::optional<std::string_view> title) {
    using namespace HardcopyOptionCode;
    const HardcopyOptionSet& o = HardcopyState.ImagePrintOption;
    const bool eps = o(EpsOutput) == 1, landscape = o(Orientation) == 1;
    const int pw = o(PictureWidth), ph = o(PictureHeight);
    const int w = ImageDumpPixels.width, h = ImageDumpPixels.height;
    const int left = o(MarginLeft), bottom = o(MarginBottom), page = HardcopyState.ImagePaperWidth;
    const int tx = eps ? 0 : left;
    // After the 90 degree rotation, y runs towards the left edge of the paper, so landscape needs
    // a negative shift. On paper 595 wide with a bottom margin of 27, ty is 27 - 595 = -568. An
    // EPS picture 432 high is moved by -432, back into its bounding box.
    const int ty = eps ? (landscape ? -ph : 0) : (landscape ? bottom - page : bottom);
    // The box is measured on the unrotated page, so landscape swaps the sides: 576 by 432 becomes
    // 432 by 576.
    const int boxWidth = landscape ? ph : pw, boxHeight = landscape ? pw : ph;

    line(eps ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-3.0");
    if (eps) line("%%BoundingBox: 0 0 " + five(boxWidth) + " " + five(boxHeight));
    if (title) line("%%Title: " + std::string(vl::trimmed(*title)));
    line("%%Creator: Dorvaskelle PostScript driver");
    line(landscape ? "%%Orientation: Landscape" : "%%Orientation: Portrait");
    if (eps) YYPostScriptMedia("-", boxWidth, boxHeight);
    else YYPostScriptPaperMedia(o(PaperSize));
    // The media calls above come first, because this line and the page device line below print
    // what ImagePrintMedia holds.
    line(ImagePrintMedia.media.trimmed());
    line("%%EndComments");
    line("%%BeginProlog");
    line("%%EndProlog");
    if (!eps) {
        line("%%BeginSetup");
        line("/#copies " + std::to_string(o(Copies)) + " def");
        line(ImagePrintMedia.pageDevice.view());
        line("%%EndSetup");
    }
    line("%%BeginPageSetup");
    if (landscape) line("90. rotate");
    line(std::to_string(tx) + " " + std::to_string(ty) + " translate");
    line("%%EndPageSetup");
    line("newpath");
    line("%%Page: 1 1");
    // The string holds one image row of three bytes per pixel.
    line("/picstr " + std::to_string(3 * w) + " string def");
    // The image operator paints a unit square, which this enlarges to the picture size in points.
    line(std::to_string(pw) + " " + std::to_string(ph) + " scale");
    // The negative height in the matrix flips the image, since the rows are sent from the top.
    line(std::to_string(w) + " " + std::to_string(h) + " 8 [" + std::to_string(w) + " 0 0 -" + std::to_string(h) +
         " 0 " + std::to_string(h) + "]");
    line("{currentfile picstr readhexstring pop}");
    // One data source delivers three interleaved components, matching the red, green, blue order
    // of the data.
    line("false 3");
    line("colorimage");

    // Data lines run on across image rows: 40 pixels each, only the last one shorter.
    char buffer[240];
    int used = 0;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            int red = 0, green = 0, blue = 0;
            YYImagePixelRgb(column, row, red, green, blue);
            YYHexRgb(red, green, blue, buffer + used);
            used += 6;
            // Each pixel adds 6 digits and 240 is a multiple of 6, so the buffer fills exactly and
            // no pixel is split between lines.
            if (used == 240) {
                YYDriverWriteLine(1, std::string_view(buffer, 240), 240);
                used = 0;
            }
        }
    }
    // An image of 100 pixels ends here with its last 20 pixels, 120 digits, after two full lines.
    if (used > 0) YYDriverWriteLine(1, std::string_view(buffer, static_cast<std::size_t>(used)), used);

    // An EPS picture is placed inside another document, which ejects the page itself.
    if (!eps) line("showpage");
    line("%%EOF");
    if (!eps) {
        line("initgraphics");
        // Byte 4 is the end-of-transmission character, which marks the end of a job on a direct
        // printer connection.
        const char endOfJob = 4;
        YYDriverWrite(1, &endOfJob, 1);
    }
}

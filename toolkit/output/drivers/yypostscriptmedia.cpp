/*
 * Builds the two paper lines of a PostScript picture in the shared ImagePrintMedia, where each
 * call replaces the lines of the call before. A row of the paper table goes the same way as a
 * paper given by name and size. Numbers are set in fixed six-character columns, and pixel digits
 * are written straight into the caller's buffer.
 */
#include "toolkit/output/drivers/yypostscriptmedia.h"

#include <cstdio>
#include <string>

#include "toolkit/base/stringutils.h"
#include "toolkit/graphics/state/grsettings.h"

ImagePrintMediaLines ImagePrintMedia;

// The width given to snprintf is only a minimum, so a longer result means the number did not fit:
// in width 6, 612 gives three blanks and "612", 1234567 gives "******".
std::string rightAligned(int value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%*d", width, value);
    const std::string s(text);
    return s.size() > static_cast<std::size_t>(width) ? std::string(static_cast<std::size_t>(width), '*') : s;
}

namespace {

std::string six(int value) { return rightAligned(value, 6); }

}  // namespace

// "Letter (small)" becomes "Letter__small" once the blank left by its ")" is cut off.
void YYPostScriptMedia(std::string_view name, int width, int height) {
    std::string media(vl::trimmed(name));
    for (char& c : media) {
        if (c == '(' || c == ' ') c = '_';
        else if (c == ')') c = ' ';
    }
    // The fields follow the line's last non-blank: a ")" turned blank at the name's end adds none.
    std::string line = "%%DocumentMedia: " + media;
    line.resize(std::string(vl::trimmed(line)).size());
    line += " " + six(width) + " " + six(height) + " 0 () ()";
    ImagePrintMedia.media = line.substr(0, 48);
    // With both numbers exactly six wide, this line is 60 characters long and just fills its
    // field.
    ImagePrintMedia.pageDevice = "<< /PageSize [" + six(width) + " " + six(height) + "] /Orientation 0 >> setpagedevice";
}

void YYPostScriptPaperMedia(int row) {
    const PaperSize& p = paperSize(row);
    YYPostScriptMedia(p.name, p.width, p.height);
}

// Writes exactly six characters and no terminating zero. Only the low eight bits of a colour
// count: 10 gives "0a", 255 gives "ff".
void YYHexRgb(int red, int green, int blue, char* text) {
    static constexpr char digits[] = "0123456789abcdef";
    const int c[3] = {red, green, blue};
    for (int k = 0; k < 3; ++k) {
        text[2 * k] = digits[(c[k] >> 4) & 15];
        text[2 * k + 1] = digits[c[k] & 15];
    }
}

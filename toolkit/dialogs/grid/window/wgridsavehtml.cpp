// A grid as an HTML table, line by line, each ended by CR LF, into a text that replaces the file
// whole.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/letters/windows1252.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"

namespace {

// Red, green and blue as six lower-case hexadecimal digits (red is the lowest byte).
std::string hex(int colour) {
    // Six digits and the closing NUL fit, as each masked byte gives exactly two digits. Colour 255
    // gives "ff0000"; bits above the third byte are dropped.
    char s[8];
    std::snprintf(s, sizeof s, "%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return s;
}

// The text as it stands, but for the three characters that would make it markup: written raw,
// a cell such as "<Fixed>" vanishes as a tag and "a &lt b" shows as "a < b".
// The page is UTF-8 throughout: a text of one-byte letters is written in its letters.
void appendEscaped(std::string& out, std::string_view text) {
    // Going byte by byte does not harm longer UTF-8 letters: their bytes are all above 127 and
    // cannot equal one of the three characters.
    for (const char ch : textLetters(text)) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += ch; break;
        }
    }
}

// A cell's, heading's or label's content and its end: "&nbsp;" for an empty one; a text of
// blanks is written as it stands.
void appendContent(std::string& out, std::string_view text, std::string_view end) {
    // Only a text of length 0 gets the placeholder. The closing tag comes from the caller, so one
    // function serves headings, row labels and cells.
    if (text.empty()) out += "&nbsp;";
    else appendEscaped(out, text);
    out += end;
}

// Indexed by the result of columnAlignment, so the order must stay 0, 1, 2. The first letter of
// each word also completes the class names cl, cc and cr of the style sheet.
const char* const kAlignWords[] = {"left", "center", "right"};

// 0 left, 1 centre, 2 right.
int columnAlignment(const GridRecord& g, int field, int column, int r0, int r1) {
    // Text, number and button columns follow the grid's own alignment; check boxes are decided by
    // their captions, and the other types go left.
    switch (g.columns[static_cast<std::size_t>(column)].type) {
        case GridCellText: case GridCellInteger: case GridCellReal: case GridCellDouble: case GridCellPushButton:
            return YYGridCellAlignment(field, column);
        case GridCellCheckBox: {
            std::string caption;
            // One caption that is not blank puts the whole column to the left; only when the
            // captions of all saved rows are blank are the boxes centred.
            for (int r = r0; r <= r1; ++r) {
                YYGridGetString(g, column, r, caption);
                if (!gridTrimRight(caption).empty()) return 0;
            }
            return 1;
        }
        default: return 0;
    }
}

// Appends a cell's content and its closing tag to out, behind an opening tag the caller has
// already written. The parameter text is only a working buffer, passed in so that it can be reused
// from cell to cell.
void cellContent(const GridRecord& g, int field, int c, int r, int options, std::string& out, std::string& text) {
    switch (g.columns[static_cast<std::size_t>(c)].type) {
        case GridCellText: case GridCellInteger: case GridCellReal: case GridCellDouble: case GridCellPushButton:
            YYGridGetString(g, c, r, text);
            appendContent(out, wholeLetters(text, 1024), "</td>");
            return;
        case GridCellCheckBox: {
            // Only the value 1 counts as ticked; any other state is written as not ticked.
            const bool ticked = YYGridGetCheckBox(g, c, r) == 1;
            // The check mark wins when both options are set. With either mark, a box that is not
            // ticked still writes the mark, but hidden: it keeps its width, so captions in one
            // column stay in line.
            if (options & GridHtmlCheckMark)
                out += ticked ? "&#10003;" : "<span style=\"visibility: hidden;\">&#10003;</span>";
            else if (options & GridHtmlYesNo)
                out += ticked ? "Y" : "N";
            else
                out += ticked ? "&bull;" : "<span style=\"visibility: hidden;\">&bull;</span>";
            YYGridGetString(g, c, r, text);
            if (!gridTrimRight(text).empty()) {
                out += ' ';
                appendEscaped(out, text);
            }
            out += "</td>";
            return;
        }
        case GridCellMenu: {
            const int option = YYGridGetMenu(g, c, r);
            // Options count from 1; with none chosen the empty string becomes the placeholder of
            // appendContent.
            appendContent(out, option > 0 ? YYGridOptionText(field, c, option) : std::string(), "</td>");
            return;
        }
        default: out += "&nbsp;</td>"; return;
    }
}

}  // namespace

// Builds the whole page in memory and hands it to gridFileWrite at the end; without a grid block
// it returns before anything is written. A fragment is the table alone, so its formatting stands
// in the tags, while a full page puts it in a style sheet and gives the cells classes.
void WGridSaveHTML(int field, std::string_view fileName, std::optional<int> firstColumn, std::optional<int> lastColumn,
                   std::optional<int> firstRow, std::optional<int> lastRow, std::optional<int> optionsArg,
                   std::optional<std::string_view> title, std::optional<int> borderArg, std::optional<int> background,
                   std::optional<std::string_view> style) {
    const GridFileBlock block = gridFileBlock(field, firstColumn, lastColumn, firstRow, lastRow, "WGridSaveHTML");
    if (!block.grid) return;
    const GridRecord* g = block.grid;
    const int c0 = block.firstColumn, c1 = block.lastColumn, r0 = block.firstRow, r1 = block.lastRow;
    std::string file;
    const int options = optionsArg.value_or(0);
    const bool fragment = options & GridHtmlTableOnly, centre = options & GridHtmlCentre;
    const bool colours = !(options & GridHtmlNoColours);
    // A negative border counts as 0.
    const std::string b = std::to_string(std::max(borderArg.value_or(0), 0));
    const std::string_view titleText = gridTrimRight(title.value_or(""));

    std::string line;
    if (!fragment) {
        YYHtmlWriteLine(file, "<!doctype html public \"-//w3c//dtd html 4.01//en\">");
        YYHtmlWriteLine(file, "<html>");
        YYHtmlWriteLine(file, "<head>");
        // A title that is given but blank still yields an empty title element here; the visible
        // heading further down needs a title with letters in it.
        if (title) {
            line = "<title>";
            appendEscaped(line, titleText);
            YYHtmlWriteLine(file, line + "</title>");
        }
        YYHtmlWriteLine(file, "<style>");
        if (background) YYHtmlWriteLine(file, "body {background-color:#" + hex(*background) + ";}");
        if (style && !gridTrimRight(*style).empty())
            YYHtmlWriteLine(file, "body, table td, table th {" + std::string(gridTrimRight(*style)) + ";}");
        // One style rule runs from here to the line that sets border-collapse, which holds its
        // closing brace. The lines between, the optional centring included, must stay inside it.
        YYHtmlWriteLine(file, "table, table td, table th {border-style:solid; ");
        YYHtmlWriteLine(file, "border-width:" + b + "px; ");
        YYHtmlWriteLine(file, "border-color:#" + hex(colours ? g->lineColour : 0) + "; ");
        YYHtmlWriteLine(file, "padding: 5px; ");
        if (centre) YYHtmlWriteLine(file, "margin-left:auto; margin-right:auto;");
        YYHtmlWriteLine(file, "border-collapse: collapse;}");
        YYHtmlWriteLine(file, "table th {text-align:center; font-weight: bold;}");
        YYHtmlWriteLine(file, ".rl {text-align:left; font-weight: bold;}");
        YYHtmlWriteLine(file, ".cl {text-align:left;}");
        YYHtmlWriteLine(file, ".cc {text-align:center;}");
        YYHtmlWriteLine(file, ".cr {text-align:right;}");
        YYHtmlWriteLine(file, "</style>");
        YYHtmlWriteLine(file, "</head>");
        YYHtmlWriteLine(file, "<body>");
    } else if (centre) {
        // A fragment has no style sheet to centre the table, so it is wrapped in an element
        // instead, closed again after the table under the same condition.
        YYHtmlWriteLine(file, "<center>");
    }
    if (!titleText.empty()) {
        line = "<h2>";
        appendEscaped(line, titleText);
        YYHtmlWriteLine(file, line + "</h2>");
    }
    YYHtmlWriteLine(file, fragment ? "<table border=" + b + " cellpadding=5 style=\"border-collapse: collapse;\">"
                                   : "<table>");

    std::vector<int> align;
    // Worked out once per column before the rows, since a check box column has to look through all
    // its saved rows. The list starts at column c0, so it is read with c - c0.
    for (int c = c0; c <= c1; ++c) align.push_back(columnAlignment(*g, field, c, r0, r1));
    int header = 0, labelWidth = 0;
    YYGridLabelInfo(field, header, labelWidth);
    const bool labels = labelWidth > 0;
    if (header) {
        // With row labels, an empty corner cell comes first; without it each heading would stand
        // one column too far left.
        YYHtmlWriteLine(file, labels ? "<tr><td></td>" : "<tr>");
        for (int c = c0; c <= c1; ++c) {
            line = fragment ? "<th style=\"text-align:center;\">" : "<th>";
            // Column labels are asked for by a number from 1, hence c + 1, while row labels below
            // take the 0-based r.
            appendContent(line, wholeLetters(YYGridGetColumnLabel(*g, c + 1), 1024), "</th>");
            YYHtmlWriteLine(file, line);
        }
        YYHtmlWriteLine(file, "</tr>");
    }
    std::string text;
    for (int r = r0; r <= r1; ++r) {
        YYHtmlWriteLine(file, "<tr>");
        if (labels) {
            line = fragment ? "<td style=\"text-align:left; font-weight: bold;\">" : "<td class=\"rl\">";
            appendContent(line, YYGridGetRowLabel(*g, r), "</td>");
            YYHtmlWriteLine(file, line);
        }
        for (int c = c0; c <= c1; ++c) {
            const char* word = kAlignWords[align[static_cast<std::size_t>(c - c0)]];
            // A negative value means no colour of its own. With colours switched off both stay at
            // -1 and no colour is written.
            int fore = -1, back = -1;
            if (colours) YYGridGetColours(*g, c, r, fore, back);
            const bool coloured = fore >= 0 || back >= 0;
            // The style attribute is left open here for a fragment, and for a page only when a
            // colour follows. A centred page cell with back colour 65535 gets class cc and a style
            // with background-color:#ffff00.
            line = fragment ? std::string("<td style=\"text-align:") + word + ";"
                            : std::string("<td class=\"c") + word[0] + "\"" + (coloured ? " style=\"" : "");
            if (back >= 0) line += "background-color:#" + hex(back) + ";";
            if (fore >= 0) line += "color:#" + hex(fore) + ";";
            // Same condition as the opening of the style attribute above: a page cell without
            // colours has closed its class already, and one more quote would break the tag.
            if (fragment || coloured) line += '"';
            line += '>';
            cellContent(*g, field, c, r, options, line, text);
            YYHtmlWriteLine(file, line);
        }
        YYHtmlWriteLine(file, "</tr>");
    }
    YYHtmlWriteLine(file, "</table>");
    if (fragment && centre) YYHtmlWriteLine(file, "</center>");
    if (!fragment) {
        YYHtmlWriteLine(file, "</body>");
        YYHtmlWriteLine(file, "</html>");
    }
    // The single write, made only once the text is complete.
    gridFileWrite(fileName, file, "WGridSaveHTML");
}

void YYHtmlWriteLine(std::string& file, std::string_view line) {
    file += line;
    file += "\r\n";
}

std::string gridHtmlFileName(std::string_view fileName) {
    const std::string name(gridTrimRight(fileName));
    // A blank name stays empty instead of turning into a bare ".htm".
    if (name.empty()) return {};
    // Up to the name's last dot, wherever it stands; the user sees the name before it is taken.
    const std::size_t dot = name.rfind('.');
    // Only the last ending is exchanged: "sales.old.txt" becomes "sales.old.htm", and "sales"
    // becomes "sales.htm".
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".htm";
}

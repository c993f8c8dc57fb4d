// Grid HTML export: the lines written for a document and a table alone, cells of every kind,
// escaping, and Save As HTML from the grid window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness/errorreports.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Field numbers of the grids in test dialogs 160 and 169, in that order; open needs the matching
// pair.
constexpr int kPiles = 1484, kAligned = 1489;

class GridHtml : public GridEditWindows {
protected:
    static std::string path(const char* name) { return harness::testPath(name); }
    // The file's lines, each of which must end with CR LF.
    static std::vector<std::string> lines(const std::string& file) {
        return harness::crlfLines(harness::fileBytes(file), harness::LastLine::MustEnd);
    }
};

TEST_F(GridHtml, ADefaultDocumentHasExactlyTheseLines) {
    open(160, kPiles, 0, [](GridRecord& g) { g.style &= ~GridColumnHeader; });
    WGridPutCellString(0, 1, 1, "Pile 1");
    // Colours hold red in the lowest byte while HTML writes red first: 0x804020 is red 20, green
    // 40, blue 80 and comes out as #204080.
    WGridColourLines(0, 0x804020);
    // Columns 1 to 2 and rows 1 to 1 give one table row with two cells; the empty title leaves an
    // empty title element and no heading.
    WGridSaveHTML(0, path("a.htm"), 1, 2, 1, 1, 0, "", 1);
    EXPECT_EQ(WInfoError(1), 0);
    const std::vector<std::string> expected = {
        "<!doctype html public \"-//w3c//dtd html 4.01//en\">",
        "<html>",
        "<head>",
        "<title></title>",
        "<style>",
        "table, table td, table th {border-style:solid; ",
        "border-width:1px; ",
        "border-color:#204080; ",
        "padding: 5px; ",
        "border-collapse: collapse;}",
        "table th {text-align:center; font-weight: bold;}",
        ".rl {text-align:left; font-weight: bold;}",
        ".cl {text-align:left;}",
        ".cc {text-align:center;}",
        ".cr {text-align:right;}",
        "</style>",
        "</head>",
        "<body>",
        "<table>",
        "<tr>",
        "<td class=\"cl\">Pile 1</td>",
        "<td class=\"cl\">&nbsp;</td>",
        "</tr>",
        "</table>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(lines(path("a.htm")), expected);
}

TEST_F(GridHtml, CellsOfEveryKindAndTheirMarks) {
    open(160, kPiles, 0);
    WGridLabelColumn(0, 1, "Layer <name>");
    WGridPutCellString(0, 1, 1, "Clay <10 kPa & more");
    WGridPutCellCheckBox(0, 6, 1, 1);
    // The arrays count from 0 and the calls from 1: columns[5].texts[0] is column 6, row 1, so
    // Loaded stands beside the ticked box and not beside the unticked one in row 2.
    grid().columns[5].texts[0] = "Loaded";  // the check-box column's caption
    WGridPutCellCheckBox(0, 6, 2, 0);
    // 0x0000FF is pure red, written as #ff0000; the -1 for the background leaves no background
    // style in the tag.
    WGridColourCell(0, 1, 2, 0x0000FF, -1);
    struct Case {
        int options;
        int border;
        std::vector<std::string> present;
    };
    // An unticked box becomes a hidden bullet by default and N with GridHtmlYesNo. When
    // GridHtmlCheckMark is set as well, the ticked box gets the check mark instead of Y. A border
    // of -3 comes out as 0. A table alone has no style sheet, so its tags carry their styles
    // themselves.
    const Case cases[] = {
        {0, 1,
         {"<th>Layer &lt;name&gt;</th>", "<td class=\"cl\">Clay &lt;10 kPa &amp; more</td>",
          "<td class=\"cl\">&bull; Loaded</td>", "<td class=\"cl\"><span style=\"visibility: hidden;\">&bull;</span></td>",
          "<td class=\"cl\">&nbsp;</td>", "<td class=\"cl\" style=\"color:#ff0000;\">&nbsp;</td>"}},
        {GridHtmlYesNo, 1, {"<td class=\"cl\">Y Loaded</td>", "<td class=\"cl\">N</td>"}},
        {GridHtmlCheckMark | GridHtmlYesNo, 1, {"<td class=\"cl\">&#10003; Loaded</td>"}},
        {GridHtmlNoColours, 0, {"border-color:#000000; ", "border-width:0px; ", "<td class=\"cl\">&nbsp;</td>"}},
        {GridHtmlTableOnly | GridHtmlCentre, -3,
         {"<center>", "<table border=0 cellpadding=5 style=\"border-collapse: collapse;\">",
          "<th style=\"text-align:center;\">Layer &lt;name&gt;</th>",
          "<td style=\"text-align:left;color:#ff0000;\">&nbsp;</td>"}},
    };
    for (const Case& c : cases) {
        WGridSaveHTML(0, path("c.htm"), 1, 7, 1, 2, c.options, "Piles & loads", c.border);
        const std::vector<std::string> got = lines(path("c.htm"));
        for (const std::string& want : c.present)
            EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << c.options << ": " << want;
        // The menu column without a choice, and the page's own parts only for a document.
        const bool table = c.options & GridHtmlTableOnly;
        // Counts back to the last cell, column 7 of row 2. In a document the closing tags of row,
        // table, body and page follow it, so it is fifth from the end; in the centred table those
        // of row, table and centring follow, so it is fourth.
        EXPECT_EQ(got[got.size() - (table ? 4 : 5)], table ? "<td style=\"text-align:left;\">&nbsp;</td>" : "<td class=\"cl\">&nbsp;</td>");
        if (c.options & GridHtmlTableOnly) {
            EXPECT_EQ(got.front(), "<center>");
            EXPECT_EQ(got[got.size() - 2], "</table>");
            EXPECT_EQ(got.back(), "</center>");
        } else {
            EXPECT_NE(std::find(got.begin(), got.end(), "<title>Piles &amp; loads</title>"), got.end());
            EXPECT_NE(std::find(got.begin(), got.end(), "<h2>Piles &amp; loads</h2>"), got.end());
        }
        // Header cells are th elements, so the first td is column 1 of row 1. xmllint turns the
        // escapes back into plain characters and ends its output with a newline, which the
        // expected text includes.
        if (c.options == 0) {
            // An HTML reader finds the texts as they were in the grid.
            const harness::CommandResult read = harness::commandResult("xmllint --html --xpath 'string((//td)[1])' " + path("c.htm"));
            EXPECT_EQ(read.status, 0) << read.output;
            EXPECT_EQ(read.output, "Clay <10 kPa & more\n");
        }
        if (c.options & GridHtmlNoColours) {
            for (const std::string& l : got) EXPECT_EQ(l.find("color:#ff"), std::string::npos) << l;
        }
    }
}

// Only an empty cell stands as "&nbsp;": a text of blanks (a file read keeping them) is its text.
TEST_F(GridHtml, OnlyAnEmptyCellIsWrittenAsANonBreakingSpace) {
    open(160, kPiles, 0);
    // Index 1 is row 2, the one row exported below; column 2 of that row stays empty and gives the
    // non-breaking space to compare with.
    grid().columns[0].texts[1] = "   ";  // not the current cell, whose editor holds its text
    WGridSaveHTML(0, path("b.htm"), 1, 2, 2, 2, GridHtmlTableOnly);
    const std::vector<std::string> got = lines(path("b.htm"));
    EXPECT_NE(std::find(got.begin(), got.end(), "<td style=\"text-align:left;\">   </td>"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "<td style=\"text-align:left;\">&nbsp;</td>"), got.end());
}

// Cells of both kinds of letters (one-byte letters of an older project, UTF-8): the page is UTF-8
// throughout, each cell in its letters.
TEST_F(GridHtml, CellsOfBothKindsOfLettersAreWrittenInUtf8) {
    open(160, kPiles, 0);
    // The byte E8 is an e with grave accent in Latin-1 and not valid UTF-8 at the end of a text,
    // so it has to be converted to two bytes; the next cell is UTF-8 already and must pass
    // unchanged.
    grid().columns[0].texts[1] = "Quai \xE8";
    grid().columns[0].texts[2] = "\u0141\u00f3d\u017a";
    WGridSaveHTML(0, path("l.htm"), 1, 2, 2, 3, GridHtmlTableOnly);
    // Converting UTF-8 to UTF-8 alters nothing, but iconv fails on an invalid sequence, so its
    // exit status checks the whole page.
    EXPECT_EQ(harness::commandStatus("iconv -f UTF-8 -t UTF-8 '" + path("l.htm") + "'"), 0);
    const std::vector<std::string> got = lines(path("l.htm"));
    for (const char* cell : {"<td style=\"text-align:left;\">Quai \u00e8</td>",
                             "<td style=\"text-align:left;\">\u0141\u00f3d\u017a</td>"})
        EXPECT_NE(std::find(got.begin(), got.end(), cell), got.end()) << cell;
}

TEST_F(GridHtml, ATableOnlyTagIsWrittenWholeAndFailuresAreReported) {
    open(169, kAligned, 0);
    // Text colour comes first, then background: 0x332211 becomes #112233 and 0xCCBBAA becomes
    // #aabbcc.
    WGridColourCell(0, 2, 1, 0x332211, 0xCCBBAA);
    WGridPutCellString(0, 2, 1, "mid");
    WGridSaveHTML(0, path("t.htm"), 2, 2, 1, 1, GridHtmlTableOnly);
    const std::string tag = "<td style=\"text-align:center;background-color:#aabbcc;color:#112233;\">";
    EXPECT_EQ(tag.size(), 70u);
    const std::vector<std::string> got = lines(path("t.htm"));
    EXPECT_NE(std::find(got.begin(), got.end(), tag + "mid</td>"), got.end());

    WGridSaveHTML(0, path("missing/x.htm"));
    EXPECT_EQ(WInfoError(1), 1);
}

// The name is cut at its last dot, also where that dot is one of a folder.
TEST_F(GridHtml, TheOfferedNameEndsInHtm) {
    struct Case {
        const char* file;
        const char* offered;
    };
    // In /data/run.2/results the last dot is the one before the 2, so everything from there on
    // falls away and /data/run gets the new ending. A name without a dot has the ending added, and
    // an empty name stays empty.
    for (const Case& c : {Case{"/data/results.csv", "/data/results.htm"}, Case{"results", "results.htm"},
                          Case{"/data/run.2/results", "/data/run.htm"}, Case{"", ""}})
        EXPECT_EQ(gridHtmlFileName(c.file), c.offered) << c.file;
}

TEST_F(GridHtml, SaveAsHtmlWritesTheOfferedFileKeepsABackupAndTellsTheProgram) {
    open(160, kPiles, GridWindowBackup);
    WGridPutCellString(0, 1, 1, "Sand");
    window().fileName = path("piles.csv");
    // The temporary stream is closed at the end of the statement, so the old page is on disk
    // before the command looks for it.
    std::ofstream(path("piles.htm")) << "old";
    WMessageEnable(MenuSelect, 1);
    harness::answers().answerMessageBox(6);  // replace the file that exists
    // Dialog and click are set up first because YYGridWindowCommand does not return until the
    // dialog has ended; the posted click waits in the event queue until then.
    WDialogLoad(32114);
    clickLater(32114, 1);
    YYGridWindowCommand(child, GridCmdSaveHtml);
    const std::vector<std::string> got = lines(path("piles.htm"));
    EXPECT_NE(std::find(got.begin(), got.end(), "<td class=\"cl\">Sand</td>"), got.end());
    std::ifstream backup(path("piles.htm.bak"));
    std::string kept;
    std::getline(backup, kept);
    EXPECT_EQ(kept, "old");
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, GridCmdSaveHtml);

    // A page not there before is not copied: no backup, and no failed copy reported.
    window().fileName = path("fresh.csv");
    WDialogLoad(32114);
    clickLater(32114, 1);
    {
        ErrorReports reports;
        YYGridWindowCommand(child, GridCmdSaveHtml);
        for (const auto& [number, routine] : reports.take()) EXPECT_NE(routine, "IOsCopyFile") << number;
    }
    EXPECT_TRUE(std::filesystem::exists(path("fresh.htm")));
    EXPECT_FALSE(std::filesystem::exists(path("fresh.htm.bak")));
    EXPECT_EQ(harness::takeSlot().value1, GridCmdSaveHtml);

    // A blank name is refused and the dialog stays until cancelled.
    window().fileName.clear();
    WDialogLoad(32114);
    // The click on field 1 tries to save under the empty name and brings up a message box; the one
    // on field 2 then cancels. Without the second click the dialog would stay open and the command
    // would not return.
    clickLater(32114, 1);
    clickLater(32114, 2);
    harness::answers().answerMessageBox(1);
    YYGridWindowCommand(child, GridCmdSaveHtml);
    EXPECT_NE(harness::takeSlot().type, MenuSelect);
}

}  // namespace

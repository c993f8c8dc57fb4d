// The single-pile input summary file: its bytes for a new model, its name beside the project, the
// columns its fields stand in, its soil and load tables, and a failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "legacy/openinputtextfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "platform/windows/frame.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/programtoolkit.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorrecord.h"

namespace {

using Lines = std::vector<std::string>;

// Each test changes the program's global model variables and then reads the summary built from
// them. The debug file name and the project date are set to constants here, so a comparison byte
// for byte does not depend on the day it runs.
class InputSummaryTest : public ProgramTest {
protected:
    void SetUp() override {
        // The base class goes first, because the two settings after it write to program state. A
        // test that restarts the toolkit itself and then reads the debug file has to name that
        // file again, as the record cases do.
        ProgramTest::SetUp();
        YYDebugFileName("debug");
        PROJECTDATE = "1 Jan 2026";
    }
    // The text is built anew from the globals at each call, so a test sets its values first and
    // lines taken earlier do not follow later changes. No empty entry stands after the last line:
    // back() is the last row of the summary.
    static Lines summaryLines() { return harness::crlfLines(inputSummaryText(), harness::LastLine::MustEnd); }
};

// The part may stand anywhere in a line and the first match wins, so it has to be a text that no
// earlier line holds. The result counts from 0, and -1 means no match.
int lineOf(const Lines& text, const std::string& part, std::size_t from = 0) {
    // A start past the end searches nothing. That also covers a failed earlier search passed on as
    // the start: -1 cast to size_t is the largest index, and the result is -1 again.
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}
// A missing line gives a text that shows up in the failure message instead of an index of -1. The
// result refers into the list passed in, so the list has to outlive it; callers keep theirs in a
// local variable.
const std::string& line(const Lines& text, const std::string& part) {
    // Static because the function returns a reference to it, which must stay valid after the call.
    static const std::string none = "(no such line)";
    const int i = lineOf(text, part);
    return i < 0 ? none : text[static_cast<std::size_t>(i)];
}
// Columns a to b (counted from 1) of a line.
std::string columns(const std::string& s, int a, int b) {
    // Columns 66 to 73 are substr(65, 8). A line that ends before column a gives an empty text,
    // where substr would throw for a start past the end; a line that ends between a and b gives
    // what it has. Columns here are bytes, which matters for names with letters of two bytes.
    return a - 1 < static_cast<int>(s.size()) ? s.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1)) : "";
}

// The stored file holds the whole summary of an unchanged model, so any change of wording, spacing
// or line ends fails here and needs the stored file changed with it.
TEST_F(InputSummaryTest, ANewModelIsListedByteForByte) {
    EXPECT_EQ(inputSummaryText(), harness::fileBytes(std::string(VL_SOURCE_DIR) + "/tests/legacy/inputsummary_newmodel.txt"));
}

// Of the four names, "quaywall" has no extension and loses "wall" all the same, and "Job 7 .grp"
// loses ".grp" and then the blank left at its end.
TEST_F(InputSummaryTest, TheFileStandsBesideTheProjectAndOpensReadOnly) {
    const std::string dir = harness::testDirectory();
    struct Name { std::string project, summary; };
    // The last four characters give way to ".TXT" whatever they hold, and the blanks before them go.
    for (const Name& n : {Name{dir + "/Pile1.grp", dir + "/Pile1.TXT"}, Name{dir + "/Pile2.DAT", dir + "/Pile2.TXT"},
                          Name{dir + "/quaywall", dir + "/quay.TXT"}, Name{dir + "/Job 7 .grp", dir + "/Job 7.TXT"}}) {
        FILENAME = n.project;
        // The old content shows that the file is replaced and not kept or added to. The temporary
        // stream closes at the end of this statement, so the text is on disk before the summary is
        // written.
        std::ofstream(n.summary) << "old";
        OPENINPUTTEXTFILE();
        plat::processPendingEvents();
        EXPECT_EQ(harness::fileBytes(n.summary), inputSummaryText()) << n.summary;
        // The viewer is expected to be the current window by now. The assertion stops the test
        // before a null record is used.
        EditorRecord* r = editorRecord(WindowTable.currentWindow);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->edit->isReadOnly());
        // A position of 0 means that the title begins with this text; more may follow it.
        EXPECT_EQ(WindowTable.frame(r->window)->title().find("Keldura 2014 Input File Viewer"), 0u);
        EXPECT_NE(r->edit->text().find("Program Title"), std::string::npos);
    }
}

// A project name of four characters or fewer in its folder: the cut stops at the folder, so the
// summary is ".TXT" there and the folder above keeps its files.
TEST_F(InputSummaryTest, AShortNameNeverReachesIntoItsFolder) {
    // Cutting four characters from "/sub/ab" would leave "/su" and so name su.TXT in the folder
    // above. That very file is created first, with a content of its own, to show that it is left
    // alone.
    const std::string dir = harness::testDirectory();
    std::filesystem::create_directory(dir + "/sub");
    std::ofstream(dir + "/su.TXT") << "another file";
    FILENAME = dir + "/sub/ab";
    OPENINPUTTEXTFILE();
    plat::processPendingEvents();
    EXPECT_EQ(harness::fileBytes(dir + "/su.TXT"), "another file");
    EXPECT_EQ(harness::fileBytes(dir + "/sub/.TXT"), inputSummaryText());
}

TEST_F(InputSummaryTest, AFileThatCannotBeWrittenGivesAMessageAndNoWindow) {
    // A folder that does not exist refuses the file whatever the user's rights.
    const std::string dir = harness::testDirectory() + "/gone";
    // The extension is cut as usual, so the message has to name Pile1.TXT, the file that was
    // refused, and not the project.
    FILENAME = dir + "/Pile1.grp";
    const int windowBefore = WindowTable.currentWindow;
    // The answer is queued before the call, as the message box comes up inside it.
    harness::answers().answerMessageBox(plat::ButtonOk);
    OPENINPUTTEXTFILE();
    // Exactly one message, asserted because the next line reads the first entry.
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_NE(harness::answers().asked()[0].text.find("Pile1.TXT"), std::string::npos);
    EXPECT_EQ(WindowTable.currentWindow, windowBefore);
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

// Numbers are set to the right of their fields: 100 load steps end in column 73, with the equals
// sign in column 66. A value too wide for its field fills it with stars, as 1000 does in three
// columns.
TEST_F(InputSummaryTest, FieldsStandInTheirColumns) {
    NLOAD = 100;
    TOL = 0.00001;
    MAXDISP = 100;
    NE = 1000;
    UNITTYPE = 2;
    Lines t = summaryLines();
    EXPECT_EQ(columns(line(t, "Maximum number of load steps ="), 66, 73), "=    100");
    EXPECT_EQ(columns(line(t, "Convergence Tolerance ="), 69, 79), " 1.0000E-05");
    EXPECT_EQ(columns(line(t, "Maximum displacement at the pile head"), 69, 73), "*****");
    EXPECT_EQ(columns(line(t, "Number of Pile Elements ="), 69, 71), "***");
    EXPECT_EQ(line(t, "Engineering Units ="), std::string(47, ' ') + "Engineering Units =   English Units");
    // The full lengths pin the blanks at the ends of the lines, which a comparison of single
    // columns would not notice.
    EXPECT_EQ(line(t, "  Title =").size(), 325u);
    EXPECT_EQ(line(t, "Description =").size(), 1349u);
    EXPECT_EQ(line(t, "Job Number =").size(), 133u);
    EXPECT_EQ(line(t, "Program Title").size(), 137u);
    EXPECT_EQ(line(t, "Loading Information").size(), 134u);
}

// Texts of both kinds of letters (one-byte letters of an older project, UTF-8 with letters the
// code page lacks): the summary is UTF-8 throughout, and a column is a letter wide, so the fields
// after a name of two-byte letters stand two bytes further on.
TEST_F(InputSummaryTest, TextsOfBothKindsOfLettersAreWrittenInUtf8InTheirColumns) {
    // Two one-byte letters, which are not valid UTF-8 as they stand. They have to come out as the
    // two-byte forms looked for below.
    PROJECTTITLE = "Quai \xE8\xE9";
    CLIENTNAME = "\u0141\u00f3d\u017a";
    LAYERNO = 1;
    LAYERNAME(1) = "Glina \u0141\u0119g";
    WATERTABLE(1) = 1;
    const std::string text = inputSummaryText();
    harness::writeFileBytes("summary.txt", text);
    // Converting from UTF-8 to UTF-8 changes nothing, but iconv fails on an invalid sequence, so
    // status 0 shows that the whole text is valid.
    EXPECT_EQ(harness::commandStatus("iconv -f UTF-8 -t UTF-8 summary.txt"), 0);
    const Lines t = summaryLines();
    EXPECT_NE(line(t, "  Title =").find("Title =   Quai \u00e8\u00e9"), std::string::npos) << line(t, "  Title =");
    EXPECT_NE(line(t, "Client =").find("Client =   \u0141\u00f3d\u017a"), std::string::npos);
    const std::string& basic = t[static_cast<std::size_t>(lineOf(t, "------   ----------")) + 1];
    // The name has 9 letters in 11 bytes, so it fills bytes 11 to 21. Its two extra bytes move the
    // field at letter column 67 to byte 69.
    EXPECT_EQ(columns(basic, 11, 21), "Glina \u0141\u0119g");
    EXPECT_EQ(columns(basic, 69, 73), "Yes  ");  // letter column 67
}

// Each section type lists its shape's name and dimension lines, then the three "Default" lines
// or, for a user-defined section, its perimeter, area and inertia, and an empty line.
TEST_F(InputSummaryTest, EverySectionTypeListsItsOwnLines) {
    // A label line with its "=" in column 66 and a field from column 69; a choice line.
    const auto labelled = [](const std::string& label, const std::string& field) {
        // The label ends in column 66 and two blanks follow, so the field starts in column 69.
        // Fields bring their own leading blank as part of their width. A label longer than 66
        // would wrap the unsigned count.
        return std::string(66 - label.size(), ' ') + label + "  " + field;
    };
    // One blank more than a number field gets: words start in column 70.
    const auto choice = [](const std::string& label, const std::string& word) {
        return std::string(66 - label.size(), ' ') + label + "   " + word;
    };
    // The section type line alone is filled with blanks up to column 120.
    const auto typeLine = [&](const std::string& name) {
        const std::string l = choice("Section Type =", name);
        return l + std::string(120 - l.size(), ' ');
    };
    const std::vector<std::string> defaults = {choice("Pile Perimeter (m) =", "Default"),
                                               choice("Section Area (m^2) =", "Default"),
                                               choice("Moment of Inertia (m^4) =", "Default")};
    // Takes its first list by value, so it can append to it and return it. The user-defined
    // section passes an empty second list, since its own perimeter, area and inertia lines stand
    // in the first.
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        a.push_back("");
        return a;
    };
    const std::string diameter = labelled("Section Diameter (m) =", " 0.61");
    const std::string width = labelled("Section Width (m) =", " 0.61"), height = labelled("Section Height (m) =", " 0.52");
    // Ordered by section type, so type 1 is entry 0. The thicknesses set as 0.033 and 0.044 show
    // rounded to two decimals, as 0.03 and 0.04.
    const std::vector<std::vector<std::string>> sections = {
        with({typeLine("Circular Section"), diameter}, defaults),
        with({typeLine("Rectangular Section"), width, height}, defaults),
        with({typeLine("Octagonal Section"), diameter}, defaults),
        with({typeLine("Steel H Section"), width, height, labelled("Web Thickness (m) =", " 0.03"),
              labelled("Flange Thickness (m) =", " 0.04")},
             defaults),
        with({typeLine("Steel Pipe Section"), labelled("External Diameter (m) =", " 0.61"),
              labelled("Internal Diameter (m) =", " 0.52")},
             defaults),
        with({typeLine("User Defined Section"), diameter, labelled("Pile Perimeter (m) =", " 2.55"),
              labelled("Section Area (m^2) =", " 0.37"), labelled("Moment of Inertia (m^4) =", " 1.2300E-02")},
             {}),
    };
    for (int type = 1; type <= 6; ++type) {
        SECTIONTYPE = type;
        P1 = 0.61, P2 = 0.52, P3 = 0.033, P4 = 0.044;
        PILELS = 2.55, PILEAS = 0.37, PILEI = 0.0123;
        const Lines t = summaryLines();
        const int first = lineOf(t, "Section Type =");
        // Stops before the iterator arithmetic below, which a result of -1 would start ahead of
        // the list.
        ASSERT_GT(first, 0) << type;
        const std::vector<std::string>& expected = sections[static_cast<std::size_t>(type - 1)];
        // As many lines as expected are compared. The check on the line after them then catches a
        // surplus line, because the material stiffness has to follow at once.
        const Lines shown(t.begin() + first, t.begin() + first + static_cast<long>(expected.size()));
        EXPECT_EQ(shown, expected) << type;
        EXPECT_NE(t[static_cast<std::size_t>(first) + expected.size()].find("Pile Material Stiffness (kPa) ="),
                  std::string::npos) << type;
    }
}

// One change to a new model and the checks on the summary it gives. Both functions return nothing,
// which gtest's ASSERT macros need; a failed ASSERT leaves only that check, and the loop goes on
// with the next case.
struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void(const Lines&)> check;
};

TEST_F(InputSummaryTest, PileSoilAndLoadRecordsFollowTheModel) {
    const Case cases[] = {
        {"an unknown section leaves no line",
         [] { SECTIONTYPE = 7; },
         [](const Lines& t) {
             // With no section lines, not even the empty line that ends them, the stiffness stands
             // directly below the pile type.
             const int type = lineOf(t, "Pile Type =");
             EXPECT_NE(t[static_cast<std::size_t>(type) + 1].find("Pile Material Stiffness (kPa) ="), std::string::npos);
             EXPECT_EQ(t[static_cast<std::size_t>(type)].size(), 120u);
         }},
        {"plastic segments under header A",
         [] { NONLINEARPILE = 1; PILESEGNUM = 2; PILESEGLENGTH(2) = 7.5; SECTIONYIELDMOMENT(2) = 1234.5; },
         [](const Lines& t) {
             const int h = lineOf(t, "Plastic Moment (kN.m)");
             ASSERT_GT(h, 0);
             // Both lines of header A end at column 102.
             for (int i : {h - 1, h}) EXPECT_EQ(t[static_cast<std::size_t>(i)].size(), 102u) << i;
             // Segment 2 is looked up three lines below the second header line, and its number in
             // columns 36 and 37 confirms the row.
             const std::string& row = t[static_cast<std::size_t>(h) + 3];
             EXPECT_EQ(columns(row, 36, 37), " 2");
             EXPECT_EQ(columns(row, 57, 62), "   7.5");
             EXPECT_EQ(columns(row, 83, 93), " 1.2345E+03");
             EXPECT_EQ(row.size(), 93u);
         }},
        {"a partially restrained head",
         [] { BOUNDARYOPTION = 3; PILEHEADSPRING = 5000; },
         [](const Lines& t) {
             EXPECT_NE(line(t, "Pile Head Boundary Condition =").find("Partially Restrained"), std::string::npos);
             EXPECT_EQ(columns(line(t, "Rotational Spring (kN.m/rad) ="), 69, 79), " 5.0000E+03");
         }},
        {"a soft clay row and the rows that are not listed",
         [] {
             // Row 6 of a layer holds its model code, cut to a whole number and not rounded: 21.9
             // is model 21, and 10.99 is 10 and not 11, so it gets no row. Code 51 also needs the
             // layer's class: 3 gives the granular row and 1 gives none.
             LAYERNO = 5;
             PYPARA(6, 1) = 21.9; PYPARA(2, 1) = 25; PYPARA(7, 1) = 1.5; PYPARA(3, 1) = 0.02; PYPARA(4, 1) = 0.5;
             PYPARA(6, 2) = 10.99;
             PYPARA(6, 3) = 51; LAYERTYPE(3) = 1;
             PYPARA(6, 4) = 51; LAYERTYPE(4) = 3; PYPARA(2, 4) = 33;
             PYPARA(6, 5) = 0;
             WATERTABLE(1) = 2;
             // The three leading blanks are dropped and 37 letters remain, up to the first letter
             // of "lenses". They fill columns 11 to 47, and column 48 stays blank.
             LAYERNAME(1) = "   Soft grey clay with shells and sand lenses";
         },
         [](const Lines& t) {
             const std::string& clay = line(t, "API Soft Clay");
             EXPECT_EQ(columns(clay, 3, 4), " 1");
             EXPECT_EQ(columns(clay, 55, 58), "25.0");
             EXPECT_EQ(columns(clay, 79, 81), "1.5");
             EXPECT_EQ(columns(clay, 88, 96), " 2.00E-02");
             EXPECT_EQ(columns(clay, 101, 104), "0.50");
             for (int dash : {64, 72, 113, 124, 135}) EXPECT_EQ(columns(clay, dash, dash + 4), "-    ") << dash;
             EXPECT_EQ(lineOf(t, "Elastic-Plastic (Cohesive Soils)"), -1);
             // The closing line stands one below the last row, so a distance of 3 means two rows.
             EXPECT_EQ(columns(line(t, "Elastic-Plastic (Granular Soils)"), 62, 66), " 33.0");
             // Codes 10, 51 of class 1 and 0 have no row: the table holds layers 1 and 4 alone.
             EXPECT_EQ(lineOf(t, std::string(138, '-')) - lineOf(t, "------  -------"), 3);
             const std::string& basic = t[static_cast<std::size_t>(lineOf(t, "------   ----------")) + 1];
             EXPECT_EQ(columns(basic, 11, 48), "Soft grey clay with shells and sand l ");
             EXPECT_EQ(columns(basic, 67, 71), "Yes  ");
             // Building the summary also writes each layer's code to the debug file, as read and
             // as cut. The value 10 appears there although its layer has no row.
             const auto debug = harness::debugFileLines();
             EXPECT_NE(std::find(debug.begin(), debug.end(), "PyPara is:=21.900"), debug.end());
             EXPECT_NE(std::find(debug.begin(), debug.end(), "PYModel is:=21"), debug.end());
             EXPECT_NE(std::find(debug.begin(), debug.end(), "PYModel is:=10"), debug.end());
         }},
        {"no layers: the headers and notes alone",
         [] { LAYERNO = 0; },
         [](const Lines& t) {
             // With no rows the closing line comes straight after the dashes of the header, and
             // the notes follow it.
             const int dashes = lineOf(t, std::string(138, '-'));
             EXPECT_NE(t[static_cast<std::size_t>(dashes) - 1].find("------  -------"), std::string::npos);
             EXPECT_EQ(t[static_cast<std::size_t>(dashes) + 1].rfind(" Notes: Su", 0), 0u);
             EXPECT_EQ(t[static_cast<std::size_t>(dashes) + 1].size(), 101u);
         }},
        {"cyclic loads and a distributed row",
         [] {
             DEFAULTCYCLELOADING = 2; CYCLELOADNUMBER = 20;
             DEFAULTDISTRIBUTEDLOAD = 2; DISTRILOADNUM = 4;
             // The first array gives the node of each listed load; the load arrays are indexed by
             // that node and not by the row. Node 11 therefore reads entry 11, and its depth is
             // (11 - 1) x 0.5 = 5.0.
             DISTRILOADNODEARRAY(1) = 11; DISTRIHORLOADARRAY(11) = 12.5;
             // The arrays end at node 301, so this row can show its node but has no depth or
             // loads.
             DISTRILOADNODEARRAY(2) = 400;
             DISTRILOADNODEARRAY(3) = 1; DISTRIHORLOADARRAY(1) = 4;
             DISTRILOADNODEARRAY(4) = 301; DISTRIBMARRAY(301) = -3.5; DISTRIDISPARRAY(301) = 7.5;
             PL = 25; NE = 50;
         },
         [](const Lines& t) {
             EXPECT_EQ(columns(line(t, "Number of Cyclic Loads ="), 72, 73), "20");
             const int header = lineOf(t, "-----------     -----------------");
             // The four header lines, each text at its column and the line ending at column 111.
             const auto at = [](int column, const std::string& text) {
                 // Blanks put the text at the given column and then fill the line to column 111.
                 // The text must end by then, or the count of blanks would wrap.
                 const std::string l = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
                 return l + std::string(111 - l.size(), ' ');
             };
             const Lines heads = {
                 at(7, "Distributed     Node Number           Node Depth        Distributed     Distributed       Distributed"),
                 at(7, "Load Number     with Distributed      below Pile        Horizontal      Bending           Displacement"),
                 at(23, "Loads                 Head (m)          Load (kN)       Moment (kN.m)     Load (mm)"),
                 at(7, "-----------     -----------------     ----------        -----------     -------------     -----------")};
             // The search finds the dashes, the last of the four header lines, so the block starts
             // three lines higher.
             EXPECT_EQ(Lines(t.begin() + header - 3, t.begin() + header + 1), heads);
             const std::string& row = t[static_cast<std::size_t>(header) + 1];
             EXPECT_EQ(columns(row, 29, 31), " 11");
             EXPECT_EQ(columns(row, 47, 51), "  5.0");
             EXPECT_EQ(columns(row, 63, 70), "    12.5");
             EXPECT_EQ(row.size(), 104u);
             // A node past the arrays: its numbers, no values.
             EXPECT_EQ(t[static_cast<std::size_t>(header) + 2], std::string(11, ' ') + "2" + std::string(16, ' ') + "400");
             // The head's node at depth 0 and the last node of the arrays, 300 elements of 0.5 m down.
             const std::string& head = t[static_cast<std::size_t>(header) + 3];
             EXPECT_EQ(columns(head, 47, 51), "  0.0");
             EXPECT_EQ(columns(head, 63, 70), "     4.0");
             const std::string& last = t[static_cast<std::size_t>(header) + 4];
             EXPECT_EQ(columns(last, 29, 31), "301");
             EXPECT_EQ(columns(last, 47, 51), "150.0");
             EXPECT_EQ(columns(last, 78, 85), "    -3.5");
             EXPECT_EQ(columns(last, 97, 104), "     7.5");
             EXPECT_EQ(t[static_cast<std::size_t>(header) + 5], std::string(6, ' ') + std::string(100, '-') + " ");
         }},
        {"a pile of one element: its toe's node at the pile's length",
         [] {
             DEFAULTDISTRIBUTEDLOAD = 2; DISTRILOADNUM = 1;
             // Node 2 is the toe of a single element, so its depth is the whole 25.0, and its load
             // is read from entry 2.
             DISTRILOADNODEARRAY(1) = 2; DISTRIHORLOADARRAY(2) = 3;
             PL = 25; NE = 1;
         },
         [](const Lines& t) {
             const std::string& row = t[static_cast<std::size_t>(lineOf(t, "-----------     -----------------")) + 1];
             EXPECT_EQ(columns(row, 47, 51), " 25.0");
             EXPECT_EQ(columns(row, 63, 70), "     3.0");
         }},
        {"counts past the arrays list what the arrays hold",
         [] {
             // Each count exceeds its arrays: 12 segments list 10 rows, 60 layers list 50, and 400
             // loads list 301.
             PILESEGNUM = 12; LAYERNO = 60; DEFAULTGROUPEFFECTS = 2;
             DEFAULTDISTRIBUTEDLOAD = 2; DISTRILOADNUM = 400;
             PMARRAY(50) = 0.75;
         },
         [](const Lines& t) {
             // Counts the lines strictly between two texts. The second search starts at the first
             // text's line, so an earlier occurrence of the second text does not count. Where 2 is
             // taken off below, two further lines stand between the last row and the next heading.
             const auto rowsBetween = [&](const std::string& from, const std::string& to) {
                 return lineOf(t, to, static_cast<std::size_t>(lineOf(t, from))) - lineOf(t, from) - 1;
             };
             EXPECT_EQ(rowsBetween("------------          ------------", "Pile Head Boundary Condition") - 2, 10);
             EXPECT_EQ(rowsBetween("------   ----------", "Additional Soil Properties") - 2, 50);
             EXPECT_EQ(rowsBetween("-----------     -----------------", std::string(100, '-')), 301);
             // The multipliers end the summary, so their rows are counted to the last line.
             EXPECT_EQ(static_cast<int>(t.size()) - 1 - lineOf(t, "------        ------------"), 50);
             // The last p-multiplier row: layer 50 at column 48, its multiplier at column 63.
             EXPECT_EQ(t.back(), std::string(47, ' ') + "50" + std::string(13, ' ') + "  0.75");
         }},
        {"group effect with no layers ends on the header",
         [] { DEFAULTGROUPEFFECTS = 2; LAYERNO = 0; },
         [](const Lines& t) {
             const int yes = lineOf(t, "Pile Group Effect =   Yes");
             // Position 64 is column 65, one before the column 66 in which the other labels end.
             EXPECT_EQ(t[static_cast<std::size_t>(yes)].find('='), 64u);
             // The dashes of the header stand four lines below the group effect line and are the
             // last line.
             EXPECT_EQ(static_cast<int>(t.size()), yes + 5);
             EXPECT_EQ(t[static_cast<std::size_t>(yes) + 2], std::string(47, ' ') + "Layer         P-Multiplier" + std::string(5, ' '));
             EXPECT_EQ(t[static_cast<std::size_t>(yes) + 3], std::string(47, ' ') + "Number" + std::string(25, ' '));
             EXPECT_EQ(t.back(), std::string(47, ' ') + "------        ------------" + std::string(5, ' '));
         }},
    };
    for (const Case& c : cases) {
        // The restart comes before each change, so a case begins with the new model and not with
        // values left by the case before it. The debug file is named again after it, as SetUp ran
        // only once for the whole table.
        stopProgramToolkit();
        startProgramToolkit();
        YYDebugFileName("debug");
        c.change();
        SCOPED_TRACE(c.what);
        c.check(summaryLines());
    }
}

// Every model's row of the additional soil table, by the model table: each parameter in its own
// column and format, the dash text in every other column. One layer holds su, phi or UCS 25
// (row 2), 8.5 (row 3), 0.5 (row 4), 0.4 (row 5), 1.5 (row 7) and 12.5 (row 8).
TEST_F(InputSummaryTest, EveryModelListsItsParametersInTheirColumns) {
    // Here column is the table column from 1 to 9, used to tell which columns must show dashes,
    // and at is the character column where the text starts, leading blanks included.
    struct Field {
        int column, at;
        const char* text;
    };
    // Some columns serve several parameters, each with its own format. Column 5 shows the same 8.5
    // as 8.50E+00 from column 88 or as 8.5 from column 90, and column 7 takes its value from row 4
    // or from row 5 depending on the model.
    const Field su{1, 54, " 25.0"}, phi{2, 62, " 25.0"}, ucs{3, 70, " 25.0"}, rate{4, 77, "  1.5"},
        eps{5, 88, " 8.50E+00"}, mi{5, 90, "  8.5"}, j{6, 99, "  0.50"}, rqd{6, 100, " 0.40"}, gsi{6, 100, "  0.4"},
        k5{7, 108, " 4.00E-01"}, k4{7, 108, " 5.00E-01"}, kRate{8, 120, "  12.5"}, mu{9, 132, " 0.40"};
    // The class matters for code 51 alone, whose name and strength column change with it: 2
    // cohesive, 3 granular, 4 rock. The other codes are run with class 0. An empty field list
    // means dashes in all nine columns.
    struct Model {
        double code;
        int soilClass;
        const char* name;
        std::vector<Field> fields;
    };
    const Model models[] = {
        {11, 0, "Null Material - Air", {}},
        {12, 0, "Null Material - Water", {}},
        {21, 0, "API Soft Clay", {su, rate, eps, j}},
        {22, 0, "Soft Clay - Matlock", {su, rate, eps, j}},
        {23, 0, "Stiff Clay without Water - Reese", {su, rate, eps, j}},
        {24, 0, "Stiff Clay with Initial Modulus", {su, rate, eps, j, k5}},
        {25, 0, "Stiff Clay with Water - Reese", {su, rate, eps, k5}},
        {31, 0, "API Sand", {phi, rate, k5}},
        {32, 0, "Sand - Reese", {phi, rate, k5}},
        {33, 0, "Sand - Liquefied", {}},
        {41, 0, "Weak Rock - Reese", {ucs, rate, eps, rqd, k4}},
        {42, 0, "Strong Rock", {ucs, rate}},
        {43, 0, "Massive Rock", {ucs, rate, mi, gsi, k4, kRate}},
        {44, 0, "Weak Rock - Fragio et al", {ucs, k4, kRate}},
        {51, 2, "Elastic-Plastic (Cohesive Soils)", {su, rate, k4, kRate, mu}},
        {51, 3, "Elastic-Plastic (Granular Soils)", {phi, k4, kRate, mu}},
        {51, 4, "Elastic-Plastic (Rocks)", {ucs, rate, k4, kRate, mu}},
        {52, 0, "Elastic Soils or Rocks", {k4, kRate}},
    };
    // Where the dash of each table column stands. These positions differ from the starts of the
    // values, which depend on the width of each format.
    const int dashAt[9] = {56, 64, 72, 81, 92, 103, 113, 124, 135};
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        stopProgramToolkit();
        startProgramToolkit();
        LAYERNO = 1;
        LAYERTYPE(1) = m.soilClass;
        // Entry i - 1 goes to parameter row i, so the model code lands in row 6. The values of the
        // other rows differ from one another, so a parameter taken from the wrong row shows up in
        // the text.
        const double rows[8] = {18, 25, 8.5, 0.5, 0.4, m.code, 1.5, 12.5};
        for (int i = 1; i <= 8; ++i) PYPARA(i, 1) = rows[i - 1];
        const Lines t = summaryLines();
        const int at = lineOf(t, m.name);
        ASSERT_GT(at, 0);
        const std::string& row = t[static_cast<std::size_t>(at)];
        EXPECT_EQ(columns(row, 3, 4), " 1");
        // Names start in column 10: the 13 letters of "API Soft Clay" are compared with columns 10
        // to 22.
        EXPECT_EQ(columns(row, 10, 9 + static_cast<int>(std::string_view(m.name).size())), m.name);
        bool used[9] = {};
        for (const Field& f : m.fields) {
            used[f.column - 1] = true;
            EXPECT_EQ(columns(row, f.at, f.at + static_cast<int>(std::string_view(f.text).size()) - 1), f.text)
                << "column " << f.column;
        }
        // The columns the model does not use are checked as well, so a value shown for a parameter
        // that does not belong to the model fails here.
        for (int c = 0; c < 9; ++c)
            if (!used[c]) EXPECT_EQ(columns(row, dashAt[c], dashAt[c] + 4), "-    ") << "column " << c + 1;
        // The line ends with its ninth column: a value of five characters from column 132 ends at
        // 136, and the dash with its four blanks from column 135 ends at 139.
        EXPECT_EQ(row.size(), used[8] ? 136u : 139u);
    }
}

}  // namespace

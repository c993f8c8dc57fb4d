// The single-pile input viewer: its text line by line, the value highlights and headings as the
// editor holds them, and the sections' choices over the model's codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "legacy/inputfileeditor.h"
#include "model/inputpara.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_geometry/reportrecorder.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorrecord.h"

namespace {

// The channels are packed as red + 256 * green + 65536 * blue, so this is red 255, green 210, blue
// 210: the light red ground behind the values, whatever the name says.
constexpr int Grey = 255 + 256 * 210 + 65536 * 210;
constexpr int Blue = 65536 * 255;

using Lines = std::vector<std::string>;

class InputViewerTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The debug file of this test's folder, not of an earlier one.
        YYDebugFileName("debug");
        // Fixed here because the viewer prints the project date, and the new-model test compares
        // the whole text with a stored one.
        PROJECTDATE = "1 Jan 2026";
    }
    // Opens one more viewer at every call and finds its editor through WindowTable.currentWindow,
    // so the new window has to be the current one once the pending events have run. A test that
    // changes the model must do so before calling this, since the text is built then.
    EditorRecord& viewer() {
        INPUTFILEEDITOR();
        plat::processPendingEvents();
        EditorRecord* r = editorRecord(WindowTable.currentWindow);
        if (!r) throw std::runtime_error("no viewer editor");
        return *r;
    }
    // Splits at line feeds. An empty line in the middle stays as an empty string, but a line feed
    // at the very end adds no further entry, as getline has nothing left to read. The indexes
    // serve as paragraph numbers for paragraphStart.
    static Lines lines(const EditorRecord& r) {
        Lines out;
        std::istringstream in(r.edit->text());
        for (std::string line; std::getline(in, line, '\n');) out.push_back(line);
        return out;
    }
    Lines viewerLines() { return lines(viewer()); }
};

// The line of a label and what stands after its TAB, or "(none)".
std::string valueOf(const Lines& text, const std::string& label) {
    // A label is padded to 75 characters, with its TAB at column 75 and its value from 76 on, so
    // "Pile Perimeter (m):" is followed by 56 blanks. The size test keeps line[75] in range, and a
    // line of exactly 76 gives an empty value. The first match wins, so of lines repeated per
    // layer or row the topmost is read.
    for (const std::string& line : text)
        if (line.rfind(label, 0) == 0 && line.size() > 75 && line[75] == '\t') return line.substr(76);
    return "(none)";
}

int lineOf(const Lines& text, const std::string& start, int from = 0) {
    for (int i = from; i < static_cast<int>(text.size()); ++i)
        if (text[static_cast<std::size_t>(i)].rfind(start, 0) == 0) return i;
    return -1;
}

std::string fixture(const std::string& name) { return harness::fileBytes(std::string(VL_SOURCE_DIR) + "/tests/legacy/" + name); }

TEST_F(InputViewerTest, ANewModelShowsEverySectionLineForLine) {
    EditorRecord& r = viewer();
    EXPECT_EQ(r.edit->text(), fixture("inputviewer_newmodel.txt"));
    EXPECT_TRUE(r.edit->isReadOnly());
    EXPECT_EQ(WindowTable.frame(r.window)->title().find("TOVEK Input File Viewer"), 0u);
}

TEST_F(InputViewerTest, HeadingsAreBoldBlueAndValuesHighlightedWithTheirLineEnd) {
    EditorRecord& r = viewer();
    const Lines text = lines(r);
    // Line and column count from 0; paragraphStart turns the line into a character offset, so
    // column 76 is the first character of a value.
    const auto at = [&](int line, int column) { return r.edit->formatAt(r.edit->paragraphStart(line) + column); };
    EXPECT_EQ(at(6, 0).bold, 1);
    EXPECT_EQ(at(6, 0).colour, Blue);
    EXPECT_EQ(at(6, 4).colour, Blue);
    const int option = lineOf(text, "Option");
    EXPECT_EQ(at(option, 5).bold, 1);
    EXPECT_EQ(at(option, 5).colour, Blue);
    // NE = 50 by (I7): the value text "50     " sits at columns 76 to 82 on the light red
    // ground; the label and the TAB are plain.
    const int ne = lineOf(text, "Number of Pile Elements:");
    EXPECT_EQ(text[static_cast<std::size_t>(ne)].substr(76), "50     ");
    for (int c : {76, 80, 82}) {
        EXPECT_EQ(at(ne, c).background, Grey) << c;
        EXPECT_EQ(at(ne, c).bold, 0) << c;
    }
    for (int c : {0, 75}) {
        EXPECT_NE(at(ne, c).background, Grey) << c;
        EXPECT_EQ(at(ne, c).bold, 0) << c;
        EXPECT_NE(at(ne, c).colour, Blue) << c;
    }
    // The total of soil layers is highlighted like every other value.
    const int total = lineOf(text, "The total number of soil layers:");
    EXPECT_EQ(at(total, 76).background, Grey);
    EXPECT_NE(at(total, 75).background, Grey);
    // The date stands after two TABs and its highlight starts one later.
    const int date = lineOf(text, "Date:");
    EXPECT_EQ(text[static_cast<std::size_t>(date)].substr(75), "\t\t1 Jan 2026");
    // Column 76 holds the second TAB, so the date's first character is at 77.
    EXPECT_NE(at(date, 76).background, Grey);
    EXPECT_EQ(at(date, 77).background, Grey);
    const int segment = lineOf(text, "Length for Pile Segment No");
    // A segment row highlights its number inside the label too: the number's two characters and
    // the one after them.
    EXPECT_EQ(at(segment, 27).background, Grey);
    EXPECT_EQ(at(segment, 29).background, Grey);
    EXPECT_NE(at(segment, 26).background, Grey);
    EXPECT_NE(at(segment, 30).background, Grey);
    // The load sub-heading is underlined over its 21 characters and nothing else is: plain,
    // in the text's own colour, unlike the headings.
    const int load = lineOf(text, "Load at the pile head");
    ASSERT_GT(load, 0);
    EXPECT_EQ(text[static_cast<std::size_t>(load)], "Load at the pile head");
    for (int c : {0, 10, 20}) {
        EXPECT_EQ(at(load, c).underline, 1) << c;
        EXPECT_EQ(at(load, c).bold, 0) << c;
        EXPECT_NE(at(load, c).colour, Blue) << c;
    }
    EXPECT_EQ(at(load + 1, 0).underline, 0);
    EXPECT_EQ(at(ne, 76).underline, 0);
}

// A value too wide for its format shows as asterisks, and the conversion reports error 18.
TEST_F(InputViewerTest, AValueTooWideIsReportedByItsConversion) {
    SECTIONTYPE = 6;
    PILELS = 10.5;
    // Made before the viewer opens, because the error is reported while the text is being
    // formatted.
    const ReportRecorder recorder;
    EXPECT_EQ(valueOf(viewerLines(), "Pile Perimeter (m):"), "**********");
    ASSERT_FALSE(recorder.reports.empty());
    EXPECT_EQ(recorder.reports[0].number, 18);
}

TEST_F(InputViewerTest, AnEmptyTitleHighlightsOnlyItsLineEnd) {
    PROJECTTITLE = "";
    EditorRecord& r = viewer();
    const Lines text = lines(r);
    const int title = lineOf(text, "Project Title:");
    // 75 characters of padded label and the TAB make 76, so nothing stands after the TAB. The TAB
    // itself stays plain.
    EXPECT_EQ(text[static_cast<std::size_t>(title)].size(), 76u);
    EXPECT_NE(r.edit->formatAt(r.edit->paragraphStart(title) + 75).background, Grey);
}

TEST_F(InputViewerTest, ADescriptionOfThreeParagraphsKeepsTheRuleRightBelowIt) {
    PROJECTDESCRIPTION = "First\r\nSecond\r\nThird";
    const Lines text = viewerLines();
    const int d = lineOf(text, "Description:");
    ASSERT_GT(d, 0);
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 1], "Second");
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 2], "Third");
    // Three paragraphs fill lines d to d + 2, so the rule must be line d + 3. A line end counted
    // once too often or too seldom in placing it would move it off that line.
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 3], std::string(75, '-'));
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 4], "");
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 5], "Option");
    const auto debug = harness::debugFileLines();
    for (const char* name : {"IPOS1,=", "IPOS2,=", "Line,="})
        EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [&](const std::string& l) { return l.rfind(name, 0) == 0; }))
            << name;
}

// The Title dialog's multi-line field keeps its line breaks as bare line feeds; each still
// counts as a whole line end, so the rule line stands below the description's last paragraph.
TEST_F(InputViewerTest, ADescriptionAsTheTitleDialogStoresItKeepsTheRuleRightBelowIt) {
    // The second text mixes a lone carriage return with a CR LF pair. Both texts must come out as
    // the same three lines; a pair counted as two line ends would move the rule from d + 3 to d +
    // 4. Nothing here closes the first pass's window, and viewer() returns the newer one.
    for (const char* description : {"First\nSecond\nThird", "First\rSecond\r\nThird"}) {
        PROJECTDESCRIPTION = description;
        EditorRecord& r = viewer();
        const Lines text = lines(r);
        const int d = lineOf(text, "Description:");
        ASSERT_GT(d, 0);
        EXPECT_EQ(text[static_cast<std::size_t>(d)].substr(75), "\tFirst");
        EXPECT_EQ(text[static_cast<std::size_t>(d) + 1], "Second");
        EXPECT_EQ(text[static_cast<std::size_t>(d) + 2], "Third");
        EXPECT_EQ(text[static_cast<std::size_t>(d) + 3], std::string(75, '-'));
        EXPECT_EQ(text[static_cast<std::size_t>(d) + 5], "Option");
        // The highlight runs to the end of the last paragraph and stops there.
        const auto at = [&](int line, int column) { return r.edit->formatAt(r.edit->paragraphStart(line) + column); };
        EXPECT_EQ(at(d + 1, 0).background, Grey);
        EXPECT_EQ(at(d + 2, 4).background, Grey);
        EXPECT_NE(at(d + 3, 0).background, Grey);
    }
}

// A description that begins and ends with a line break: each is one line end, so the item line
// ends at its TAB, the paragraph follows, then one empty line and the rule.
TEST_F(InputViewerTest, ADescriptionBetweenLineBreaksKeepsOneLineForEach) {
    PROJECTDESCRIPTION = "\r\nFirst\r\n";
    const Lines text = viewerLines();
    const int d = lineOf(text, "Description:");
    ASSERT_GT(d, 0);
    EXPECT_EQ(text[static_cast<std::size_t>(d)].substr(75), "\t");
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 1], "First");
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 2], "");
    EXPECT_EQ(text[static_cast<std::size_t>(d) + 3], std::string(75, '-'));
}

// One row of the table below: change sets model values after the restart, then each label is
// looked up with valueOf and its text compared exactly, trailing blanks included. what names the
// case in a failure.
struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::pair<std::string, std::string>> values;  // label -> value text ("(none)": no line)
};

TEST_F(InputViewerTest, EachCodeChoosesItsLines) {
    const Case cases[] = {
        {"English units", [] { UNITTYPE = 2; }, {{"Units of Input and Analyses:", "English Units"}}},
        {"H section",
         [] { SECTIONTYPE = 4; P1 = 0.4; P2 = 0.5; P3 = 0.02; P4 = 0.03; },
         {{"Section Type:", "H Section"},
          {"Section Width (m):", "0.40 "},
          {"Flange Thickness (m):", "0.03 "},
          {"Pile Perimeter (m):", "Default"}}},
        {"user section",
         [] { SECTIONTYPE = 6; P1 = 0.7; PILELS = 10.5; PILEAS = 0.25; PILEI = 0.0042; },
         {{"Section width (m):", "0.70 "},
          {"Pile Perimeter (m):", "**********"},
          {"Section Area (m^2):", "0.250"},
          {"Moment of Inertia (m^4):", "4.200E-03  "}}},
        {"unknown shape", [] { SECTIONTYPE = 7; }, {{"Section Type:", "(none)"}, {"Section Diameter (m):", "(none)"}}},
        {"plastic segments",
         [] { NONLINEARPILE = 1; PILESEGNUM = 2; PILESEGLENGTH(2) = 5; SECTIONYIELDMOMENT(2) = 1500; },
         {{"Plastic Pile Section:", "Yes"},
          {"Pile Segment Number:", "2 "},
          {"Length for Pile Segment No 2  (m):", "5.0   "},
          {"Plastic Moment for Pile Segment No 2  (kN.m):", "1500.00   "}}},
        {"ten segments of stiffness",
         [] { NONLINEARPILE = 0; PILESEGNUM = 10; },
         {{"Bending Stiffness for Pile Segment No 10(kPa):", "0.00      "},
          {"Length for Pile Segment No 10 (m):", "0.0   "}}},
        {"free head", [] { BOUNDARYOPTION = 0; }, {{"Pile Head Boundary Condition:", "Free Pile Head"}}},
        {"partially restrained head",
         [] { BOUNDARYOPTION = 2; PILEHEADSPRING = 5000; },
         {{"Pile Head Boundary Condition:", "Partially Restrained"}, {"Rotational Spring (kN.m/rad):", "5000.00   "}}},
        {"soil codes",
         [] {
             // The codes are stored as reals and their fraction is dropped: 21.9 is read as 21,
             // API Soft Clay, not 22. Since valueOf takes the first match, the model name comes
             // from layer 1, while the subgrade line comes from layer 4, the first here whose
             // model has one; 1.0e9 needs 13 characters with two decimals and its field has 10,
             // hence the asterisks.
             LAYERNO = 4;
             PYPARA(6, 1) = 21.9;
             PYPARA(7, 1) = -1.5;
             PYPARA(6, 2) = 10.99;
             PYPARA(6, 3) = 12.0;
             PYPARA(6, 4) = 24;
             PYPARA(5, 4) = 1.0e9;
             LAYERNAME(2) = "   Loose";
             WATERTABLE(3) = 2;
             LAYERTYPE(1) = 1;
         },
         {{"Soil Layer Type:", "Null Material"},
          {"Soil Model Type:", "API Soft Clay"},
          {"Increase rate of undrained shear strength with depth (kPa/m):", "-1.50  "},
          {"Subgrade K (kN/m^3):", "**********"}}},
        {"head loads: the head node's force and moment, not the next node's",
         [] {
             // Entries 1 and 2 of LOADINPUT are the head's force and moment, while entry 3 and
             // VERTICALLOADINPUT(2) belong to the next node. Their different values would show up
             // if the wrong node were read.
             LOADINPUT(1) = 120; LOADINPUT(2) = -35.5; LOADINPUT(3) = 7;
             VERTICALLOADINPUT(1) = 900; VERTICALLOADINPUT(2) = 11;
         },
         {{"Horizontal force at pile head (kN):", "120.00    "},
          {"Bending moment at pile head (kN.m):", "-35.50    "},
          {"Vertical force at pile head (kN):", "900.00    "}}},
        {"cyclic with a distributed row",
         [] {
             DEFAULTCYCLELOADING = 2;
             CYCLELOADNUMBER = 20;
             DEFAULTDISTRIBUTEDLOAD = 2;
             DISTRILOADNUM = 1;
             // Row 1 points to node 11, and the loads are kept under the node, not the row. With
             // 25 m in 50 elements a node step is 0.5 m, so the depth is (11 - 1) * 0.5 = 5.00.
             DISTRILOADNODEARRAY(1) = 11;
             DISTRIHORLOADARRAY(11) = 12.5;
             DISTRIBMARRAY(11) = -3;
             PL = 25;
             NE = 50;
         },
         {{"Load Type:", "Cyclic"},
          {"Number of Cyclic Loads:", "20  "},
          {"Distributed load along the pile shaft:", "Yes"},
          {"Number of Distributed Load Points:", "1   "},
          {"Distributed Load No:", "1  "},
          {"Distributed Load Depth (m):", "5.00   "},
          {"Distributed Horizontal Load (kN/m):", "12.50     "},
          {"Distributed Bending Moment (kN.m/m):", "-3.00     "}}},
        {"a row below the pile's toe shows what its node holds",
         [] {
             DEFAULTDISTRIBUTEDLOAD = 2;
             DISTRILOADNUM = 1;
             // (300 - 1) * 0.5 = 149.50 m, far below the toe at 25 m: the depth is shown as
             // computed, without being held to the pile's length.
             DISTRILOADNODEARRAY(1) = 300;
             DISTRIHORLOADARRAY(300) = 4;
             PL = 25;
             NE = 50;
         },
         {{"Distributed Load No:", "1  "},
          {"Distributed Load Depth (m):", "149.50 "},
          {"Distributed Horizontal Load (kN/m):", "4.00      "}}},
        {"a row at the head's node",
         [] {
             DEFAULTDISTRIBUTEDLOAD = 2;
             DISTRILOADNUM = 1;
             // No element lies above node 1, so its depth is 0.00 whatever the pile's length and
             // element count, and neither is set here.
             DISTRILOADNODEARRAY(1) = 1;
             DISTRIHORLOADARRAY(1) = 4;
         },
         {{"Distributed Load Depth (m):", "0.00   "}, {"Distributed Horizontal Load (kN/m):", "4.00      "}}},
        {"a pile of one element: node 2 at its toe",
         [] {
             DEFAULTDISTRIBUTEDLOAD = 2;
             DISTRILOADNUM = 1;
             DISTRILOADNODEARRAY(1) = 2;
             PL = 25;
             NE = 1;
         },
         {{"Distributed Load Depth (m):", "25.00  "}}},
        {"a row on a node past the arrays",
         [] {
             DEFAULTDISTRIBUTEDLOAD = 2;
             DISTRILOADNUM = 1;
             // The row's number is still printed, but for a node outside the arrays there is no
             // depth line at all.
             DISTRILOADNODEARRAY(1) = 302;
         },
         {{"Distributed Load No:", "1  "}, {"Distributed Load Depth (m):", "(none)"}}},
        {"group effect",
         [] {
             DEFAULTGROUPEFFECTS = 2;
             LAYERNO = 3;
             PMARRAY(2) = 0.7;
         },
         {{"Pile Group Effect:", "Yes"},
          {"Number of P-Multiplier:", "3 "},
          {"P-Multiplier for Layer No 1  : ", "1.00      "},
          {"P-Multiplier for Layer No 2  : ", "0.70      "}}},
    };
    for (const Case& c : cases) {
        // Restarted for every case, so that a code set by one does not carry over to the next.
        // SetUp is not repeated, so the project date set there is not set again.
        stopProgramToolkit();
        startProgramToolkit();
        c.change();
        const Lines text = viewerLines();
        for (const auto& [label, value] : c.values) EXPECT_EQ(valueOf(text, label), value) << c.what << ": " << label;
    }
}

TEST_F(InputViewerTest, AMissingChoiceLeavesNoGap) {
    // 7, 3, 2 and 44 are values for which the viewer has no text: no section type, head condition,
    // water line or model block. The test then counts lines to see that the text closes up where
    // they are left out.
    SECTIONTYPE = 7;
    BOUNDARYOPTION = 3;
    LAYERNO = 2;
    WATERTABLE(1) = 2;
    PYPARA(6, 1) = 44;
    LAYERNAME(1) = "   Loose";
    WATERTABLE(2) = 0;
    PYPARA(6, 2) = 0;
    const Lines text = viewerLines();
    // The blank line of the section follows the pile type line.
    const int type = lineOf(text, "Pile Type");
    EXPECT_EQ(text[static_cast<std::size_t>(type) + 1], "");
    EXPECT_EQ(text[static_cast<std::size_t>(type) + 2].rfind("Pile Length (m):", 0), 0u);
    // No head condition: the blank line stands right before the rule.
    const int rule = lineOf(text, std::string(85, '-'), lineOf(text, "Pile Input"));
    EXPECT_EQ(text[static_cast<std::size_t>(rule) - 1], "");
    EXPECT_EQ(text[static_cast<std::size_t>(rule) - 2].rfind("Bending Stiffness", 0), 0u);
    // Layer 1: name with its leading blanks moved behind it, no water line, no model lines.
    const int name = lineOf(text, "Soil Layer Name:");
    EXPECT_EQ(text[static_cast<std::size_t>(name)].substr(76), "Loose   ");
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 1].rfind("Soil Layer Type:", 0), 0u);
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 2].rfind("Soil Layer Thickness (m):", 0), 0u);
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 3], "");
    // name + 4 begins layer 2 with its number line; its water line follows two lines further down.
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 4].rfind("Soil Layer No:", 0), 0u);
    // Layer 2, above the water table and of model code 0: its "No" line, and no model lines
    // before the rule.
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 6].substr(0, 30), "Soil Layer under water table: ");
    EXPECT_EQ(text[static_cast<std::size_t>(name) + 6].substr(76), "No");
    // Searched from layer 2's first line on, or layer 1's thickness would be found again.
    const int thickness = lineOf(text, "Soil Layer Thickness (m):", name + 4);
    EXPECT_EQ(text[static_cast<std::size_t>(thickness) + 1], std::string(85, '-'));
}

// Every model block: its name and its item lines in their order, each row in its own format
// (left-justified in the format's width), and nothing more before the next layer.
TEST_F(InputViewerTest, EveryModelBlockShowsItsParametersInItsOrderAndFormats) {
    // row is the first index of PYPARA that the line shows, format the one its value is written
    // with. What a row means depends on the model: row 2 is a shear strength for clay, a friction
    // angle for sand and a compressive strength for rock.
    struct Item {
        const char* label;
        int row;
        const char* format;
    };
    struct Block {
        int code;
        const char* name;
        std::vector<Item> items;
    };
    // These items look the same in all blocks that use them. E50, J and the modulus growth are
    // written out in the blocks, as their formats differ from one to another: J has F7.3 for code
    // 21 and F7.2 for 22.
    const Item weight{"Soil Unit Weight (kN/m^3):", 1, "(F7.2)"};
    const Item su{"Undrained shear strength (kPa):", 2, "(F7.2)"};
    const Item suRate{"Increase rate of undrained shear strength with depth (kPa/m):", 7, "(F7.2)"};
    const Item phi{"Effective friction angle (deg):", 2, "(F7.2)"};
    const Item subgrade{"Subgrade K (kN/m^3):", 5, "(F10.2)"};
    const Item ucs{"Unconfined Compressive strength (MPa):", 2, "(F7.2)"};
    const Item modulus{"Young's Modulus (kPa):", 4, "(F10.2)"};
    const Block blocks[] = {
        {11, "Air", {weight}},
        {12, "Water", {weight}},
        {21, "API Soft Clay", {weight, su, suRate, {"E50 Parameter:", 3, "(F7.3)"}, {"J Parameter:", 4, "(F7.3)"}}},
        {22, "Soft Clay (Matlock)", {weight, su, suRate, {"E50 Parameter:", 3, "(F7.3)"}, {"J Parameter:", 4, "(F7.2)"}}},
        {23, "Stiff Clay without water (Reese)",
         {weight, su, suRate, {"E50 Parameter:", 3, "(F8.5)"}, {"J Parameter:", 4, "(F8.5)"}}},
        {24, "Modified Stiff Clay without water (Brown)",
         {weight, su, suRate, {"E50 Parameter:", 3, "(F8.5)"}, {"J Parameter:", 4, "(F8.5)"}, subgrade}},
        {25, "Stiff Clay with water (Reese)", {weight, su, suRate, {"E50 Parameter:", 3, "(F8.5)"}, subgrade}},
        {31, "API Sand", {weight, phi, subgrade}},
        {32, "Sand (Reese)", {weight, phi, subgrade}},
        {33, "Liquefied Sand", {}},
        {41, "Weak Rock (Reese)",
         {weight, ucs, {"Increase rate of unconfined compressive strength with depth (MPa/m):", 7, "(F7.2)"},
          {"Eps-rm Parameter:", 3, "(F10.5)"}, {"Initial Modulus, Eir (kPa):", 4, "(F10.2)"}, {"Rock RQD:", 5, "(F7.2)"}}},
        {42, "Strong Rock", {weight, ucs}},
        {43, "Massive Rock", {weight, ucs, modulus, {"Increase rate of Young's Modulus with Depth (kPa/m):", 8, "(F7.2)"}}},
        {51, "Elastic-Plastic Model",
         {weight, ucs, modulus, {"Poisson's Ratio:", 5, "(F7.2)"},
          {"Increase rate of Young's Modulus with Depth (kPa/m):", 8, "(F10.2)"}}},
        {52, "Elastic Model",
         {weight, {"Spring Constant (kPa):", 4, "(F10.2)"},
          {"Increase rate of Spring Constant with Depth (kPa/m):", 8, "(F10.2)"}}},
    };
    // Rows told apart by their values; row 6 is the code.
    const double rows[9] = {0, 17.5, 30.25, 0.0123, 0.75, 150.5, 0, 1.5, 2.25};
    // Moves the leading blanks behind the digits: 17.5 in F7.2 is "  17.50" and becomes "17.50  ".
    // The digits come from formatReal itself, so the test checks which row and format a line uses
    // rather than the conversion.
    const auto valueText = [](double value, const char* format) {
        std::string field = vl::formatReal(value, format).value();
        const std::size_t digits = field.find_first_not_of(' ');
        return field.substr(digits) + std::string(digits, ' ');
    };
    // Must equal the number of blocks, 15, as blocks[k - 1] is read without a bound and the last
    // loop expects a layer for every block.
    LAYERNO = 15;
    for (int k = 1; k <= 15; ++k) {
        for (int r = 1; r <= 8; ++r) PYPARA(r, k) = rows[r];
        // Set after the inner loop, which has just put rows[6], a zero, into the code's row.
        PYPARA(6, k) = blocks[k - 1].code;
    }
    const Lines text = viewerLines();
    int at = 0;
    for (const Block& b : blocks) {
        // The thickness line is the last one before a layer's model lines. Starting at at + 1
        // leaves the previous layer's line behind.
        at = lineOf(text, "Soil Layer Thickness (m):", at + 1);
        ASSERT_GT(at, 0) << b.code;
        std::vector<std::string> expected = {"Soil Model Type:" + std::string(75 - 16, ' ') + "\t" + b.name};
        for (const Item& i : b.items) {
            const std::string label(i.label);
            expected.push_back(label + std::string(75 - label.size(), ' ') + "\t" + valueText(rows[i.row], i.format));
        }
        // Cuts out as many lines as are expected, so a missing, changed or misplaced item shows as
        // a difference; one line too many is caught by the check of the line after. For code 33
        // the expected part is the name line alone.
        const std::vector<std::string> shown(text.begin() + at + 1, text.begin() + at + 1 + static_cast<long>(expected.size()));
        EXPECT_EQ(shown, expected) << b.code;
        // The next layer's blank line, or the rule after the last.
        const std::string& after = text[static_cast<std::size_t>(at) + 1 + expected.size()];
        EXPECT_TRUE(after.empty() || after == std::string(85, '-')) << b.code << ": " << after;
    }
}

TEST_F(InputViewerTest, CountsPastTheArraysShowWhatTheArraysHold) {
    PILESEGNUM = 12;
    LAYERNO = 60;
    DEFAULTGROUPEFFECTS = 2;
    DEFAULTDISTRIBUTEDLOAD = 2;
    DISTRILOADNUM = 400;
    const Lines text = viewerLines();
    // 400 rows are asked for and 301 shown, as are 10 of 12 segments and 50 of 60 layers, for the
    // soil section and the multipliers alike. The printed segment number stays 12: the count is
    // shown as set, the rows stop at the arrays' ends.
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("Distributed Load No:", 0) == 0; }), 301);
    EXPECT_EQ(valueOf(text, "Pile Segment Number:"), "12");
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("Length for Pile Segment", 0) == 0; }), 10);
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("Soil Layer No:", 0) == 0; }), 50);
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("P-Multiplier for Layer No", 0) == 0; }), 50);
}

TEST_F(InputViewerTest, NoLayersShowTheTotalAlone) {
    LAYERNO = 0;
    const Lines text = viewerLines();
    const int total = lineOf(text, "The total number of soil layers:");
    EXPECT_EQ(text[static_cast<std::size_t>(total)].substr(76), "0 ");
    EXPECT_EQ(text[static_cast<std::size_t>(total) + 1], std::string(85, '-'));
}

TEST_F(InputViewerTest, TwoCallsOpenTwoWindowsWithTheSameText) {
    EditorRecord& first = viewer();
    // Number and text are copied before the second call, so the comparison does not depend on what
    // that call does to the first record.
    const int window = first.window;
    const std::string text = first.edit->text();
    EditorRecord& second = viewer();
    EXPECT_NE(second.window, window);
    EXPECT_EQ(second.edit->text(), text);
}

}  // namespace

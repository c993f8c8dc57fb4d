// The report file and its frame, the title block, the soil layers and the p-y parameters, and
// the calls that style them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/letters/windows1252.h"
#include "results/report/reportpyparameters.h"
#include "tests/results/report/reportfixture.h"

namespace {

using Report = ReportTest;

TEST_F(Report, EveryLineIsBlankPaddedTo256CharactersAndEndsInCrLf) {
    LAYERNO = 1;
    LAYERNAME(1) = "Sand";
    PYPARA(6, 1) = 31;
    PILESECNUM = 1;
    STSECTION(1) = 1;
    PILEN = 2;
    NE = 25;
    ReportWriter w;
    composeReport(w);
    const std::string& text = w.content();
    ASSERT_EQ(text.size() % 258, 0u);
    const std::vector<std::string> lines = harness::crlfLines(text, harness::LastLine::Kept);
    ASSERT_EQ(lines.size(), text.size() / 258);
    int blank = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 256u);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        if (visible(line).empty()) ++blank;
    }
    EXPECT_GT(blank, 10);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(Report, TheFileReplacesAnOldOneAndOpensTheWindowOnIt) {
    { std::ofstream("VellisontOutPut.DAT") << "an older project's report\r\n"; }
    RecordingWindow window;
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    showReport(window);
    ReportWriter w;
    composeReport(w);
    EXPECT_EQ(harness::fileBytes("VellisontOutPut.DAT"), w.content());
    EXPECT_EQ(window.opened, (std::vector<std::pair<int, int>>{{1536, 648}}));
    // The file is written and closed before the window opens; the debug line names it.
    EXPECT_EQ(window.fileWhenOpened, std::vector<std::string>{w.content()});
    EXPECT_EQ(window.debugLines, std::vector<std::string>{"VellisontOutPut.DAT"});
    const std::string written = std::filesystem::current_path() / "VellisontOutPut.DAT";
    EXPECT_EQ(window.loaded, std::vector<std::string>{written});
    EXPECT_TRUE(window.messages.empty());
}

// The report goes into the current directory (where the file dialogs chose last), wherever the
// project lies.
TEST_F(Report, TheFileGoesIntoTheCurrentDirectory) {
    namespace fs = std::filesystem;
    fs::create_directories("job/site");
    fs::create_directory("elsewhere");
    INPUTFILENAME = (fs::current_path() / "job/site/quay.grp").string();
    fs::current_path("elsewhere");
    RecordingWindow window;
    showReport(window);
    fs::current_path("..");
    EXPECT_TRUE(fs::is_regular_file("elsewhere/VellisontOutPut.DAT"));
    EXPECT_FALSE(fs::exists("job/site/VellisontOutPut.DAT"));
    EXPECT_EQ(window.loaded, std::vector<std::string>{(fs::current_path() / "elsewhere/VellisontOutPut.DAT").string()});
    INPUTFILENAME = "";
}

// The editor gets the file's lines as written, each of 256 characters with the blanks that end
// it, and the styling comes in one call.
TEST_F(Report, TheEditorShowsTheLinesAsWrittenAndGetsEveryRangeAtOnce) {
    LAYERNO = 1;
    LAYERNAME(1) = "Sand";
    PYPARA(6, 1) = 31;
    PILESECNUM = 1;
    STSECTION(1) = 1;
    PILEN = 2;
    NE = 4;
    RecordingWindow window;
    showReport(window);
    const ComposedReport c = composed();
    std::vector<std::string> shown;
    for (std::size_t at = 0, end = 0; (end = window.shownText.find('\n', at)) != std::string::npos; at = end + 1)
        shown.push_back(window.shownText.substr(at, end - at));
    ASSERT_EQ(shown.size(), c.lines.size());
    EXPECT_EQ(window.shownText.back(), '\n');
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].size(), 256u) << "line " << i + 1;
        EXPECT_EQ(shown[i], c.lines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(shown[10].substr(0, 32), "No   \tThickness (m)  \tLayer Name");
    EXPECT_EQ(window.formatCalls, 1);
    EXPECT_EQ(window.formats.size(), c.ranges.size());
}

// What the report does in a folder that takes no new file; as an ordinary user (an
// administrator may write anywhere, so it runs as one in a child process).
TEST_F(Report, AFolderThatTakesNoFileGivesAMessageAndNoWindowAndKeepsTheOldFile) {
    namespace fs = std::filesystem;
    fs::create_directory("locked");
    { std::ofstream("locked/VellisontOutPut.DAT") << "old report"; }
    ::chmod("locked/VellisontOutPut.DAT", 0666);
    ::chmod("locked", 0555);
    ::chmod(".", 0755);
    const auto run = [] {
        if (::chdir("locked") != 0) return 3;
        RecordingWindow window;
        showReport(window);
        if (window.messages.size() != 1 || !window.opened.empty() || !window.loaded.empty()) return 1;
        const std::string& m = window.messages[0];
        const bool named = m.find("VellisontOutPut.DAT") != std::string::npos &&
                           m.find("Permission denied") != std::string::npos;
        return named ? 0 : 2;
    };
    int outcome = 0;
    if (::geteuid() != 0) {
        outcome = run();
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
            ::_exit(run());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        outcome = WEXITSTATUS(status);
        if (outcome == 77) GTEST_SKIP() << "no ordinary user to run as";
    }
    EXPECT_EQ(outcome, 0) << "1: a window or not one message, 2: the message names no file or reason";
    EXPECT_EQ(harness::fileBytes("locked/VellisontOutPut.DAT"), "old report");
    ::chmod("locked", 0755);
}

// A file the disk takes only in part (here a limit on the file's size, as a full disk would) is
// not put in place: the message tells why, no window opens and the old report stays.
TEST_F(Report, AFileWrittenOnlyInPartGivesAMessageAndNoWindowAndKeepsTheOldFile) {
    PILEN = 4;
    NE = 100;
    { std::ofstream("VellisontOutPut.DAT") << "old report"; }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        RecordingWindow window;
        showReport(window);
        if (window.messages.size() != 1 || !window.opened.empty() || !window.loaded.empty()) ::_exit(1);
        ::_exit(window.messages[0].find("File too large") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a window or not one message, 2: the message gives no reason";
    EXPECT_EQ(harness::fileBytes("VellisontOutPut.DAT"), "old report");
}

TEST_F(Report, TheTitleBlockAndTheEmptyLayerTable) {
    JOBNUMBER = "  J-17";
    DESIGNENGINEER = "A. Engineer";
    PROJECTDATE = "12/12/2026";
    PROJECTTIME = "15:20";
    CLIENTNAME = "Port Authority";
    PROJECTTITLE = "Quay Wall Piles";
    PROJECTDESCRIPTION = "   Line one\r\nline two " + std::string(300, 'x');
    const ComposedReport r = composed();
    EXPECT_EQ(r.line(1), std::string(76, '='));
    EXPECT_EQ(r.line(2), "Job Number: J-17");
    EXPECT_EQ(r.line(3), "Designed by: A. Engineer");
    EXPECT_EQ(r.line(4), "Date: 12/12/2026 15:20");
    EXPECT_EQ(r.line(5), "Client: Port Authority");
    EXPECT_EQ(r.line(6), "Analysis File Name: Quay Wall Piles");
    // 240 characters of the description, its line break made blanks, its leading blanks gone.
    EXPECT_EQ(r.line(7), "Description: Line one  line two " + std::string(218, 'x'));
    EXPECT_EQ(r.line(8), "");
    EXPECT_EQ(r.line(9), "1.0 Soil Layers");
    EXPECT_EQ(r.line(10), "");
    EXPECT_EQ(r.lines[10].substr(0, 72), "No   \tThickness (m)  \tLayer Name" + std::string(40, ' '));
    EXPECT_EQ(r.line(12), "");
    EXPECT_EQ(r.lineOf("2.0 Detailed p-y curve parameters"), 13);
}

// A project of both kinds of letters (one-byte letters of an older file, UTF-8 with a letter the
// code page lacks): the report is UTF-8 throughout, its lines and columns count letters, and a
// cut falls between letters.
TEST_F(Report, TextsOfBothKindsOfLettersAreWrittenInUtf8CountedInLetters) {
    CLIENTNAME = "\u0141\u00f3d\u017a \u0153uvre";
    PROJECTTITLE = "Quai \xE8\xE9 " + std::string(240, 'x');
    LAYERNO = 2;
    LAYERNAME(1) = "Argile \xE9paisse";
    LAYERNAME(2) = std::string(49, 'g') + "\u0119\u0119";
    PYPARA(6, 1) = 31;
    const ComposedReport r = composed();
    EXPECT_EQ(r.line(5), "Client: \u0141\u00f3d\u017a \u0153uvre");
    // The line's 256 letters end the title: "Analysis File Name: " and 236 of its letters.
    EXPECT_EQ(r.line(6), "Analysis File Name: Quai \u00e8\u00e9 " + std::string(228, 'x'));
    EXPECT_EQ(r.line(12).substr(22), "Argile \u00e9paisse");
    EXPECT_EQ(r.line(13).substr(22), std::string(49, 'g') + "\u0119");  // 50 letters
    for (const std::string& line : r.lines) {
        EXPECT_TRUE(isUtf8(line)) << line;
        EXPECT_EQ(letterCount(line), 256u) << line;
    }
    // A layer name's value range covers its letters.
    const int name = r.lineOf("Soil Layer Name: " + std::string(49, 'g') + "\u0119\u0119");
    ASSERT_GT(name, 0);
    EXPECT_EQ(r.rangesOn(name), (std::vector<ReportRange>{{name, RangeShape::Value, 16, 51, RangeFormat::Value}}));
}

TEST_F(Report, EmptyTitleFieldsLeaveTheirLabels) {
    const ComposedReport r = composed();
    EXPECT_EQ(r.line(2), "Job Number:");
    EXPECT_EQ(r.line(4), "Date:");
    EXPECT_EQ(r.line(7), "Description:");
}

TEST_F(Report, LayerRowsHoldThicknessAndTheNameCutTo50) {
    LAYERNO = 2;
    LAYERTHK(1) = 2.5;
    LAYERNAME(1) = "Clay" + std::string(56, 'c');
    LAYERTHK(2) = 12.3456;
    LAYERNAME(2) = "  Sand";
    const ComposedReport r = composed();
    EXPECT_EQ(r.line(12), "1    \t2.500          \tClay" + std::string(46, 'c'));
    EXPECT_EQ(r.lines[12].substr(0, 72), "2    \t12.346         \tSand" + std::string(46, ' '));
    EXPECT_EQ(r.line(14), "");
    EXPECT_EQ(r.lineOf("2.0 Detailed p-y curve parameters"), 15);
}

// Lines of parameters by model code and soil class: the block of a layer is 5 + P lines, so
// section 3.0 starts at S2 + 2 + 5 + P for one layer.
TEST_F(Report, ParameterLinesByModelAndSoilClass) {
    struct Case {
        double code;
        int soilClass, lines;
    };
    const Case cases[] = {{21, 2, 4}, {22, 2, 4}, {23, 2, 4}, {24, 2, 5}, {25, 2, 4}, {31, 3, 2}, {32, 3, 2},
                          {33, 3, 0}, {41, 4, 6}, {42, 4, 2}, {43, 4, 6}, {44, 4, 5}, {51, 1, 3}, {51, 2, 5},
                          {51, 3, 4}, {51, 4, 5}, {52, 3, 2}, {11, 1, 0}, {12, 1, 0}, {99, 2, 0}, {21.9, 2, 4}};
    for (const Case& c : cases) {
        LAYERNO = 1;
        PYPARA(6, 1) = c.code;
        LAYERTYPE(1) = c.soilClass;
        const ComposedReport r = composed();
        const int s2 = 13 + 1;
        ASSERT_EQ(r.line(s2), "2.0 Detailed p-y curve parameters");
        EXPECT_EQ(r.lineOf("3.0 Pile Sections"), s2 + 2 + 5 + c.lines) << c.code << " class " << c.soilClass;
        EXPECT_EQ(r.line(s2 + 2 + 4 + c.lines), "") << c.code;
    }
}

TEST_F(Report, AWeakRockBlockWithItsEightDecimalStrainFactor) {
    LAYERNO = 1;
    LAYERNAME(1) = "Weathered sandstone";
    LAYERTYPE(1) = 4;
    PYPARA(1, 1) = 21.5;
    PYPARA(2, 1) = 5000;
    PYPARA(3, 1) = 0.0005;
    PYPARA(4, 1) = 2.0e6;
    PYPARA(5, 1) = 75;
    PYPARA(6, 1) = 41;
    PYPARA(7, 1) = 12.25;
    PYPARA(8, 1) = 1500;
    const ComposedReport r = composed();
    const std::vector<std::string> block = {"Soil Layer No: 1",
                                            "Soil Layer Name: Weathered sandstone",
                                            "p-y curve model: Weak Rock - Reese",
                                            "Total unit weight (kN/m^3): 21.50",
                                            "Unconfined Compressive Strength (kPa): 5000.00",
                                            "Increment rate of UCS from the layer top (kPa/m): 12.25",
                                            "Rock Strain factor: 0.00050000",
                                            "Rock Modulus at the layer top (kPa): 2000000.00",
                                            "RQD: 75.00",
                                            "Increment rate of Rock Modulus from the layer top (kPa/m): 1500.00",
                                            ""};
    const int b = 13 + 1 + 2;
    for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(r.line(b + static_cast<int>(k)), block[k]);
    // Every value range starts where its label ends and covers the value and one blank.
    const std::vector<std::pair<int, int>> values = {{15, 1}, {16, 19}, {16, 17}, {28, 5}, {39, 7},
                                                     {50, 5}, {20, 10}, {37, 10}, {5, 5}, {59, 7}};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int L = b + static_cast<int>(k);
        EXPECT_EQ(r.rangesOn(L), (std::vector<ReportRange>{
                                     {L, RangeShape::Value, values[k].first, values[k].second, RangeFormat::Value}}))
            << r.line(L);
    }
}

TEST_F(Report, LabelsWithoutTheirBlankKeepTheValueColumn) {
    for (int code : {42, 43}) {
        LAYERNO = 1;
        PYPARA(6, 1) = code;
        PYPARA(7, 1) = 12.25;
        const ComposedReport r = composed();
        const int L = 13 + 1 + 2 + 5;
        EXPECT_EQ(r.line(L), "Increment rate of UCS from the layer top (kPa/m):12.25");
        EXPECT_EQ(r.rangesOn(L), (std::vector<ReportRange>{{L, RangeShape::Value, 50, 5, RangeFormat::Value}}));
    }
}

TEST_F(Report, ElasticModelLinesAreCountedButNotStyled) {
    LAYERNO = 2;
    PYPARA(6, 1) = 52;
    PYPARA(4, 1) = 8000;
    PYPARA(6, 2) = 31;
    const ComposedReport r = composed();
    const int b1 = 13 + 2 + 2, b2 = b1 + 5 + 2;
    EXPECT_EQ(r.line(b1 + 4), "Modulus of Subgrade Reaction(kN/m/m), Kh: 8000.00");
    EXPECT_EQ(r.line(b1 + 5), "Increment of Modulus of Subgrade Reaction (kN/m^3), dKh: 0.00");
    EXPECT_TRUE(r.rangesOn(b1 + 4).empty());
    EXPECT_TRUE(r.rangesOn(b1 + 5).empty());
    EXPECT_EQ(r.line(b2), "Soil Layer No: 2");
    EXPECT_EQ(r.rangesOn(b2), (std::vector<ReportRange>{{b2, RangeShape::Value, 15, 1, RangeFormat::Value}}));
}

TEST_F(Report, AModelCodeWithoutANameShowsNoName) {
    LAYERNO = 1;
    PYPARA(6, 1) = 21.9;
    EXPECT_EQ(composed().line(18), "p-y curve model: API Soft Clay");
    // A later report of an unknown code does not show the earlier report's name.
    PYPARA(6, 1) = 99;
    EXPECT_EQ(composed().line(18), "p-y curve model:");
    EXPECT_EQ(PYCURVEMODEL(1).trimmed(), "");
}

TEST_F(Report, TheHeaderAndPyRangesAreFormattedAtTheirPositions) {
    LAYERNO = 1;
    LAYERNAME(1) = " Sand ";
    PYPARA(1, 1) = 18;
    PYPARA(2, 1) = 35;
    PYPARA(6, 1) = 31;
    RecordingWindow window;
    showReport(window);
    const auto P = RecordingWindow::position;
    const auto label = [&](int L, int n, RangeFormat f) { return FormatCall{P(L) - 1, P(L) - 1 + n, f}; };
    const auto value = [&](int L, int k, int m) { return FormatCall{P(L) + k, P(L) + k + m, RangeFormat::Value}; };
    const std::vector<FormatCall> expected = {
        label(2, 10, RangeFormat::Bold), label(3, 11, RangeFormat::Bold), label(4, 5, RangeFormat::Bold),
        label(5, 7, RangeFormat::Bold), label(6, 19, RangeFormat::Bold), label(7, 12, RangeFormat::Bold),
        label(9, 15, RangeFormat::Bold), label(11, 80, RangeFormat::Underlined),
        // S2 = 14 as a whole line, its length asked of the editor.
        {P(14) - 1, P(14) - 1 + 256, RangeFormat::Bold},
        value(16, 15, 1), value(17, 16, 4), value(18, 16, 8), value(19, 28, 5), value(20, 32, 5), value(21, 39, 4),
        // "3.0 Pile Sections" as a heading: its 17 characters and the blank after them.
        {P(23), P(23) + 17, RangeFormat::Bold}};
    ASSERT_GE(window.formats.size(), expected.size());
    EXPECT_EQ(std::vector<FormatCall>(window.formats.begin(), window.formats.begin() + expected.size()), expected);
    EXPECT_EQ(window.lengthAsked, std::vector<int>{14});
}

}  // namespace

// The text companion file, the text model reader and its change check, and the soil verification.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "model/checkinputfilechange.h"
#include "model/clearmodel.h"
#include "model/openinputtxtfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "model/textmodelfile.h"
#include "model/verifyinputfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"
#include "projectfixture.h"

using namespace testproject;

namespace {

class TextFiles : public ProjectTest {
protected:
    std::vector<std::string> companion() {
        const std::string path = dir.file("quay.DAT");
        const FileStatus s = SAVEINPUTTXTFILE(path);
        EXPECT_TRUE(s.ok) << s.message;
        return harness::crlfLines(harness::fileBytes(path), harness::LastLine::MustEnd);
    }
};

TEST_F(TextFiles, CompanionOfANewProjectLineByLine) {
    clearModel();  // a program just started: nothing has set the single pile's loads
    DEFAULTNEWINPUTFILE();
    DEFAULTDISTRIBUTEDLOAD = 1;
    DEFAULTGROUPEFFECTS = 1;
    const std::vector<std::string> l = companion();
    // 43 + 7 P + 7 L + K lines for 4 piles, 2 layers and 1 output node, then 4 + C lines for the
    // names of C load cases and the stamp.
    ASSERT_EQ(l.size(), 43u + 7 * 4 + 7 * 2 + 1 + 4 + 1);

    EXPECT_EQ(l[0], "Tarnwik 2015.06.22");
    EXPECT_EQ(l[1], "Title");
    EXPECT_EQ(l[2], "Project Name Put Here" + std::string(256 - 21, ' '));
    EXPECT_EQ(l[3].size(), 64u);
    EXPECT_EQ(l[6], "07 Sep 2021" + std::string(64 - 11, ' '));
    EXPECT_EQ(l[7], "Notes" + std::string(1280 - 5, ' '));
    EXPECT_EQ(l[8], "Option");
    EXPECT_EQ(l[9], "100");
    EXPECT_EQ(l[10], " 50");
    EXPECT_EQ(l[11], "    1.20000000000000E+00");
    EXPECT_EQ(l[12], "    1.00000000000000E-05");
    EXPECT_EQ(l[13], "    1.00000000000000E-01");
    EXPECT_EQ(l[14], " 50");
    EXPECT_EQ(l[15], "1");
    EXPECT_EQ(l[16], "Pile");
    EXPECT_EQ(l[17], "  4");
    EXPECT_EQ(l[18], "  1");
    // The section: installation, shape, widths, inertias, modulus, five dimensions.
    EXPECT_EQ(l[19], " 2");
    EXPECT_EQ(l[20], " 1");
    EXPECT_EQ(l[21], "    6.00000000000000E-01");
    EXPECT_EQ(l[22], "    6.00000000000000E-01");
    EXPECT_EQ(l[25], "    3.50000000000000E+07");
    EXPECT_EQ(l[26], "    6.00000000000000E-01");
    EXPECT_EQ(l[27], "    0.00000000000000E+00");
    EXPECT_EQ(l[30], "    0.00000000000000E+00");
    // Pile 1 at (-1.8, -1.8), vertical, 25 m long.
    EXPECT_EQ(l[31], "1");
    // The coordinates are computed, a bit off -1.8: no open reads their lines back, which show
    // them in 15 digits, as every real but the few an open takes.
    ASSERT_EQ(PILEXG(1), -1.7999999999999998);
    EXPECT_EQ(l[32], "   -1.80000000000000E+00");
    EXPECT_EQ(l[33], "   -1.80000000000000E+00");
    EXPECT_EQ(l[34], "    0.00000000000000E+00");
    EXPECT_EQ(l[36], "    2.50000000000000E+01");
    EXPECT_EQ(l[55], "    1.00000000000000E+01");  // pile-top level
    EXPECT_EQ(l[56], "1");                         // rigid heads, no spring line
    EXPECT_EQ(l[57], "Soil");
    EXPECT_EQ(l[58], " 2");
    EXPECT_EQ(l[59], "New First Layer - Sand" + std::string(256 - 22, ' '));
    EXPECT_EQ(l[60], " 1");
    EXPECT_EQ(l[61], "    5.00000000000000E+00");
    EXPECT_EQ(l[62], " 3");
    // The sand's k is computed, and shown in 15 digits as well.
    EXPECT_EQ(l[63], "    1.70000000000000E+01    3.50000000000000E+01    0.00000000000000E+00"
                     "    0.00000000000000E+00    2.03731860635251E+04    3.20000000000000E+01"
                     "    0.00000000000000E+00    0.00000000000000E+00");
    EXPECT_EQ(l[69], "Load");
    EXPECT_EQ(l[70], "1");  // static: no cycle line
    EXPECT_EQ(l[71], "1");  // p-multiplier option
    EXPECT_EQ(l[72], "    1.00000000000000E+00    1.00000000000000E+00");
    EXPECT_EQ(l[76], "    0.00000000000000E+00    0.00000000000000E+00    0.00000000000000E+00");
    EXPECT_EQ(l[77], " 1");
    EXPECT_EQ(l[78], " 1");
    EXPECT_EQ(l[79], "GUI");
    EXPECT_EQ(l[80], "  16184544");
    EXPECT_EQ(l[81], "  1  1  1");
    EXPECT_EQ(l[84], "  1");
    EXPECT_EQ(l[85], "  2");
    // What the project file cannot hold and nothing above gives, and the stamp of the project
    // file's input the companion was written with.
    EXPECT_EQ(l[86], "Names");
    EXPECT_EQ(l[87], "  1");
    EXPECT_EQ(l[88], "Load Case 1" + std::string(256 - 11, ' '));
    EXPECT_EQ(l[89], "Stamp");
    EXPECT_EQ(l[90], stampText(*modelInputStamp()));
    EXPECT_EQ(l[90].find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(l[90].size(), 16u);
}

TEST_F(TextFiles, CompanionWritesEveryOptionalGroup) {
    fillEveryBlock();
    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    PILEHEADSPRING = 250.5;
    PILETYPEG(3) = 12;
    PILESECNUM = 12;
    PYPARA(7, 2) = 1.0E-120;
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = 3;
    const int nodes[] = {2, 5, 4};
    for (int m = 1; m <= 3; ++m) {
        DISTRILOADNODEARRAY(m) = nodes[m - 1];
        DISTRIHORLOADARRAY(nodes[m - 1]) = 10.0 * m;
        DISTRIBMARRAY(nodes[m - 1]) = -1.5 * m;
        DISTRIDISPARRAY(nodes[m - 1]) = 0.0;
    }
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY(2) = 0.75;
    const std::vector<std::string> l = companion();
    const std::string text = harness::fileBytes(dir.file("quay.DAT"));

    // 12 sections of 12 lines, 3 piles, 3 layers, cyclic loading, 3 distributed-load rows.
    std::size_t pileAt = 19 + 12 * 12;
    EXPECT_EQ(l[pileAt + 12], "*");  // a section number too wide for its one character
    const std::size_t springAt = pileAt + 6 * 3 + 1;
    EXPECT_EQ(l[springAt], "2");
    EXPECT_EQ(l[springAt + 1], "    2.50500000000000E+02");
    EXPECT_EQ(l[springAt + 2], "Soil");
    EXPECT_NE(text.find("    1.00000000000000-120"), std::string::npos);
    const std::size_t loadAt = springAt + 2 + 2 + 5 * 3;
    EXPECT_EQ(l[loadAt], "Load");
    EXPECT_EQ(l[loadAt + 1], "0");
    EXPECT_EQ(l[loadAt + 2], "   20");
    EXPECT_EQ(l[loadAt + 3], "2");
    EXPECT_EQ(l[loadAt + 4], es(0.8 - 0.1) + es(0.9));  // 0.7000000000000001 in 15 digits: no open reads it
    const std::size_t distributedAt = loadAt + 4 + 3 + 1;
    EXPECT_EQ(l[distributedAt], " 0");
    EXPECT_EQ(l[distributedAt + 1], "  3");
    EXPECT_EQ(l[distributedAt + 2], "   2" + es(10.0) + es(-1.5) + es(0.0));
    EXPECT_EQ(l[distributedAt + 3].size(), 76u);
    EXPECT_EQ(l[distributedAt + 3].substr(0, 4), "   5");
    EXPECT_EQ(l[distributedAt + 4].substr(0, 28), "   4" + es(30.0));
    EXPECT_EQ(l[distributedAt + 5], " 0");
    EXPECT_EQ(l[distributedAt + 7], es(0.75));
    EXPECT_EQ(l[distributedAt + 9], "GUI");
    const std::size_t namesAt = l.size() - 6;
    EXPECT_EQ(l[namesAt - 1], "  5");
    EXPECT_EQ(l[namesAt], "Names");
    EXPECT_EQ(l[namesAt + 1], "  2");
}

// Line breaks, tabs and backslashes of a text would break its line or read as other characters:
// they are written as pairs, and nothing else of a text changes.
TEST_F(TextFiles, CompanionTextsStayOneLineEach) {
    DEFAULTNEWINPUTFILE();
    PROJECTDESCRIPTION = "Berth 4\nnorth\r\nrow\ta\\b";
    LAYERNAME(1) = "Sand\\Gravel";
    const std::vector<std::string> l = companion();
    ASSERT_EQ(l.size(), 43u + 7 * 4 + 7 * 2 + 1 + 4 + 1);
    EXPECT_EQ(l[7], "Berth 4\\nnorth\\r\\nrow\\ta\\\\b" + std::string(1280 - 22, ' '));
    EXPECT_EQ(l[59], "Sand\\\\Gravel" + std::string(256 - 11, ' '));
    std::string back;
    ASSERT_TRUE(textmodel::unescapedText(l[7], back));
    EXPECT_EQ(back, std::string(PROJECTDESCRIPTION.view()));
    for (const char* bad : {"a\\", "a\\x", "\\"}) EXPECT_FALSE(textmodel::unescapedText(bad, back)) << bad;
    // A line of megabytes is read no further than the length it may have, and one more.
    ASSERT_TRUE(textmodel::unescapedText(std::string(10'000'000, 't') + "\\q", back, 256));
    EXPECT_EQ(back.size(), 257u);
}

TEST_F(TextFiles, CompanionNameAndAtomicWrite) {
    EXPECT_EQ(companionFileName("/work/quay.grp"), "/work/quay.DAT");
    EXPECT_EQ(companionFileName("  /work/quay.GRP  "), "/work/quay.DAT");
    EXPECT_EQ(companionFileName("/work/quay"), "/work/quay.DAT");
    EXPECT_EQ(companionFileName("/work/quay.dat"), "/work/quay.dat.DAT");
    EXPECT_EQ(companionFileName("ab"), "ab.DAT");

    DEFAULTNEWINPUTFILE();
    const std::string path = dir.file("locked.DAT");
    harness::writeFileBytes(path, "old");
    ::chmod(path.c_str(), 0444);
    const FileStatus s = SAVEINPUTTXTFILE(path);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(harness::fileBytes(path), "old");

    // Counts and node numbers past the arrays the lines are taken from are not written.
    const std::function<void()> beyond[] = {
        [] { PILEN = 501; },
        [] { DEFAULTDISTRIBUTEDLOAD = 0; DISTRILOADNUM = 302; },
        [] { DEFAULTDISTRIBUTEDLOAD = 0; DISTRILOADNUM = 1; DISTRILOADNODEARRAY(1) = 302; },
    };
    for (const auto& change : beyond) {
        DEFAULTNEWINPUTFILE();
        change();
        EXPECT_FALSE(SAVEINPUTTXTFILE(dir.file("big.DAT")).ok);
        EXPECT_FALSE(std::filesystem::exists(dir.file("big.DAT")));
    }
}

// The companion follows a written project file, and never a failed one.
TEST_F(TextFiles, TheCompanionIsWrittenOnlyAfterTheProjectFile) {
    DEFAULTNEWINPUTFILE();
    // The project file cannot be written: a folder of that name stands in its way.
    std::filesystem::create_directory(dir.file("folder.grp"));
    ProjectFilesSaved saved = saveProjectFiles(dir.file("folder.grp"));
    EXPECT_FALSE(saved.project.ok);
    EXPECT_EQ(saved.message, saved.project.message);
    EXPECT_FALSE(std::filesystem::exists(dir.file("folder.DAT")));

    // The companion cannot be written after the project file was: said in so many words.
    std::filesystem::create_directory(dir.file("quay.DAT"));
    saved = saveProjectFiles(dir.file("quay.grp"));
    EXPECT_TRUE(saved.project.ok);
    EXPECT_FALSE(saved.companion.ok);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("quay.grp")));
    EXPECT_EQ(saved.message.rfind("The project file\r\n" + dir.file("quay.grp") +
                                      "\r\nwas written, but its companion file could not be.\r\nCould not save the file\r\n" +
                                      dir.file("quay.DAT") + "\r\n",
                                  0),
              0u)
        << saved.message;
    EXPECT_FALSE(saved.whole());

    saved = saveProjectFiles(dir.file("pier.grp"));
    EXPECT_TRUE(saved.project.ok && saved.companion.ok && saved.message.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("pier.DAT")));
}

TEST_F(TextFiles, TextReaderReadsItsLayout) {
    fillEveryBlock();
    const std::string path = dir.file("old.txt");
    harness::writeFileBytes(path, joined(readerLayout()));
    ASSERT_TRUE(OPENINPUTTXTFILE(path).ok) << (boxes.empty() ? "" : boxes.back().text);

    EXPECT_EQ(PROJECTTITLE.trimmed(), "Old quay");
    EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), "Notes");
    EXPECT_EQ(NLOAD, 90);
    EXPECT_EQ(TOL, 1.0E-04);
    EXPECT_EQ(NE, 10);
    ASSERT_EQ(PILESECNUM, 1);
    EXPECT_EQ(PILEESECTION(1), 3.0E+07);
    // Perimeter and area follow from the circle of 0.8 m read, not from the section held before.
    EXPECT_NEAR(PILELSSECTION(1), 3.141592653589793 * 0.8, 1e-15);
    EXPECT_NEAR(PILEASSECTION(1), 0.25 * 3.141592653589793 * 0.64, 1e-15);
    ASSERT_EQ(PILEN, 2);
    EXPECT_EQ(PILEXG(2), 4.0);
    EXPECT_EQ(PILEALPHAG(1), -45.0);
    EXPECT_NEAR(PILEXBG(1), 1.0, 1e-15);  // the batter follows from the angle
    EXPECT_EQ(PILETOPRL, 3.0);
    ASSERT_EQ(LAYERNO, 1);
    EXPECT_EQ(PYPARA(6, 1), 31.0);
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(CYCLELOADNUMBER, 12);
    EXPECT_EQ(LOADHOR, 60.0);
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 3);
    EXPECT_EQ(DISTRIHORLOADARRAY(3), 7.0);  // held by node
    EXPECT_EQ(DISTRIHORLOADARRAY(1), 0.0);
    EXPECT_EQ(PMARRAY(1), 0.6);
    EXPECT_EQ(LAYERCOLOR(1), 255);
    EXPECT_EQ(DEFAULTSTRENGTH(1), 0);
    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(2), 9);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(LOADNUM, FILLEDCASES);  // the layout holds no load cases
}

TEST_F(TextFiles, MalformedTextFilesAreRefused) {
    struct Malformed {
        const char* what;
        std::function<void(std::vector<std::string>&)> change;
        const char* message;
    };
    const Malformed cases[] = {
        {"cut short", [](auto& l) { l.resize(40); }, "the file ends before it"},
        {"empty", [](auto& l) { l.clear(); }, "Line 1, title block, version line: the file ends before it"},
        {"not a number", [](auto& l) { l[9] = "abc"; }, "Line 10, analysis options, maximum number of load steps: \"abc\" is not a whole number"},
        {"real not a number", [](auto& l) { l[11] = "   1.2.3"; }, "maximum displacement at the pile head"},
        {"too many piles", [](auto& l) { l[17] = "501"; }, "number of piles: 501 is outside 0 to 500"},
        {"no elements", [](auto& l) { l[14] = "  0"; }, "number of pile elements: 0"},
        {"section index", [](auto& l) { l[28] = "2"; }, "Line 29, pile 1, section number: section 2 is not one of the 1 sections"},
        {"horizontal pile", [](auto& l) { l[31] = es(90.0); }, "Line 32, pile 1, batter angle in XY: a batter angle must lie within -90 and 90 degrees"},
        {"horizontal pile in ZY", [](auto& l) { l[38] = es(-90.0); }, "Line 39, pile 2, batter angle in ZY: a batter angle must lie"},
        {"too many layers", [](auto& l) { l[42] = "51"; }, "number of layers: 51"},
        {"distributed-load node", [](auto& l) { l[54].replace(0, 4, "  12"); }, "node 12 is not one of the 11 nodes of a pile"},
        {"p-y output node", [](auto& l) { l.back() = "  0"; }, "node number: node 0 is not one of the 11 nodes of a pile"},
        // The companion's head condition before "Soil": passed over in its place, "Soil" is met as the count.
        {"companion layout", [](auto& l) { l.insert(l.begin() + 41, "1"); }, "Line 43, soil block, number of layers: \"Soil\" does not fit"},
        {"overflow", [](auto& l) { l[12] = "    1.0E+999"; }, "convergence tolerance"},
        {"blank field", [](auto& l) { l[9] = "   "; }, "Line 10, analysis options, maximum number of load steps: the field is blank"},
        {"cut in its last line", [](auto& l) { l.back() = " "; }, "p-y output node 2, node number: the line ends before it"},
        {"cut in a line of fields", [](auto& l) { l[47].resize(100); }, "Line 48, layer 1, p-y parameters: the line ends before it"},
        // A number wider than its field is named as it stands, not as the field would cut it.
        {"digits past the field", [](auto& l) { l[28] = "12"; }, "Line 29, pile 1, section number: \"12\" does not fit its field of 1 character"},
        {"a count past its field", [](auto& l) { l[17] = "  2000"; }, "Line 18, pile block, number of piles: \"2000\" does not fit its field of 3 characters"},
        {"a real past its field", [](auto& l) { l[11] += "7"; }, "Line 12, analysis options, maximum displacement at the pile head: \"5.00000000000000E-017\" does not fit its field of 24 characters"},
        {"text after a count", [](auto& l) { l[17] = "  2 piles"; }, "Line 18, pile block, number of piles: the line goes on past its last field, at column 5"},
        {"digits after the last line", [](auto& l) { l.back() = "  91"; }, "p-y output node 2, node number: \"91\" does not fit its field of 3 characters"},
        // Found as the next line is taken: the fault is still named by its own line's place.
        {"a row going on past its last field", [](auto& l) { l[54] += " 5"; }, "Line 55, distributed-load row 1, displacement: the line goes on past its last field, at column 78"},
    };
    for (const Malformed& m : cases) {
        std::vector<std::string> lines = readerLayout();
        m.change(lines);
        const std::string path = dir.file("bad.txt");
        harness::writeFileBytes(path, joined(lines));
        fillEveryBlock();
        std::string before;
        ASSERT_TRUE(encodeProjectFile(before).ok);
        const int rowsBefore = DISTRILOADNUM;
        const FileStatus s = OPENINPUTTXTFILE(path);
        EXPECT_FALSE(s.ok) << m.what;
        EXPECT_NE(s.message.find(m.message), std::string::npos) << m.what << ": " << s.message;
        std::string after;
        ASSERT_TRUE(encodeProjectFile(after).ok);
        EXPECT_EQ(after, before) << m.what;
        EXPECT_EQ(DISTRILOADNUM, rowsBefore) << m.what;
    }
    // Trailing blank lines and LF line ends are fine.
    harness::writeFileBytes(dir.file("lf.txt"), [] {
        std::string s;
        for (const std::string& line : readerLayout()) s += line + "\n";
        return s + "\n   \n";
    }());
    EXPECT_TRUE(OPENINPUTTXTFILE(dir.file("lf.txt")).ok);
    EXPECT_FALSE(OPENINPUTTXTFILE(dir.file("missing.txt")).ok);
}

// The keyword lines are passed over by their place, the codes and the number of cycles taken as
// they stand (the routines that read a code say what one outside its set does; the run refuses
// fewer than two cycles), and nothing after the layout is read.
TEST_F(TextFiles, TextReaderPassesKeywordsTakesCodesAndStopsAtTheLayoutsEnd) {
    std::vector<std::string> lines = readerLayout();
    for (const int k : {1, 8, 16, 41, 48, 57}) lines[k] = k == 16 ? "" : "Keyword " + std::to_string(k);
    lines[19] = " 7";  // installation type
    lines[20] = " 9";  // shape
    lines[44] = " 4";  // water state
    lines[46] = " 0";  // soil class
    lines[47].replace(5 * 24, 24, es(30.0));  // p-y model code
    lines[50] = "    0";                      // cycles of the cyclic loading
    lines.push_back("  3");
    lines.push_back("Anything at all");
    const std::string path = dir.file("loose.txt");
    harness::writeFileBytes(path, joined(lines));
    fillEveryBlock();
    ASSERT_TRUE(OPENINPUTTXTFILE(path).ok) << (boxes.empty() ? "" : boxes.back().text);
    EXPECT_EQ(PROJECTTITLE.trimmed(), "Old quay");
    EXPECT_EQ(NLOAD, 90);
    EXPECT_EQ(PILEN, 2);
    EXPECT_EQ(PTSECTION(1), 7);
    EXPECT_EQ(STSECTION(1), 9);
    ASSERT_EQ(LAYERNO, 1);
    EXPECT_EQ(WATERTABLE(1), 4);
    EXPECT_EQ(LAYERTYPE(1), 0);
    EXPECT_EQ(PYPARA(6, 1), 30.0);
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(CYCLELOADNUMBER, 0);
    EXPECT_EQ(LAYERCOLOR(1), 255);
    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(2), 9);
}

// The program runs in the user's locale, which Qt hands to the C library: under a decimal comma
// every number we write and read must stay as in the C locale.
class CommaLocale {
public:
    CommaLocale() { active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr; }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    bool active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

private:
    bool active_ = false;
};

TEST_F(TextFiles, NumbersAreTheSameUnderADecimalComma) {
    struct Field {
        const char* format;
        double value;
        const char* expected;
    };
    const Field fields[] = {
        {"(ES24.14)", 1.2, "    1.20000000000000E+00"}, {"(F9.5)", 0.01234, "  0.01234"},
        {"(E12.4E3)", -3.5e-7, "-0.3500E-006"},          {"(1PE12.4)", 1234.5, "  1.2345E+03"},
        {"(G15.5E2)", 2.5, "     2.5000    "},           {"(ES24.14)", 1.0e-120, "    1.00000000000000-120"},
        {"(F11.2)", -1e6, "-1000000.00"},
    };
    fillEveryBlock();
    const std::string inC = dir.file("c.DAT"), inComma = dir.file("comma.DAT");
    ASSERT_TRUE(SAVEINPUTTXTFILE(inC).ok);
    const std::string layout = joined(readerLayout());

    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "the locale de_DE.UTF-8 is missing: scripts/deps.sh generates it";
    for (const Field& f : fields) {
        const auto field = vl::formatReal(f.value, f.format);
        ASSERT_TRUE(field) << f.format;
        EXPECT_EQ(*field, f.expected) << f.format;
    }
    double value = 0;
    IStringToDouble("1.20000000000000E+00", value);
    EXPECT_EQ(value, 1.2);
    IStringToDouble("2,5", value);
    EXPECT_EQ(value, 2.5);
    double field = 0;
    EXPECT_TRUE(textmodel::parseRealField("    1.20000000000000E+00", textmodel::REALDECIMALS, field));
    EXPECT_EQ(field, 1.2);

    ASSERT_TRUE(SAVEINPUTTXTFILE(inComma).ok);
    EXPECT_EQ(harness::fileBytes(inComma), harness::fileBytes(inC));

    const std::string path = dir.file("old.txt");
    harness::writeFileBytes(path, layout);
    ASSERT_TRUE(OPENINPUTTXTFILE(path).ok) << (boxes.empty() ? "" : boxes.back().text);
    EXPECT_EQ(MAXDISP, 0.5);
    EXPECT_EQ(TOL, 1.0E-04);
    EXPECT_EQ(PILEDXSECTION(1), 0.8);
    EXPECT_EQ(PILEESECTION(1), 3.0E+07);
    EXPECT_EQ(PMARRAY(1), 0.6);
}

TEST(TextFields, InputFieldsAsAFortranReadTakesThem) {
    struct Real {
        const char* field;
        double value;
    };
    const Real reals[] = {{"    1.20000000000000E+00", 1.2}, {"   -1.50000000000000E+03", -1500.0},
                          {"    1.00000000000000-120", 1.0E-120}, {"  1 . 5 E 2", 150.0}, {"5", 5.0E-14},
                          {"", 0.0}, {"   2.5d1", 25.0}, {"-.5", -0.5}, {"3.", 3.0},
                          {"    1.79769313486232+308", DBL_MAX}, {"   -1.79769313486232+308", -DBL_MAX},
                          {"    1.00000000000000-400", 0.0}};
    for (const Real& r : reals) {
        double v = -1;
        EXPECT_TRUE(textmodel::parseRealField(r.field, 14, v)) << r.field;
        EXPECT_DOUBLE_EQ(v, r.value) << r.field;
    }
    for (const char* bad : {"abc", "1.2.3", "E5", "1E+9999", "--1", "1.5E2.5", "1-", "1.79769313486233+308"}) {
        double v = 0;
        EXPECT_FALSE(textmodel::parseRealField(bad, 14, v)) << bad;
    }
    int i = -1;
    EXPECT_TRUE(textmodel::parseIntegerField("   ", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(textmodel::parseIntegerField(" 1 2", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(textmodel::parseIntegerField("-7", i));
    EXPECT_EQ(i, -7);
    EXPECT_FALSE(textmodel::parseIntegerField("3000000000", i));
    EXPECT_FALSE(textmodel::parseIntegerField("1.0", i));
}

// A text model file of the single-pile layout that matches the model the test sets up.
std::vector<std::string> singlePileLayout() {
    return {"Tarnwik", "Title", "Pile A", "J", "E", "C", "date", "Notes", "Option", "100", " 50", es(1.2),
            es(1.0E-05), es(0.1), " 50", "1", "Pile", "2", "2", es(0.6) + es(0.4), es(3.0E+07), es(0.005), es(20.0),
            es(0.0), es(0.0), es(10.0), "0", " 1", es(20.0) + es(1.5E+05), "3", es(900.0), "Soil", " 1", "Clay",
            " 1", es(25.0), " 2", es(18.0) + es(40.0) + es(0.01) + es(0.5) + es(0.0) + es(22.0) + es(0.0) + es(0.0),
            "Load", "1", es(10.0) + es(50.0) + es(-5.0), " 0", "  1", "   2" + es(4.0) + es(1.0), " 0", es(0.8), "GUI",
            "      1000", "  1  1  0", "  2", "  3", "  7"};
}

void setSinglePileModel() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = "Pile A"; JOBNUMBER = "J"; DESIGNENGINEER = "E"; CLIENTNAME = "C"; PROJECTDESCRIPTION = "Notes";
    PILETYPE = 2; SECTIONTYPE = 2; P1 = 0.6; P2 = 0.4; PILED = 0.6;
    PILEE = 3.0E+07; PILEI = 0.005; PL = 20.0; SURFACEANGLE = 0.0; PILEBATTER = 0.0; PILETOPRL = 10.0;
    NONLINEARPILE = 0; PILESEGNUM = 1; PILESEGLENGTH(1) = 20.0; SECTIONYIELDMOMENT(1) = 1.5E+05;
    BOUNDARYOPTION = 3; PILEHEADSPRING = 900.0;
    LAYERNO = 1; LAYERNAME(1) = "Clay"; WATERTABLE(1) = 1; LAYERTHK(1) = 25.0; LAYERTYPE(1) = 2;
    const double pypara[] = {18.0, 40.0, 0.01, 0.5, 0.0, 22.0, 0.0, 0.0};
    for (int k = 1; k <= 8; ++k) PYPARA(k, 1) = pypara[k - 1];
    DEFAULTCYCLELOADING = 1; LOADVER = 10.0; LOADHOR = 50.0; LOADBM = -5.0;
    DEFAULTDISTRIBUTEDLOAD = 0; DISTRILOADNUM = 1; DISTRILOADNODEARRAY(1) = 2;
    DISTRIHORLOADARRAY(2) = 4.0; DISTRIBMARRAY(2) = 1.0;
    DEFAULTGROUPEFFECTS = 0; PMARRAY(1) = 0.8;
    LAYERCOLOR(1) = 1000; DEFAULTSTIFFNESS(1) = 1; DEFAULTSTRENGTH(1) = 1; DEFAULTPYPARA(1) = 0;
}

TEST_F(TextFiles, TextChangeCheckCodes) {
    const std::string path = dir.file("single.txt");
    harness::writeFileBytes(path, joined(singlePileLayout()));
    int code = -1;
    setSinglePileModel();
    CHECKINPUTFILECHANGE(path, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PYPLOTNODENUM, 2);  // the file's output nodes are taken over
    EXPECT_EQ(PYPLOTNODE(2), 7);
    // Not a node past the pile of the file's 50 elements: the model keeps its own.
    std::vector<std::string> past = singlePileLayout();
    past.back() = " 52";
    harness::writeFileBytes(dir.file("past.txt"), joined(past));
    CHECKINPUTFILECHANGE(dir.file("past.txt"), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PYPLOTNODE(2), 7);

    const Mutation mutations[] = {
        // The line holds 64 characters of the title and the description: more is a difference.
        {"title beyond 64", [] { PROJECTTITLE.chars[70] = 'x'; }, 11},
        {"description beyond 64", [] { PROJECTDESCRIPTION.chars[1279] = 'x'; }, 15},
        {"title case", [] { PROJECTTITLE = "pile A"; }, 11},
        {"description", [] { PROJECTDESCRIPTION = "Other"; }, 15},
        {"displacement 0.0009 relative", [] { MAXDISP = 1.2 / 1.0009; }, 0},
        {"displacement", [] { MAXDISP = 1.202; }, 23},
        {"negative model value", [] { MAXDISP = -1.2; }, 23},
        {"pile type", [] { PILETYPE = 1; }, 31},
        {"section type", [] { SECTIONTYPE = 5; }, 32},
        {"P2", [] { P2 = 0.5; }, 34},
        {"diameter", [] { PILED = 0.7; }, 391},
        {"modulus", [] { PILEE = 1.0; }, 392},
        {"inertia", [] { PILEI = 1.0; }, 39},
        {"length", [] { PL = 21.0; }, 393},
        {"pile-top level", [] { PILETOPRL = 11.0; }, 396},
        {"segments", [] { PILESEGNUM = 2; }, 397},
        {"segment moment", [] { SECTIONYIELDMOMENT(1) = 1.0; }, 399},
        {"head condition", [] { BOUNDARYOPTION = 1; }, 3991},
        {"head spring", [] { PILEHEADSPRING = 1.0; }, 3992},
        {"layer name", [] { LAYERNAME(1) = "Sand"; }, 42},
        {"p-y parameter", [] { PYPARA(2, 1) = 41.0; }, 46},
        // Up to 1.0E-05, and below zero, a p-y parameter is compared absolutely: against the
        // file's 0 neither differs by more than 0.001.
        {"p-y parameter of 1.0E-05", [] { PYPARA(7, 1) = 1.0E-05; }, 0},
        {"negative p-y parameter", [] { PYPARA(7, 1) = -0.0005; }, 0},
        {"zero model value against a number", [] { LOADVER = 0.0; }, 531},
        {"horizontal load", [] { LOADHOR = 51.0; }, 532},
        {"distributed node", [] { DISTRILOADNODEARRAY(1) = 3; }, 561},
        {"distributed load", [] { DISTRIHORLOADARRAY(2) = 5.0; }, 562},
        {"layer p-multiplier", [] { PMARRAY(1) = 0.9; }, 58},
        {"colour", [] { LAYERCOLOR(1) = 1; }, 61},
        {"default p-y flag", [] { DEFAULTPYPARA(1) = 1; }, 64},
    };
    for (const Mutation& m : mutations) {
        setSinglePileModel();
        m.change();
        CHECKINPUTFILECHANGE(path, code);
        EXPECT_EQ(code, m.code) << m.what;
    }

    // The version and keyword lines are passed over whatever they hold, and nothing after the
    // output nodes is read: the model is the file's all the same.
    setSinglePileModel();
    std::vector<std::string> renamed = singlePileLayout();
    for (const int k : {0, 1, 8, 16, 31, 38, 46}) renamed[k] = "Keyword " + std::to_string(k);
    renamed.push_back("Anything at all");
    harness::writeFileBytes(dir.file("renamed.txt"), joined(renamed));
    CHECKINPUTFILECHANGE(dir.file("renamed.txt"), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PYPLOTNODE(2), 7);

    setSinglePileModel();
    std::vector<std::string> cut = singlePileLayout();
    cut.resize(30);
    harness::writeFileBytes(path, joined(cut));
    CHECKINPUTFILECHANGE(path, code);
    EXPECT_EQ(code, 3992);  // the spring line is missing: it counts as changed
    CHECKINPUTFILECHANGE(dir.file("missing.txt"), code);
    EXPECT_EQ(code, TEXTFILENOTOPENED);
}

// Without layers the "GUI" line stands right after the last load line; it is passed over as the
// keyword it is, not read as the count of output nodes that follows it.
TEST_F(TextFiles, FilesWithoutLayersReadTheirOutputNodes) {
    std::vector<std::string> reader = readerLayout();
    reader[42] = " 0";
    reader.erase(reader.begin() + 58, reader.begin() + 60);  // colour and flags
    reader.erase(reader.begin() + 56);                        // p-multiplier
    reader.erase(reader.begin() + 43, reader.begin() + 48);   // the layer
    ASSERT_EQ(reader[51], "GUI");
    harness::writeFileBytes(dir.file("bare.txt"), joined(reader));
    DEFAULTNEWINPUTFILE();
    ASSERT_TRUE(OPENINPUTTXTFILE(dir.file("bare.txt")).ok) << (boxes.empty() ? "" : boxes.back().text);
    EXPECT_EQ(LAYERNO, 0);
    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(2), 9);

    std::vector<std::string> single = singlePileLayout();
    single[32] = " 0";
    single.erase(single.begin() + 47, single.begin() + 49);  // colour and flags
    single.erase(single.begin() + 45);                        // p-multiplier
    single.erase(single.begin() + 33, single.begin() + 38);   // the layer
    ASSERT_EQ(single[40], "GUI");
    harness::writeFileBytes(dir.file("single.txt"), joined(single));
    setSinglePileModel();
    LAYERNO = 0;
    int code = -1;
    CHECKINPUTFILECHANGE(dir.file("single.txt"), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(2), 7);
}

TEST(VerifyInputFile, CodesOfTheSoilChecks) {
    struct Case {
        const char* what;
        std::vector<int> classes;
        std::vector<double> thickness;
        std::vector<int> water;
        double phi, PL, diameter, slope, loadHor;
        int code;
    };
    const Case cases[] = {
        {"no layers", {}, {}, {}, 35, 25, 0.5, 0, 0, 21},
        {"all null", {1, 1}, {5, 30}, {0, 0}, 35, 25, 0.5, 0, 0, 21},
        {"pile within the null layers", {1, 3}, {30, 10}, {0, 0}, 35, 25, 0.5, 0, 0, 22},
        {"thin null layer", {1, 3}, {5, 30}, {0, 0}, 35, 25, 0.5, 0, 0, 0},
        {"null layers exactly as long as the pile", {1, 3}, {25, 10}, {0, 0}, 35, 25, 0.5, 0, 0, 22},
        {"null under sand", {3, 1, 3}, {5, 5, 30}, {0, 0, 0}, 35, 25, 0.5, 0, 0, 23},
        {"null at the bottom under sand", {3, 1}, {30, 5}, {0, 0}, 35, 25, 0.5, 0, 0, 23},
        {"pile below the profile", {3, 3}, {5, 10}, {0, 0}, 35, 25, 0.5, 0, 0, 24},
        {"pile exactly as long as the profile", {3, 3}, {5, 10}, {0, 0}, 35, 15, 0.5, 0, 0, 0},
        {"dry under wet", {3, 3}, {5, 30}, {1, 0}, 35, 25, 0.5, 0, 0, 25},
        {"wet under dry", {3, 3}, {5, 30}, {0, 1}, 35, 25, 0.5, 0, 0, 0},
        {"down the slope, weak sand", {3}, {30}, {0}, 18, 25, 0.5, 20, 100, 26},
        {"down the slope, strong sand", {3}, {30}, {0}, 35, 25, 0.5, 20, 100, 0},
        {"down the slope, sand exactly as steep", {3}, {30}, {0}, 20, 25, 0.5, 20, 100, 0},
        {"up the slope, CPHI 27.5", {3}, {30}, {0}, 35, 25, 0.5, 20, -100, 0},
        {"up the slope as steep as CPHI 27.5", {3}, {30}, {0}, 35, 25, 0.5, 27.5, -100, 0},
        {"up the slope, steeper than CPHI 27.5", {3}, {30}, {0}, 35, 25, 0.5, 28, -100, 27},
        {"up the slope, CPHI 18", {3}, {30}, {0}, 18, 25, 0.5, 20, -100, 27},
        {"up the slope, CPHI 27.5 exactly as steep", {3}, {30}, {0}, 35, 25, 0.5, 27.5, -100, 0},
        {"other sign of the slope", {3}, {30}, {0}, 18, 25, 0.5, -20, 100, 27},
        {"no head load", {3}, {30}, {0}, 5, 25, 0.5, 20, 0, 0},
        {"five diameters", {3}, {30}, {0}, 35, 2.5, 0.5, 0, 0, 28},
        {"just over five diameters", {3}, {30}, {0}, 35, 2.51, 0.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DEFAULTNEWINPUTFILE();
        LAYERNO = static_cast<int>(c.classes.size());
        for (int l = 1; l <= LAYERNO; ++l) {
            LAYERTYPE(l) = c.classes[l - 1];
            LAYERTHK(l) = c.thickness[l - 1];
            WATERTABLE(l) = c.water[l - 1];
            PYPARA(2, l) = c.phi;
        }
        PL = c.PL;
        PILED = c.diameter;
        SURFACEANGLE = c.slope;
        LOADHOR = c.loadHor;
        int code = -1;
        VERIFYINPUTFILE(code);
        EXPECT_EQ(code, c.code) << c.what;
    }
}

// A layer count past the capacity looks at the layers held, not past them.
TEST(VerifyInputFile, ALayerCountPastItsCapacityLooksAtTheLayersHeld) {
    DEFAULTNEWINPUTFILE();
    for (int l = 1; l <= MAXLAYERS; ++l) {
        LAYERTYPE(l) = GRANULARSOIL;
        LAYERTHK(l) = 1.0;
        WATERTABLE(l) = 1;
    }
    LAYERNO = MAXLAYERS + 1;
    int code = -1;
    VERIFYINPUTFILE(code);
    EXPECT_EQ(code, 0);
    LAYERNO = 2;
}

// A comparison with a value that is not a number passes; the checks after it still run.
TEST(VerifyInputFile, AComparisonWithANotANumberPasses) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<int> classes;
        std::vector<double> thickness;
        double phi, PL, diameter, slope, loadHor;
        int code;
    };
    // Each would fail its check (22, 24, 26, 27, 28) were the value an ordinary number.
    const Case cases[] = {
        {"null thickness", {1, 3}, {nan, 30}, 35, 25, 0.5, 0, 0, 0},
        {"pile length", {3}, {30}, 35, nan, 0.5, 0, 0, 0},
        {"pile length, null layer under sand", {3, 1, 3}, {5, 5, 30}, 35, nan, 0.5, 0, 0, 23},
        {"layer thickness", {3, 3}, {5, nan}, 35, 25, 0.5, 0, 0, 0},
        {"friction angle down the slope", {3}, {30}, nan, 25, 0.5, 20, 100, 0},
        {"friction angle up the slope", {3}, {30}, nan, 25, 0.5, 20, -100, 0},
        {"slope angle", {3}, {30}, 18, 25, 0.5, nan, 100, 0},
        {"head load", {3}, {30}, 18, 25, 0.5, 20, nan, 0},
        {"diameter", {3}, {30}, 35, 2.5, nan, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DEFAULTNEWINPUTFILE();
        LAYERNO = static_cast<int>(c.classes.size());
        for (int l = 1; l <= LAYERNO; ++l) {
            LAYERTYPE(l) = c.classes[l - 1];
            LAYERTHK(l) = c.thickness[l - 1];
            WATERTABLE(l) = 0;
            PYPARA(2, l) = c.phi;
        }
        PL = c.PL;
        PILED = c.diameter;
        SURFACEANGLE = c.slope;
        LOADHOR = c.loadHor;
        int code = -1;
        VERIFYINPUTFILE(code);
        EXPECT_EQ(code, c.code) << c.what;
    }
}

}  // namespace

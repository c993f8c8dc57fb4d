// What only the text companion keeps: written with the project file, read back when a project
// opens if it belongs to that save, refused with a message when it cannot be trusted, and
// compared by the change check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "model/checkinputbinaryfilechange.h"
#include "model/keptitems.h"
#include "model/openinputbinaryfile.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "projectfixture.h"
#include "tests/harness/storableinput.h"

using namespace testproject;

namespace {

class CompanionFile : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        path = dir.file("quay.grp");
        companion = dir.file("quay.DAT");
    }

    // The filled model with something in every item only the companion keeps.
    static void fillKeptItems() {
        fillEveryBlock();
        PROJECTTITLE = "Quay wall, berth 4, " + std::string(80, 't') + " \\ end";
        PROJECTDESCRIPTION = "Piled quay on soft ground.\nSecond line \\ with a backslash," + std::string(200, 'd');
        DEFAULTDISTRIBUTEDLOAD = 0;
        DISTRILOADNUM = 2;
        DISTRILOADNODEARRAY(1) = 2;
        DISTRILOADNODEARRAY(2) = 5;
        DISTRIHORLOADARRAY(2) = 10.0;
        DISTRIBMARRAY(2) = -1.5;
        DISTRIDISPARRAY(2) = 0.25;
        DISTRIHORLOADARRAY(5) = 0.1 + 0.2;  // no 15-digit text reads back to this very number
        DEFAULTGROUPEFFECTS = 0;
        PMARRAY(1) = 0.8;
        PMARRAY(2) = 0.65;
        PMARRAY(3) = 1.0;
        LOADCASENAME(1) = "Wind X";
        LOADCASENAME(2) = "Quake, 475 years";
    }

    void save() {
        const ProjectFilesSaved saved = saveProjectFiles(path);
        ASSERT_TRUE(saved.message.empty()) << saved.message;
    }
    int check() {
        int code = -1;
        CHECKINPUTBINARYFILECHANGE(path, code);
        return code;
    }
    // A new program's model, then the project opened.
    void reopen() {
        DEFAULTNEWINPUTFILE();
        boxes.clear();
        ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok);
    }
    // What an open gives when the companion is not taken: the file's 64 characters of title and
    // description and a new project's values.
    static KeptItems withoutCompanion(const KeptItems& saved) {
        return keptItemsOfNewProject(saved.title.view().substr(0, 64), saved.description.view().substr(0, 64),
                                     static_cast<int>(saved.loadCaseNames.size()));
    }

    std::string path, companion;
};

// The number of the line (from 1) on which the byte at `at` stands.
int lineAt(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST_F(CompanionFile, WhatOnlyTheCompanionKeepsComesBackWithTheProject) {
    fillKeptItems();
    const KeptItems typed = keptItemsOfModel();
    save();
    EXPECT_EQ(check(), 0);
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), typed), 0);
    EXPECT_EQ(std::string(PROJECTTITLE.view()), std::string(typed.title.view()));
    EXPECT_EQ(std::string(PROJECTDESCRIPTION.view()), std::string(typed.description.view()));
    EXPECT_EQ(LOADCASENAME(2).trimmed(), "Quake, 475 years");
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_EQ(DISTRIBMARRAY(2), -1.5);
    EXPECT_EQ(PMARRAY(2), 0.65);
    EXPECT_EQ(check(), 0);
}

// The Distributed Load Table may name a node in two rows, which show and store the same loads, and
// an emptied cell of the p-multiplier table stores 0: both come back with everything else.
TEST_F(CompanionFile, TwoRowsOfOneNodeAndAnEmptiedCellComeBack) {
    fillKeptItems();
    DISTRILOADNUM = 3;
    DISTRILOADNODEARRAY(1) = 2;
    DISTRILOADNODEARRAY(2) = 2;
    DISTRILOADNODEARRAY(3) = 5;
    PMARRAY(1) = 0.0;
    const KeptItems typed = keptItemsOfModel();
    save();
    reopen();
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), typed), 0);
    EXPECT_EQ(DISTRILOADNUM, 3);
    EXPECT_EQ(DISTRILOADNODEARRAY(2), 2);
    EXPECT_EQ(DISTRIBMARRAY(2), -1.5);
    EXPECT_EQ(PMARRAY(1), 0.0);
    EXPECT_EQ(std::string(PROJECTTITLE.view()), std::string(typed.title.view()));
    EXPECT_EQ(check(), 0);
}

// Whatever the input dialogs can store of what the companion keeps, and of the counts it
// follows, saves and opens again as it stands, without a word: rows on one node, emptied cells,
// texts with the characters the companion writes as pairs, every count at its ends.
TEST_F(CompanionFile, EveryStateTheInputDialogsCanStoreOpensAgainAsItStands) {
    std::mt19937 random(140);
    StorableInput input([&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); });
    for (int round = 1; round <= 400; ++round) {
        SCOPED_TRACE(round);
        if (round % 100 == 1) fillKeptItems();
        input.storeSome(4);
        const KeptItems stored = keptItemsOfModel();
        save();
        reopen();
        ASSERT_TRUE(boxes.empty()) << boxes[0].text;
        ASSERT_EQ(firstKeptDifference(keptItemsOfModel(), stored), 0);
        ASSERT_EQ(check(), 0);
    }
}

// The project file written again alone (by an older build's run, say): with the input of the
// last save, whatever its time and results, the companion still belongs to it.
TEST_F(CompanionFile, ARewriteOfTheSameInputKeepsTheCompanion) {
    fillKeptItems();
    const KeptItems typed = keptItemsOfModel();
    RESULTSFLAG = 0;
    save();
    LocalDateTime later;
    later.year = 2022; later.month = 1; later.day = 2; later.hour = 3; later.minute = 4; later.second = 5;
    vl::setFixedClock(later);
    fillKeptItems();  // with results
    ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    EXPECT_EQ(check(), 0);
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), typed), 0);
    EXPECT_EQ(RESULTSFLAG, 1);
}

// The project file written again alone with other input (by another program, say): the companion
// describes another save and is not taken, and the engineer is told what the project opens
// without. Until then the change check counts what the open would lose as a change.
TEST_F(CompanionFile, ACompanionOfOtherInputIsNotTaken) {
    fillKeptItems();
    save();
    FX(1) = 250.0;
    ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    EXPECT_EQ(check(), 11);  // the title beyond 64 characters comes first
    const KeptItems typed = keptItemsOfModel();
    reopen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The companion file\r\n" + companion +
                                 "\r\nwas not read: it belongs to another save of the project, made with other input "
                                 "than the project file holds.\r\n"
                                 "The project opens without what only the companion keeps: the title and the "
                                 "description beyond their first 64 characters, the load case names, the distributed "
                                 "loads and the p-multipliers per soil layer.");
    EXPECT_EQ(FX(1), 250.0);
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0);
    // What the project now holds is what an open gives: nothing to save.
    EXPECT_EQ(check(), 0);

    // A companion of another save that keeps nothing more than a new project: nothing is lost,
    // and nothing is said.
    fillEveryBlock();
    save();
    FX(1) = 250.0;
    ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    EXPECT_EQ(check(), 0);
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FX(1), 250.0);
}

// A companion that cannot be trusted is refused whole, saying where; the project opens from its
// file.
TEST_F(CompanionFile, ADamagedCompanionIsRefusedWithAMessage) {
    fillKeptItems();
    save();
    const KeptItems typed = keptItemsOfModel();
    const std::string good = harness::fileBytes(companion);
    struct Damage {
        const char* what;
        std::string from, to;
        std::string said;  // "{line}": the number of the line `from` stands on
    };
    const Damage damages[] = {
        {"a backslash for no character", "Second line \\\\ with", "Second line \\q with",
         "Line 8, title block, description: a backslash stands for no character."},
        {"a title too long", "\\\\ end", "\\\\ end" + std::string(300, 'x'),
         "Line 3, title block, project title: it is longer than 256 characters."},
        {"a node past the pile", "   5  3.0000000000000004E-01", "   6  3.0000000000000004E-01",
         "Line {line}, distributed-load row 2, node: node 6 is not one of the 5 nodes of a pile."},
        // Held by node, the second row's loads would replace the first's.
        {"a second row giving a node other loads", "   5  3.0000000000000004E-01", "   2  3.0000000000000004E-01",
         "Line {line}, distributed-load row 2: node 2 has other loads in row 1."},
        {"a p-multiplier that is no number", "    6.50000000000000E-01\r\n", "    6.5O000000000000E-01\r\n",
         "Line {line}, layer 2, p-multiplier: \"    6.5O000000000000E-01\" is not a finite number."},
        {"too many load cases", "Names\r\n  2", "Names\r\n 51", "load case names, number of load cases: 51 is outside 0 to 50."},
        // Named as it stands, not as its three columns would cut it (999).
        {"a count wider than its field", "  2\r\n   2    1.00000000000000E+01", "999999\r\n   2    1.00000000000000E+01",
         "Line {line}, load block, number of distributed-load rows: \"999999\" does not fit its field of 3 characters."},
        // Found as the next row's line is taken, and named by its own.
        {"a row going on past its last field", "-1.50000000000000E+00    2.50000000000000E-01\r\n",
         "-1.50000000000000E+00    2.50000000000000E-01 x\r\n",
         "Line {line}, distributed-load row 1, displacement: the line goes on past its last field, at column 78."},
        {"a stamp that is no number", "Stamp\r\n", "Stamp\r\nz", "stamp: it is not 16 hexadecimal digits."},
        {"a line after the stamp", "", "more\r\n", "end of the companion: the file goes on after the stamp."},
        {"the names of fewer load cases", "Names\r\n  2\r\nWind X" + std::string(250, ' ') + "\r\n", "Names\r\n  1\r\n",
         "was not read: it has 1 load cases, the project file 2."},
    };
    for (const Damage& d : damages) {
        std::string bad = good;
        std::string said = d.said;
        if (d.from.empty()) bad += d.to;
        else {
            const std::size_t at = bad.find(d.from);
            ASSERT_NE(at, std::string::npos) << d.what;
            bad.replace(at, d.from.size(), d.to);
            if (const std::size_t mark = said.find("{line}"); mark != std::string::npos)
                said.replace(mark, 6, std::to_string(lineAt(good, at)));
        }
        harness::writeFileBytes(companion, bad);
        reopen();
        ASSERT_EQ(boxes.size(), 1u) << d.what;
        EXPECT_EQ(boxes[0].text.rfind("The companion file\r\n" + companion + "\r\nwas not read: ", 0), 0u) << d.what;
        EXPECT_NE(boxes[0].text.find(said), std::string::npos) << d.what << "\n" << boxes[0].text;
        EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0) << d.what;
        EXPECT_EQ(FX(2), 200.0) << d.what;
    }
}

// A companion of an older program ends after the p-y output nodes: it has no stamp and names no
// load cases. It is taken when its counts and the beginnings of its title and description are
// the project file's, the load cases keeping a new project's names; otherwise the engineer is told
// what is not taken, as for a companion of another save.
TEST_F(CompanionFile, AnOlderCompanionIsTakenWhenItAgreesWithTheProjectFile) {
    fillKeptItems();
    save();
    const KeptItems typed = keptItemsOfModel();
    const std::string good = harness::fileBytes(companion);
    const std::string older = good.substr(0, good.find("Names\r\n"));
    harness::writeFileBytes(companion, older);
    reopen();
    EXPECT_TRUE(boxes.empty());
    KeptItems expected = typed;
    expected.loadCaseNames = withoutCompanion(typed).loadCaseNames;
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), expected), 0);
    EXPECT_EQ(std::string(PROJECTTITLE.view()), std::string(typed.title.view()));
    EXPECT_EQ(DISTRIBMARRAY(2), -1.5);
    EXPECT_EQ(PMARRAY(2), 0.65);
    // What the project holds is what its files give: nothing to save.
    EXPECT_EQ(check(), 0);

    struct Disagreement {
        const char* what;
        std::string from, to, said;
    };
    const Disagreement disagreements[] = {
        {"more pile elements", "\r\n  4\r\n1\r\nPile\r\n", "\r\n  5\r\n1\r\nPile\r\n",
         "it has 5 pile elements, the project file 4."},
        {"another title", "Quay wall, berth 4", "Quay wall, berth 5", "its title is not the project file's."},
        {"another description", "Piled quay on soft ground.", "Piled quay on hard ground.",
         "its description is not the project file's."},
    };
    for (const Disagreement& d : disagreements) {
        std::string other = older;
        const std::size_t at = other.find(d.from);
        ASSERT_NE(at, std::string::npos) << d.what;
        other.replace(at, d.from.size(), d.to);
        harness::writeFileBytes(companion, other);
        reopen();
        ASSERT_EQ(boxes.size(), 1u) << d.what;
        EXPECT_EQ(boxes[0].text.rfind("The companion file\r\n" + companion + "\r\nwas not read: " + d.said + "\r\n", 0),
                  0u)
            << d.what << "\n" << boxes[0].text;
        EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0) << d.what;
    }

    // Gone, it is told: the project file's title fills its 64 characters.
    std::filesystem::remove(companion);
    reopen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The companion file\r\n" + companion + "\r\nwas not read: there is none", 0), 0u);
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0);
}

// A project file without its companion opens with a new project's names, no distributed loads and
// no layer p-multipliers, and keeps 64 characters of the title and the description. Where its
// title or description fills those 64 characters, the companion kept more: that is told, as for a
// companion that cannot be read, and the project is then what its file gives. Where neither does,
// the file shows nothing lost, and nothing is said.
TEST_F(CompanionFile, AMissingCompanionIsToldWhenTheProjectFileShowsItKeptMore) {
    struct Case {
        const char* what;
        std::string title, description;
        const char* said;  // empty: nothing
    };
    const std::string long64(64, 'x');
    const Case cases[] = {
        {"a long title", long64 + " and more", "Notes", "title in the project file fills all 64 characters it keeps"},
        {"a title of 64 characters", long64, "Notes", "title in the project file fills all 64 characters it keeps"},
        {"a long description", "Quay", long64 + "\r\nmore", "description in the project file fills all 64 characters it keeps"},
        {"both", long64 + "!", long64 + "!", "title and the description in the project file fill all 64 characters it keeps of each"},
        {"short texts", "Quay", "Notes", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillKeptItems();
        PROJECTTITLE = c.title;
        PROJECTDESCRIPTION = c.description;
        save();
        std::filesystem::remove(companion);
        reopen();
        if (*c.said == '\0') {
            EXPECT_TRUE(boxes.empty()) << boxes[0].text;
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "The companion file\r\n" + companion +
                                         "\r\nwas not read: there is none, and the " + c.said +
                                         ".\r\nThe project opens without what only the companion keeps: the title "
                                         "and the description beyond their first 64 characters, the load case names, "
                                         "the distributed loads and the p-multipliers per soil layer.");
        }
        EXPECT_EQ(PROJECTTITLE.trimmed(), vl::FixedText<64>(c.title).trimmed());
        EXPECT_EQ(LOADCASENAME(2).trimmed(), "Load Case 1");
        EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
        // The project is what its file gives: nothing to save.
        EXPECT_EQ(check(), 0);
    }
}

// A folder where the companion belongs is told when the project opens, before a save fails on it.
TEST_F(CompanionFile, ACompanionThatCannotBeReadIsToldAtOpen) {
    fillEveryBlock();
    save();
    std::filesystem::remove(companion);
    std::filesystem::create_directory(companion);
    reopen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The companion file\r\n" + companion +
                                 "\r\nwas not read: it cannot be opened.\r\nCould not open file:\r\n" + companion +
                                 "\r\nIs a directory.\r\nThe project opens without what only the companion keeps: the "
                                 "title and the description beyond their first 64 characters, the load case names, the "
                                 "distributed loads and the p-multipliers per soil layer.");
    EXPECT_EQ(FX(2), 200.0);
}

// Every real the companion keeps reads back as the very number, in as many digits as that takes
// (up to 17): the smallest and largest, and those no 15-digit text gives.
TEST_F(CompanionFile, EveryKeptRealReadsBackAsTheVeryNumber) {
    const double reals[] = {1.0 / 3.0,      0.1 + 0.2,  -1.0 / 7.0, 2.0 / 3.0 * 1e-5, std::nextafter(1.0, 2.0),
                            0.0,            DBL_MAX,    -DBL_MAX,   DBL_MIN,          std::numeric_limits<double>::denorm_min(),
                            -1e-310,        M_PI * 1e100, 1e22,     123456789.0123456789};
    // The p-multipliers within their table's range.
    const double multipliers[] = {std::nextafter(0.01, 1.0), std::nextafter(2.0, 0.0), 0.7 / 3.0};
    fillEveryBlock();
    static_assert(std::size(multipliers) == FILLEDLAYERS);
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = static_cast<int>(std::size(reals));
    NE = 24;  // a node for every row
    for (int m = 1; m <= DISTRILOADNUM; ++m) {
        DISTRILOADNODEARRAY(m) = 10 + m;
        DISTRIHORLOADARRAY(10 + m) = reals[m - 1];
        DISTRIBMARRAY(10 + m) = -reals[m - 1];
        DISTRIDISPARRAY(10 + m) = reals[(m + 3) % std::size(reals)];
    }
    DEFAULTGROUPEFFECTS = 0;
    for (int l = 1; l <= LAYERNO; ++l) PMARRAY(l) = multipliers[l - 1];
    save();
    const KeptItems typed = keptItemsOfModel();
    const std::string text = harness::fileBytes(companion);
    // The fewest digits that give the doubles nearest 1/3 and 0.1 + 0.2: 16 and 17.
    EXPECT_NE(text.find("\r\n  11   3.333333333333333E-01  -3.333333333333333E-01"), std::string::npos);
    EXPECT_NE(text.find("\r\n  12  3.0000000000000004E-01 -3.0000000000000004E-01"), std::string::npos);

    reopen();
    EXPECT_TRUE(boxes.empty());
    const KeptItems back = keptItemsOfModel();
    ASSERT_EQ(back.rows.size(), typed.rows.size());
    // Exactly equal (a zero's sign aside: the formatter writes none, and -0.0 == 0.0).
    for (std::size_t m = 0; m < typed.rows.size(); ++m) {
        EXPECT_EQ(back.rows[m].node, typed.rows[m].node);
        EXPECT_EQ(back.rows[m].shear, typed.rows[m].shear);
        EXPECT_EQ(back.rows[m].moment, typed.rows[m].moment);
        EXPECT_EQ(back.rows[m].displacement, typed.rows[m].displacement);
    }
    ASSERT_EQ(back.layerPMultipliers.size(), typed.layerPMultipliers.size());
    for (std::size_t l = 0; l < typed.layerPMultipliers.size(); ++l)
        EXPECT_EQ(back.layerPMultipliers[l], typed.layerPMultipliers[l]);
    EXPECT_EQ(firstKeptDifference(back, typed), 0);
    EXPECT_EQ(check(), 0);
}

// A layer's p-multiplier is held to what its table can store: a number within 0.01 to 2.0, or the
// 0 of an emptied cell. A save does not write another, naming the line an open would refuse, and
// a companion that holds one (written by another program) is refused at open, naming the line.
TEST_F(CompanionFile, LayerPMultipliersTheirTableCannotStoreAreRefused) {
    struct Case {
        double value;
        const char* shown;  // empty: taken
    };
    const Case cases[] = {{0.0, ""},           {-5.0, "-5"},       {1e300, "1e+300"},
                          {std::nextafter(0.01, 0.0), "0.009999999999999998"},
                          {std::nextafter(2.0, 3.0), "2.0000000000000004"},
                          {0.01, ""},           {2.0, ""},          {-1e-300, "-1e-300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fillKeptItems();
        PMARRAY(3) = c.value;
        const ProjectFilesSaved saved = saveProjectFiles(path);
        if (*c.shown == '\0') {
            EXPECT_TRUE(saved.whole()) << saved.message;
            reopen();
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(PMARRAY(3), c.value);
            continue;
        }
        std::string text;
        ASSERT_TRUE(encodeCompanionFile(text).ok);
        // The third layer's line is the last before "GUI".
        const std::string said = "Line " + std::to_string(lineAt(text, text.find("\r\nGUI\r\n"))) +
                                 ", layer 3, p-multiplier: " + c.shown +
                                 " is outside 0.01 to 2, and not the 0 of an emptied cell.";
        EXPECT_TRUE(saved.project.ok);
        EXPECT_FALSE(saved.companion.ok);
        EXPECT_NE(saved.message.find("\r\nThe project holds what a companion file cannot carry:\r\n" + said + "\r\n"),
                  std::string::npos)
            << saved.message;

        harness::writeFileBytes(companion, text);
        reopen();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find(said), std::string::npos) << boxes[0].text;
        EXPECT_EQ(PMARRAY(3), 1.0);
    }
}

// After a save, an edit of what only the companion keeps is a change to save; the title and the
// description withdraw the results as their first 64 characters do, the rest leave them.
TEST_F(CompanionFile, TheChangeCheckComparesWhatTheCompanionKeeps) {
    const Mutation mutations[] = {
        {"nothing", [] {}, 0},
        {"title beyond 64", [] { PROJECTTITLE.chars[120] = 'y'; }, 11},
        {"description beyond 64", [] { PROJECTDESCRIPTION.chars[200] = 'y'; }, 15},
        {"a distributed load by a thousandth", [] { DISTRIBMARRAY(2) += 0.001; }, DISTRIBUTEDLOADCHANGE},
        {"a distributed load in its last bit", [] { DISTRIHORLOADARRAY(5) = std::nextafter(0.1 + 0.2, 1.0); },
         DISTRIBUTEDLOADCHANGE},
        {"a distributed-load row", [] { DISTRILOADNUM = 1; }, DISTRIBUTEDLOADCHANGE},
        {"no distributed loads", [] { DEFAULTDISTRIBUTEDLOAD = 1; }, DISTRIBUTEDLOADCHANGE},
        {"a node no row names", [] { DISTRIHORLOADARRAY(9) = 5; }, 0},
        {"a p-multiplier of a layer", [] { PMARRAY(3) = 0.95; }, LAYERPMULTIPLIERCHANGE},
        {"a p-multiplier in its last bit", [] { PMARRAY(2) = std::nextafter(0.65, 1.0); }, LAYERPMULTIPLIERCHANGE},
        {"no group effects", [] { DEFAULTGROUPEFFECTS = 1; }, LAYERPMULTIPLIERCHANGE},
        {"a load case name", [] { LOADCASENAME(1) = "Wind Z"; }, LOADCASENAMECHANGE},
        {"a name with trailing blanks", [] { LOADCASENAME(1) = "Wind X   "; }, 0},
        {"the project file first", [] { LOADCASENAME(1) = "Wind Z"; FY(1) = 0; }, 61},
    };
    for (const Mutation& m : mutations) {
        fillKeptItems();
        save();
        m.change();
        EXPECT_EQ(check(), m.code) << m.what;
        EXPECT_EQ(RESULTSFLAG, isInputChange(m.code) ? 0 : 1) << m.what;
    }
}

// The change check compares what only the companion keeps with what the files gave or took when
// they were last read or written, not with the companion read again: one of megabytes would make
// every stored input event slow. A project file written since with other input has its companion
// read again (above).
TEST_F(CompanionFile, TheChangeCheckRemembersWhatTheFilesKeep) {
    fillKeptItems();
    save();
    harness::writeFileBytes(companion, "no longer a companion");
    EXPECT_EQ(check(), 0);
    reopen();
    ASSERT_EQ(boxes.size(), 1u);  // damaged, and told
    EXPECT_EQ(check(), 0);        // the project is what its files gave
    harness::writeFileBytes(companion, "");
    EXPECT_EQ(check(), 0);
}

// A save that writes the project file but not its companion leaves the project changed, whatever
// the companion held before, until a save writes both; the results stay, the input being saved.
TEST_F(CompanionFile, ACompanionNotWrittenIsAChangeUntilASaveWritesIt) {
    fillEveryBlock();
    save();
    std::filesystem::remove(companion);
    std::filesystem::create_directory(companion);
    const ProjectFilesSaved saved = saveProjectFiles(path);
    EXPECT_TRUE(saved.project.ok);
    EXPECT_FALSE(saved.whole());
    EXPECT_EQ(saved.message.rfind("The project file\r\n" + path +
                                      "\r\nwas written, but its companion file could not be.\r\nCould not save the file\r\n" +
                                      companion + "\r\nThe name is that of a folder.\r\n",
                                  0),
              0u)
        << saved.message;
    EXPECT_NE(saved.message.find("\r\nThe project is not saved whole: the title and the description beyond their "
                                 "first 64 characters, the load case names, the distributed loads and the "
                                 "p-multipliers per soil layer are not saved."),
              std::string::npos)
        << saved.message;
    EXPECT_EQ(check(), COMPANIONNOTWRITTEN);
    EXPECT_EQ(RESULTSFLAG, 1);
    std::filesystem::remove(companion);
    save();
    EXPECT_EQ(check(), 0);
}

// Every companion the program writes is read, the largest too (every count at its capacity, every
// text character written as a pair); a file larger than any companion is refused unread.
TEST_F(CompanionFile, ACompanionLargerThanAnyIsRefusedUnread) {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = std::string(256, '\\');
    PROJECTDESCRIPTION = std::string(1280, '\n');
    for (auto* field : {&JOBNUMBER, &DESIGNENGINEER, &CLIENTNAME, &PROJECTDATE}) *field = std::string(64, '\t');
    PILEN = MAXPILES;
    PILESECNUM = MAXSECTIONS;
    LAYERNO = MAXLAYERS;
    for (int l = 1; l <= MAXLAYERS; ++l) LAYERNAME(l) = std::string(256, '\\');
    LOADNUM = MAXLOADCASES;
    for (int c = 1; c <= MAXLOADCASES; ++c) LOADCASENAME(c) = std::string(256, '\\');
    PYPLOTNODENUM = MAXPYPLOTNODES;
    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    DEFAULTCYCLELOADING = 0;
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = MAXDISTRILOADROWS;
    for (int m = 1; m <= MAXDISTRILOADROWS; ++m) DISTRILOADNODEARRAY(m) = m;
    DEFAULTGROUPEFFECTS = 0;
    std::string largest;
    ASSERT_TRUE(encodeCompanionFile(largest).ok);
    EXPECT_LT(largest.size(), std::size_t{1} << 20);

    fillKeptItems();
    save();
    const std::string good = harness::fileBytes(companion);
    // Blank lines after the stamp are passed over: the file at the most is read.
    const std::string padded = good + std::string(MAXCOMPANIONSIZE - good.size() - 2, ' ') + "\r\n";
    harness::writeFileBytes(companion, padded);
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LOADCASENAME(2).trimmed(), "Quake, 475 years");

    harness::writeFileBytes(companion, padded + " ");
    reopen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("The companion file\r\n" + companion + "\r\nwas not read: it holds 4194305 bytes, "
                                  "more than any companion (4194304 at most).\r\n",
                                  0),
              0u)
        << boxes[0].text;
    EXPECT_EQ(LOADCASENAME(2).trimmed(), "Load Case 1");
}

}  // namespace

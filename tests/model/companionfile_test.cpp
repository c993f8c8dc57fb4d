// What only the text companion keeps: written with the project file, read back when a project
// opens if it belongs to that save, refused with a message when it cannot be trusted, and
// compared by the change check.
#include <gtest/gtest.h>

#include <string>

#include "model/checkinputbinaryfilechange.h"
#include "model/keptitems.h"
#include "model/openinputbinaryfile.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveprojectfiles.h"
#include "projectfixture.h"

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
        const char* said;
    };
    const Damage damages[] = {
        {"a backslash for no character", "Second line \\\\ with", "Second line \\q with",
         "Line 8, title block, description: a backslash stands for no character."},
        {"a title too long", "\\\\ end", "\\\\ end" + std::string(300, 'x'),
         "Line 3, title block, project title: it is longer than 256 characters."},
        {"a node beyond the table", "   5    3.00000000000000E-01", " 302    3.00000000000000E-01",
         "distributed-load row 2, node: 302 is not a node 1 to 301."},
        {"a p-multiplier that is no number", "    6.50000000000000E-01\r\n", "    6.5O000000000000E-01\r\n",
         "layer 2, p-multiplier: \"    6.5O000000000000E-01\" is not a finite number."},
        {"too many load cases", "Names\r\n  2", "Names\r\n 51", "load case names, number of load cases: 51 is outside 0 to 50."},
        {"a stamp that is no number", "Stamp\r\n", "Stamp\r\nz", "stamp: it is not 16 hexadecimal digits."},
        {"a line after the stamp", "", "more\r\n", "end of the companion: the file goes on after the stamp."},
        {"the names of fewer load cases", "Names\r\n  2\r\nWind X" + std::string(250, ' ') + "\r\n", "Names\r\n  1\r\n",
         "was not read: it has 1 load cases, the project file 2."},
    };
    for (const Damage& d : damages) {
        std::string bad = good;
        if (d.from.empty()) bad += d.to;
        else {
            const std::size_t at = bad.find(d.from);
            ASSERT_NE(at, std::string::npos) << d.what;
            bad.replace(at, d.from.size(), d.to);
        }
        harness::writeFileBytes(companion, bad);
        reopen();
        ASSERT_EQ(boxes.size(), 1u) << d.what;
        EXPECT_EQ(boxes[0].text.rfind("The companion file\r\n" + companion + "\r\nwas not read: ", 0), 0u) << d.what;
        EXPECT_NE(boxes[0].text.find(d.said), std::string::npos) << d.what << "\n" << boxes[0].text;
        EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0) << d.what;
        EXPECT_EQ(FX(2), 200.0) << d.what;
    }
}

// A project of an older program (its companion ends after the p-y output nodes), or one without
// a companion, opens as before: nothing was kept, nothing is said.
TEST_F(CompanionFile, AnOlderOrMissingCompanionSaysNothing) {
    fillKeptItems();
    save();
    const KeptItems typed = keptItemsOfModel();
    const std::string good = harness::fileBytes(companion);
    harness::writeFileBytes(companion, good.substr(0, good.find("Names\r\n")));
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0);
    std::filesystem::remove(companion);
    reopen();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(firstKeptDifference(keptItemsOfModel(), withoutCompanion(typed)), 0);
}

// After a save, an edit of what only the companion keeps is a change to save; the title and the
// description withdraw the results as their first 64 characters do, the rest leave them.
TEST_F(CompanionFile, TheChangeCheckComparesWhatTheCompanionKeeps) {
    const Mutation mutations[] = {
        {"nothing", [] {}, 0},
        {"title beyond 64", [] { PROJECTTITLE.chars[120] = 'y'; }, 11},
        {"description beyond 64", [] { PROJECTDESCRIPTION.chars[200] = 'y'; }, 15},
        {"a distributed load by a thousandth", [] { DISTRIBMARRAY(2) += 0.001; }, DISTRIBUTEDLOADCHANGE},
        {"a distributed-load row", [] { DISTRILOADNUM = 1; }, DISTRIBUTEDLOADCHANGE},
        {"no distributed loads", [] { DEFAULTDISTRIBUTEDLOAD = 1; }, DISTRIBUTEDLOADCHANGE},
        {"a node no row names", [] { DISTRIHORLOADARRAY(9) = 5; }, 0},
        {"a p-multiplier of a layer", [] { PMARRAY(3) = 0.95; }, LAYERPMULTIPLIERCHANGE},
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

}  // namespace

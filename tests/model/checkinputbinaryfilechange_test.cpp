// The change check: each input item of the project file against its change code.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "model/checkinputbinaryfilechange.h"
#include "model/keptitems.h"
#include "model/openinputbinaryfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveprojectfiles.h"
#include "projectfixture.h"
#include "tests/harness/testfiles.h"

using namespace testproject;

namespace {

class ChangeCheck : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        path = dir.file("quay.grp");
        fillEveryBlock();
        ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    }
    int check() {
        int code = -1;
        CHECKINPUTBINARYFILECHANGE(path, code);
        return code;
    }

    std::string path;
};

TEST_F(ChangeCheck, EachChangedItemGivesItsCode) {
    const Mutation mutations[] = {
        {"nothing", [] {}, 0},
        {"title", [] { PROJECTTITLE = "Quay wall, berth 5"; }, 11},
        {"title letter case", [] { PROJECTTITLE = "quay wall, berth 4"; }, 11},
        {"title leading blank", [] { PROJECTTITLE = " Quay wall, berth 4"; }, 11},
        {"title with trailing blanks", [] { PROJECTTITLE = "Quay wall, berth 4   "; }, 0},
        {"title beyond the 64 the file keeps", [] { PROJECTTITLE.chars[100] = 'x'; }, 11},
        {"job number", [] { JOBNUMBER = "J-2"; }, 12},
        {"design engineer", [] { DESIGNENGINEER = "B"; }, 13},
        {"client", [] { CLIENTNAME = "C"; }, 14},
        {"date and time are stamps", [] { PROJECTDATE = "x"; PROJECTTIME = "y"; }, 0},
        {"description", [] { PROJECTDESCRIPTION.chars[0] = 'p'; }, 15},
        {"description beyond 64", [] { PROJECTDESCRIPTION.chars[1000] = 'x'; }, 15},
        {"load steps", [] { NLOAD = 121; }, 21},
        {"iterations", [] { NSTEP = 61; }, 22},
        {"displacement by 0.09 %", [] { MAXDISP = 0.25 * 1.0009; }, 23},
        {"displacement", [] { MAXDISP = 0.25 * 1.002; }, 23},
        {"displacement of the other sign", [] { MAXDISP = -0.25; }, 23},
        {"tolerance", [] { TOL = 2.2E-05; }, 24},
        {"initial step", [] { STINC = 0.06; }, 25},
        {"elements", [] { NE = 5; }, 26},
        {"units", [] { UNITTYPE = 2; }, 27},
        {"piles", [] { PILEN = 2; PILESECNUM = 1; }, 28},
        {"sections", [] { PILESECNUM = 3; }, 29},
        {"section of pile 3", [] { PILETYPEG(3) = 1; }, 30},
        {"head x of pile 3", [] { PILEXG(3) += 0.01; }, 31},
        {"head x by 0.9 mm", [] { PILEXG(3) += 0.0009; }, 31},
        {"head z", [] { PILEZG(2) = 7; }, 32},
        {"batter x", [] { PILEXBG(1) = 0; }, 33},
        {"batter z", [] { PILEZBG(1) = 0; }, 34},
        {"length", [] { PILELG(3) = 30; }, 35},
        {"pile-top level", [] { PILETOPRL = 0; }, 36},
        {"installation", [] { PTSECTION(2) = 1; }, 37},
        {"shape", [] { STSECTION(2) = 3; }, 38},
        {"width x", [] { PILEDXSECTION(2) = 0; }, 39},
        {"width z", [] { PILEDZSECTION(2) = 0; }, 40},
        {"inertia x", [] { PILEIXXSECTION(1) = 1; }, 41},
        {"inertia x by 0.0005 m4", [] { PILEIXXSECTION(1) += 0.0005; }, 41},
        {"inertia z", [] { PILEIZZSECTION(1) = 1; }, 42},
        {"modulus", [] { PILEESECTION(1) = 1; }, 43},
        {"dimension 1", [] { P1SECTION(2) = 1; }, 44},
        {"dimension 2", [] { P2SECTION(2) = 1; }, 45},
        {"dimension 3", [] { P3SECTION(2) = 1; }, 46},
        {"dimension 4", [] { P4SECTION(2) = 1; }, 47},
        {"dimension 5", [] { P5SECTION(2) = 2; }, 48},
        {"connection", [] { BOUNDARYOPTIONARRAY(3) = PINNED; }, 49},
        {"spring of the restrained pile", [] { PILEHEADSPRINGARRAY(2) = 7600; }, 50},
        {"spring of a rigid pile is not in the file", [] { PILEHEADSPRINGARRAY(3) = 1; }, 0},
        {"layers", [] { LAYERNO = 2; }, 51},
        {"layer name", [] { LAYERNAME(3) = "Clay"; }, 52},
        {"water", [] { WATERTABLE(1) = 1; }, 53},
        {"thickness", [] { LAYERTHK(2) = 4.1; }, 54},
        {"soil class", [] { LAYERTYPE(2) = ROCK; }, 55},
        {"p-y parameter", [] { PYPARA(8, 3) = 40; }, 56},
        {"p-y parameter by 0.05 %", [] { PYPARA(2, 2) *= 1.0005; }, 56},
        {"loading type", [] { DEFAULTCYCLELOADING = 1; }, 57},
        {"cycles", [] { CYCLELOADNUMBER = 21; }, 58},
        {"load cases", [] { LOADNUM = 1; }, 59},
        {"FX", [] { FX(2) = 0; }, 60},
        {"FY", [] { FY(2) = 0; }, 61},
        {"FZ", [] { FZ(2) = 0; }, 62},
        {"MX", [] { MX(2) = 0; }, 63},
        {"MY", [] { MY(2) = 0; }, 64},
        {"MZ", [] { MZ(2) = 0; }, 65},
        {"XCOORD", [] { XCOORD(2) = 0; }, 66},
        {"ZCOORD", [] { ZCOORD(2) = 0; }, 67},
        {"p-multiplier option", [] { PMOPTION = GENERATEDPMULTIPLIERS; }, 68},
        {"p-multiplier x", [] { PMXC(3) = 1; }, 69},
        {"p-multiplier z", [] { PMZC(3) = 1; }, 70},
        // What only the companion keeps, after the file: there is none, so an open would give a
        // new project's.
        {"distributed loads", [] { DEFAULTDISTRIBUTEDLOAD = 0; }, DISTRIBUTEDLOADCHANGE},
        {"distributed-load rows while there are none", [] { DISTRILOADNUM = 3; }, 0},
        {"p-multipliers per soil layer", [] { DEFAULTGROUPEFFECTS = 0; }, LAYERPMULTIPLIERCHANGE},
        {"load case name", [] { LOADCASENAME(2) = "Wind X"; }, LOADCASENAMECHANGE},
        {"name beyond the load cases", [] { LOADCASENAME(3) = "Wind X"; }, 0},
        {"the file's items first", [] { LOADCASENAME(2) = "Wind X"; LAYERCOLOR(1) = 1; }, 71},
        {"layer colour", [] { LAYERCOLOR(3) = 1; }, 71},
        {"default stiffness flag", [] { DEFAULTSTIFFNESS(2) = 1 - DEFAULTSTIFFNESS(2); }, 72},
        {"default strength flag", [] { DEFAULTSTRENGTH(1) = 1 - DEFAULTSTRENGTH(1); }, 73},
        {"default p-y flag", [] { DEFAULTPYPARA(2) = 1 - DEFAULTPYPARA(2); }, 74},
        {"number of p-y output nodes", [] { PYPLOTNODENUM = 2; }, 75},
        {"p-y output node", [] { PYPLOTNODE(3) = 7; }, 76},
        {"results deleted", [] { RESULTSFLAG = 0; }, 77},
        {"the first difference decides", [] { PILEN = 2; PILEXG(1) = 99; NLOAD = 1; }, 21},
        {"an input change before a colour", [] { LAYERCOLOR(1) = 1; FX(1) = 9; }, 60},
    };
    for (const Mutation& m : mutations) {
        fillEveryBlock();
        m.change();
        const int results = RESULTSFLAG;
        EXPECT_EQ(check(), m.code) << m.what;
        // Stale results are dropped at once; a display change or a deletion leaves them be.
        EXPECT_EQ(RESULTSFLAG, isInputChange(m.code) ? 0 : results) << m.what;
    }
}

// The file holds every real exactly: an edit of any size is a change, in any unit, and the number
// itself, however written, is none.
// A title whose 64th byte falls inside a letter of UTF-8: the file keeps the letters before it,
// blank-padded, and the saved model compares equal to its files; a letter edited there is a change.
TEST_F(ChangeCheck, ATitleCutAtAWholeLetterIsTheFilesTitle) {
    PROJECTTITLE = std::string(63, 'q') + "\u00e9t\u00e9";
    ASSERT_TRUE(saveProjectFiles(path).whole());
    const std::string bytes = harness::fileBytes(path);
    const std::size_t field = bytes.find(std::string(63, 'q'));
    ASSERT_NE(field, std::string::npos);
    EXPECT_EQ(bytes.substr(field, 64), std::string(63, 'q') + " ");
    EXPECT_EQ(check(), 0);
    PROJECTTITLE = std::string(63, 'q') + "\u00e8t\u00e9";
    EXPECT_EQ(check(), 11);
}

TEST_F(ChangeCheck, AnyEditOfARealIsAChange) {
    struct Edit {
        const char* what;
        std::function<void()> change;
        int code;
    };
    const Edit edits[] = {
        {"an inertia of 0.001 m4 made 0.0015", [] { PILEIXXSECTION(1) = 0.0015; }, 41},
        {"a load by 0.5 kN", [] { FX(2) += 0.5; }, 60},
        {"a p-multiplier from 0.8 to 0.8005", [] { PMXC(2) = 0.8005; }, 69},
        {"the tolerance by a hundredth", [] { TOL *= 1.01; }, 24},
        {"a p-y parameter in its last digit", [] { PYPARA(2, 2) = std::nextafter(PYPARA(2, 2), 1e300); }, 56},
        {"a small p-y parameter to zero", [] { PYPARA(7, 2) = 0.0; }, 56},
        {"a negative level by 0.1 %", [] { PILETOPRL *= 1.001; }, 36},
        {"zero written with a sign", [] { PILEXBG(3) = -0.0; }, 0},
    };
    for (const Edit& e : edits) {
        fillEveryBlock();
        PILEIXXSECTION(1) = 0.001;
        PMXC(2) = 0.8;
        PYPARA(7, 2) = 0.0005;
        PILETOPRL = -2.5;
        PILEXBG(3) = 0.0;
        ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
        ASSERT_EQ(check(), 0) << e.what;
        e.change();
        EXPECT_EQ(check(), e.code) << e.what;
    }
}

TEST_F(ChangeCheck, OptionsOfTheFileDecideWhatIsCompared) {
    // Static loading stores no cycle count, and options other than 2 store no p-multipliers.
    fillEveryBlock();
    DEFAULTCYCLELOADING = 1;
    PMOPTION = IGNOREGROUPEFFECTS;
    ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    CYCLELOADNUMBER = 99;
    PMXC(1) = 0.123;
    EXPECT_EQ(check(), 0);
}

TEST_F(ChangeCheck, DamagedFileCountsAsChanged) {
    const std::string good = harness::fileBytes(path);
    harness::writeFileBytes(path, good.substr(0, 800));  // cut inside the z batter of pile 1 (bytes 795 to 802)
    EXPECT_EQ(check(), 34);
    harness::writeFileBytes(path, good.substr(0, 300));
    EXPECT_EQ(check(), 11);
    std::string nan = good;
    putReal(nan, 723, std::nan(""));
    harness::writeFileBytes(path, nan);
    EXPECT_EQ(check(), 23);
    // Damage past the compared items (in the results) is not looked at.
    RESULTSFLAG = 1;  // dropped by the changes found above
    harness::writeFileBytes(path, good.substr(0, good.size() - 10));
    EXPECT_EQ(check(), 0);
}

// The keywords stand where the layout puts them: a file with another word there is one an open
// refuses, so it does not hold the model, and the item after the word counts as changed.
TEST_F(ChangeCheck, AWrongBlockKeywordIsAChange) {
    const std::string good = harness::fileBytes(path);
    const struct {
        const char* keyword;
        int code;
    } blocks[] = {{"Title", 11}, {"Option", 21}, {"Pile", 28}, {"Soil", 51}, {"Load", 57}, {"GUI", 71}};
    std::size_t from = 256;  // past the version text
    for (const auto& block : blocks) {
        const std::size_t at = good.find(block.keyword, from);
        ASSERT_NE(at, std::string::npos) << block.keyword;
        from = at;
        std::string b = good;
        b[at] = 'X';
        harness::writeFileBytes(path, b);
        EXPECT_EQ(check(), block.code) << block.keyword;
    }
}

// Results of megabytes after the input: its last items are still compared, and a file beyond
// what a project file may be still counts as changed.
TEST_F(ChangeCheck, ALongFileIsComparedToItsLastInputItem) {
    fillEveryBlock();
    const std::string good = harness::fileBytes(path);
    harness::writeFileBytes(path, good + std::string(std::size_t{3} << 20, '\x7f'));
    EXPECT_EQ(check(), 0);
    PYPLOTNODE(3) = 7;
    EXPECT_EQ(check(), 76);
    fillEveryBlock();
    std::filesystem::resize_file(path, (std::size_t{64} << 20) + 1);
    EXPECT_EQ(check(), 11);
}

TEST_F(ChangeCheck, MissingFileIsReportedAndWrittenFromTheModel) {
    std::filesystem::remove(path);
    EXPECT_EQ(check(), 111);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttonSet, 0);
    EXPECT_EQ(boxes[0].icon, 3);
    EXPECT_EQ(boxes[0].title, "Vellisont");
    EXPECT_NE(boxes[0].text.find(std::string(55, '_') + "\r\n \r\n         Input file cannot be accessed by the users\r\n \r\n"
                                 "For any question regarding Vellisont, please contact\r\n"),
              std::string::npos);
    EXPECT_EQ(boxes[0].text.rfind("Vellisont\r\n", 0), 0u);
    // The results no longer belong to a file, and the file written now holds none.
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(intAt(harness::fileBytes(path), static_cast<std::size_t>(std::filesystem::file_size(path)) - 4), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("quay.DAT")));  // with its companion, as every write
    EXPECT_EQ(check(), 0);

    // A rewrite that fails is told, not passed over: a folder stands where the file was.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(check(), 111);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].icon, 1);
    EXPECT_NE(boxes[2].text.find(path), std::string::npos) << boxes[2].text;
    std::filesystem::remove(path);

    // Without an OK nothing is written.
    vl::setMessageBoxHandler([](int, int, int, std::string_view, std::string_view) { return 2; });
    EXPECT_EQ(check(), 111);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A count past its capacity in memory, matched by the file's, drives no loop over the arrays.
TEST_F(ChangeCheck, ACountPastItsCapacityIsAChangeAtOnce) {
    std::string b = harness::fileBytes(path);
    putInt(b, 759, MAXPILES + 1);
    harness::writeFileBytes(path, b);
    PILEN = MAXPILES + 1;
    EXPECT_EQ(check(), 28);
    PILEN = FILLEDPILES;
}

TEST_F(ChangeCheck, WritesTheSecondDimensionToTheDebugFile) {
    P2SECTION(1) = 0.5;
    EXPECT_EQ(check(), 45);
    YYDebugFileName("");
    const std::string debug = harness::fileBytes(dir.file("debug"));
    EXPECT_NE(debug.find("P2SectionB(i)"), std::string::npos) << debug;
    EXPECT_NE(debug.find("P2Section(i)"), std::string::npos) << debug;
}

TEST_F(ChangeCheck, OlderLayoutComparesTheSingleConnection) {
    // The same model written in the older layout: no time field, one connection for all piles.
    fillEveryBlock();
    for (int i = 1; i <= PILEN; ++i) BOUNDARYOPTIONARRAY(i) = RIGID;
    RESULTSFLAG = 0;
    ASSERT_TRUE(SAVEINPUTBINARYFILE(path).ok);
    std::string b = harness::fileBytes(path);
    b.replace(0, 256, "Vellisont 2.1" + std::string(243, ' '));
    b.erase(581, 64);
    const std::size_t connections = 755 - 64 + 4 + 8 + 44 * 3 + 8 + 88 * 2;
    b.replace(connections, 12, std::string("\x02\0\0\0", 4));
    std::string spring;
    appendReal(spring, 6000.0);
    b.insert(connections + 4, spring);
    harness::writeFileBytes(path, b);

    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    PILEHEADSPRING = 6000.0;
    EXPECT_EQ(check(), 0);
    PILEHEADSPRING = 6100.0;
    EXPECT_EQ(check(), 50);
    BOUNDARYOPTION = RIGID;
    EXPECT_EQ(check(), 49);
}

}  // namespace

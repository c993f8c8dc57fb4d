// The project file: its layout to the byte, the writer's atomic save, and the reader's checks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <utility>

#include "model/openinputbinaryfile.h"
#include "model/pilesectionproperties.h"
#include "model/saveinputbinaryfile.h"
#include "model/view3dstate.h"
#include "projectfixture.h"

using namespace testproject;

namespace {

// Shared steps for the project file tests. Most tests save a model, change either the bytes or the
// model in memory, open the file again and compare. The model is global, so a test first calls
// DEFAULTNEWINPUTFILE or fillEveryBlock to start from a known state.
class ProjectFile : public ProjectTest {
protected:
    // What a project file holds of the model in memory, to see that a refused file changed nothing.
    static std::string modelImage() {
        // The image is as wide as the project file and no wider: values the file does not hold,
        // such as load case names or distributed loads, can change without showing here.
        std::string bytes;
        EXPECT_TRUE(encodeProjectFile(bytes).ok);
        return bytes;
    }
    std::string save(const std::string& name) {
        const std::string path = dir.file(name);
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void. A failed save is therefore reported here and the caller goes on with the
        // path.
        const FileStatus s = SAVEINPUTBINARYFILE(path);
        EXPECT_TRUE(s.ok) << s.message;
        return path;
    }
};

// Size of a current-layout file by the layout's own rule.
std::size_t sizeRule(int N, int S, int L, int C, int K, int N2, int E, bool cyclic, bool pmUser, bool results) {
    // 759 bytes come before the pile count: version text 256, "Title" 5, seven texts of 64,
    // "Option" 6, the options 40 (four integers of 4 and three reals of 8) and "Pile" 4.
    std::size_t size = 759;
    // Two counts, then 44 per pile (one integer, five reals), the pile-top value, 88 per section
    // (two integers, ten reals) and a connection code per pile. N2 is the number of partially
    // restrained piles, since only those add an 8-byte spring.
    size += 8 + 44 * N + 8 + 88 * S + 4 * N + 8 * N2;
    // A layer takes 336 bytes: name 256, water state 4, thickness 8, soil class 4 and eight p-y
    // parameters of 8.
    size += 4 + 4 + 336 * L;
    // The cycle count is present only for cyclic loading, and the two multipliers per pile only
    // for the user-defined option. Both blocks vanish from the file otherwise and shift what
    // follows.
    size += 4 + 4 + (cyclic ? 4 : 0) + 4 + 64 * C + 4 + (pmUser ? 16 * N : 0);
    size += 3 + 16 * L + 4 + 4 * K;
    size += 4;
    // 48 for the cap, 96 per pile for six displacements and six forces, then per pile one factor
    // and 19 reals at each of E + 1 nodes, and last 50 head-curve points of six reals, which is
    // 2400 per pile.
    if (results) size += 48 + 96 * N + N * (8 + 152 * (E + 1)) + 2400 * N;
    return size;
}

TEST_F(ProjectFile, RoundTripReproducesEveryStoredMember) {
    fillEveryBlock();
    const std::string path = save("quay.grp");

    // What only the companion keeps comes from it, not from the project open before.
    DEFAULTNEWINPUTFILE();
    // These three values differ from what is expected after the open. The first two must be
    // replaced, while the spring of pile 3 must survive, because that pile is rigid.
    LOADCASENAME(1) = "Old case";
    DISTRILOADNUM = 7;
    PILEHEADSPRINGARRAY(3) = 1234.0;
    ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok);

    EXPECT_EQ(PROJECTTITLE.trimmed(), "Quay wall, berth 4");
    EXPECT_EQ(JOBNUMBER.trimmed(), "J-2021-17");
    EXPECT_EQ(DESIGNENGINEER.trimmed(), "A. Engineer");
    EXPECT_EQ(CLIENTNAME.trimmed(), "Harbour Board");
    EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), "Piled quay on soft ground");
    EXPECT_EQ(PROJECTDATE.trimmed(), "07/09/2021");
    EXPECT_EQ(PROJECTTIME.trimmed(), "14:05:09");

    EXPECT_EQ(NLOAD, 120); EXPECT_EQ(NSTEP, 60); EXPECT_EQ(MAXDISP, 0.25); EXPECT_EQ(TOL, 2.0E-05);
    EXPECT_EQ(STINC, 0.05); EXPECT_EQ(NE, FILLEDNE); EXPECT_EQ(UNITTYPE, 1);

    ASSERT_EQ(PILEN, FILLEDPILES);
    ASSERT_EQ(PILESECNUM, FILLEDSECTIONS);
    for (int i = 1; i <= PILEN; ++i) {
        EXPECT_EQ(PILETYPEG(i), i == 1 ? 1 : 2);
        EXPECT_EQ(PILEXG(i), 1.5 * i);
        EXPECT_EQ(PILEZG(i), -0.5 * i);
        EXPECT_EQ(PILEXBG(i), 0.1 * i);
        EXPECT_EQ(PILEZBG(i), -0.2);
        EXPECT_EQ(PILELG(i), 20.0 + i);
        // The angles are not stored in the file; they follow from the batters in degrees, with the
        // sign turned. For pile 1 the x batter 0.1 gives about -5.71°, and the z batter -0.2 gives
        // about +11.31°. They pass through a trigonometric function, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(PILEALPHAG(i), -std::atan(0.1 * i) * 180.0 / M_PI, 1e-12);
        EXPECT_NEAR(PILEBETAG(i), std::atan(0.2) * 180.0 / M_PI, 1e-12);
        EXPECT_EQ(PMXC(i), 0.8 - 0.1 * i);
        EXPECT_EQ(PMZC(i), 0.9);
    }
    EXPECT_EQ(PILETOPRL, -1.25);
    for (int s = 1; s <= PILESECNUM; ++s) {
        EXPECT_EQ(PTSECTION(s), s);
        EXPECT_EQ(STSECTION(s), s == 1 ? 5 : 2);
        EXPECT_EQ(PILEDXSECTION(s), 0.9 + s);
        EXPECT_EQ(PILEDZSECTION(s), 0.8 + s);
        EXPECT_EQ(PILEIXXSECTION(s), 0.01 * s);  // the file's inertias stand
        EXPECT_EQ(PILEIZZSECTION(s), 0.02 * s);
        EXPECT_EQ(PILEESECTION(s), 2.0E+08 / s);
        EXPECT_EQ(P1SECTION(s), 0.9);
        EXPECT_EQ(P2SECTION(s), 0.02 * s);
        EXPECT_EQ(P3SECTION(s), 0.3 * s);
        EXPECT_EQ(P4SECTION(s), 0.4 * s);
        EXPECT_EQ(P5SECTION(s), 0.5 * s);
        double perimeter = 0, area = 0, net = 0, ixx = 0, izz = 0;
        PILESECTIONPROPERTIES(STSECTION(s), P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s), P5SECTION(s),
                              perimeter, area, net, ixx, izz);
        // Perimeter and area have no place in the file, so the reader has to work them out from
        // the shape and its dimensions. The inertias returned by the same call are deliberately
        // not compared: the filled model holds 0.01 s and 0.02 s, which belong to no real shape
        // and must come back unchanged.
        EXPECT_EQ(PILELSSECTION(s), perimeter);
        EXPECT_EQ(PILEASSECTION(s), area);
    }
    EXPECT_EQ(BOUNDARYOPTIONARRAY(1), PINNED);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRINGARRAY(2), 7500.0);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(3), RIGID);
    EXPECT_EQ(PILEHEADSPRINGARRAY(3), 1234.0);  // a rigid pile's spring is not in the file: it stays

    ASSERT_EQ(LAYERNO, FILLEDLAYERS);
    const double codes[] = {11, 32, 21};
    for (int l = 1; l <= LAYERNO; ++l) {
        EXPECT_EQ(LAYERNAME(l).view().size(), 256u);
        EXPECT_EQ(WATERTABLE(l), l == 1 ? 0 : 1);
        EXPECT_EQ(LAYERTHK(l), 2.0 * l);
        // Row 6 carries the p-y model code and so breaks the 10 l + r pattern: a made-up number
        // there would be refused, as 13 and 34 are in the tests below.
        for (int r = 1; r <= PYPARAROWS; ++r) EXPECT_EQ(PYPARA(r, l), r == 6 ? codes[l - 1] : 10.0 * l + r);
        EXPECT_EQ(LAYERCOLOR(l), 0x102030 * l);
        // The two flags are opposite in each layer, so reading one in place of the other fails.
        EXPECT_EQ(DEFAULTSTIFFNESS(l), l % 2);
        EXPECT_EQ(DEFAULTSTRENGTH(l), 1 - l % 2);
        EXPECT_EQ(DEFAULTPYPARA(l), 1);
    }
    EXPECT_EQ(LAYERNAME(2).trimmed(), "Dense sand");
    EXPECT_EQ(LAYERTYPE(1), SOILNULL);
    EXPECT_EQ(LAYERTYPE(3), COHESIVESOIL);

    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(CYCLELOADNUMBER, 20);
    ASSERT_EQ(LOADNUM, FILLEDCASES);
    for (int c = 1; c <= LOADNUM; ++c) {
        EXPECT_EQ(FX(c), 100.0 * c); EXPECT_EQ(FY(c), -2000.0 * c); EXPECT_EQ(FZ(c), 50.0 * c);
        EXPECT_EQ(MX(c), 10.0 * c); EXPECT_EQ(MY(c), -5.0 * c); EXPECT_EQ(MZ(c), 7.0 * c);
        EXPECT_EQ(XCOORD(c), 0.5 * c); EXPECT_EQ(ZCOORD(c), -0.25 * c);
    }
    // The resultant is worked out again for the cases read: MX = sum(MX - FY * ZCOORD).
    EXPECT_DOUBLE_EQ(LOADRESULTANT(1), 300.0);
    EXPECT_DOUBLE_EQ(LOADRESULTANT(2), -6000.0);
    // Worked through: case 1 gives 10 - 500 = -490, case 2 gives 20 - 2000 = -1980, together
    // -2470. The load's offset enters case by case, so the sum cannot be had from the totals of MX
    // and FY alone.
    EXPECT_DOUBLE_EQ(LOADRESULTANT(4), (10 - (-2000) * (-0.25)) + (20 - (-4000) * (-0.5)));
    EXPECT_EQ(PMOPTION, USERPMULTIPLIERS);
    ASSERT_EQ(PYPLOTNODENUM, FILLEDNODES);
    EXPECT_EQ(PYPLOTNODE(2), 3);

    EXPECT_EQ(RESULTSFLAG, 1);
    EXPECT_EQ(RESULTSDISPLAY, 1);
    EXPECT_EQ(VIEW3DQUANTITY, 10);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(DISPTPILECAPGC(k), 0.001 * k);
    for (int i = 1; i <= FILLEDPILES; ++i) {
        EXPECT_EQ(PYGC(i), 0.7 + 0.01 * i);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(DISPPILEGC(i, k), resultValue(1, i, k));
            EXPECT_EQ(FORCEPILEGC(i, k), resultValue(2, i, k));
        }
        // resultValue takes an array number first: 1 and 2 are the pile-top displacements and
        // forces above, 3 to 21 the node arrays in this list's order, and 22 to 27 the head
        // curves. A changed order in either list shifts the numbers and breaks the comparison.
        int a = 3;
        for (auto* r : {&PUPXGC, &PURXGC, &YRXGC, &EDEPTHXGC, &PUPZGC, &PURZGC, &YRZGC, &EDEPTHZGC, &DISPUV,
                        &ROTUV, &BMUV, &SFUV, &SRUV, &DISPUW, &ROTUW, &BMUW, &SFUW, &SRUW, &PAFORCE}) {
            for (int j = 1; j <= FILLEDNE + 1; ++j) EXPECT_EQ((*r)(i, j), resultValue(a, i, j)) << a << " " << i;
            // The file ends a pile's nodes at FILLEDNE + 1; the entry behind them must read zero,
            // not something left from another model.
            EXPECT_EQ((*r)(i, FILLEDNE + 2), 0.0);
            ++a;
        }
        for (auto* r : {&MODE3DISPCG, &MODE3FORCECG, &MODE3DISPTG, &MODE3FORCETG, &MODE4TWISTG, &MODE4TORQUEG}) {
            for (int k = 1; k <= HEADCURVEPOINTS; ++k) EXPECT_EQ((*r)(i, k), resultValue(a, i, k));
            ++a;
        }
    }

    // "Old case" and the 7 rows set before the open are gone.
    EXPECT_EQ(LOADCASENAME(1).trimmed(), "Load Case 1");
    EXPECT_EQ(DISTRILOADNUM, 1);
}

TEST_F(ProjectFile, SizeFollowsTheLayoutRule) {
    fillEveryBlock();
    // Of the three filled piles only the second is partially restrained, so a single spring is
    // counted.
    EXPECT_EQ(harness::fileBytes(save("with.grp")).size(), sizeRule(3, 2, 3, 2, 3, 1, FILLEDNE, true, true, true));
    RESULTSFLAG = 0;
    EXPECT_EQ(harness::fileBytes(save("without.grp")).size(), sizeRule(3, 2, 3, 2, 3, 1, FILLEDNE, true, true, false));

    DEFAULTNEWINPUTFILE();
    EXPECT_EQ(harness::fileBytes(save("new.grp")).size(), 1862u);
    EXPECT_EQ(sizeRule(4, 1, 2, 1, 1, 0, 50, false, false, false), 1862u);

    // 500 piles of NE = 100 with results: every pile carries 8 + 101 * 152 = 15360 bytes of nodes.
    fillEveryBlock();
    NE = 100;
    PILEN = 500;
    // The added piles need a valid section and connection, because a save refuses a section number
    // that is not in the model. With all of them rigid no spring is stored, which is why the rule
    // below is given 0 springs.
    for (int i = 1; i <= PILEN; ++i) {
        PILETYPEG(i) = 1;
        BOUNDARYOPTIONARRAY(i) = RIGID;
    }
    EXPECT_EQ(harness::fileBytes(save("large.grp")).size(), sizeRule(500, 2, 3, 2, 3, 0, 100, true, true, true));
}

TEST_F(ProjectFile, FixedPartStandsAtItsOffsets) {
    DEFAULTNEWINPUTFILE();
    // The tail past 64 characters must not spill into the job number, which starts at 261 + 64 =
    // 325.
    PROJECTTITLE = std::string(64, 'T') + "beyond the file";
    const std::string b = harness::fileBytes(save("new.grp"));
    EXPECT_EQ(b.substr(0, 256), "Vellisont 2.2" + std::string(243, ' '));
    EXPECT_EQ(b.substr(256, 5), "Title");
    EXPECT_EQ(b.substr(261, 64), std::string(64, 'T'));
    EXPECT_EQ(b.substr(325, 64), "Job AA0001-2014" + std::string(49, ' '));
    EXPECT_EQ(b.substr(389, 64).substr(0, 22), "Engineer Name Put Here");
    EXPECT_EQ(b.substr(453, 64).substr(0, 20), "Client Name Put Here");
    EXPECT_EQ(b.substr(517, 64), "07/09/2021" + std::string(54, ' '));
    EXPECT_EQ(b.substr(581, 64), "14:05:09" + std::string(56, ' '));
    EXPECT_EQ(b.substr(645, 64), "Notes" + std::string(59, ' '));
    EXPECT_EQ(b.substr(709, 6), "Option");
    EXPECT_EQ(intAt(b, 715), 100);
    EXPECT_EQ(intAt(b, 719), 50);
    // The element count stands at 747: two integers from 715 reach 723, and three reals of 8 bytes
    // follow them.
    EXPECT_EQ(intAt(b, 747), 50);
    EXPECT_EQ(intAt(b, 751), 1);
    EXPECT_EQ(b.substr(755, 4), "Pile");
    EXPECT_EQ(intAt(b, 759), 4);
    EXPECT_EQ(b.substr(1055, 4), "Soil");
    EXPECT_EQ(b.substr(1735, 4), "Load");
    EXPECT_EQ(b.substr(1815, 3), "GUI");
    // 1858 + 4 = 1862, the size of the whole file: without results the flag is the last item.
    EXPECT_EQ(intAt(b, 1858), 0);  // no results
    // The save re-stamps the model too.
    EXPECT_EQ(PROJECTDATE.trimmed(), "07/09/2021");
}

// The writer and the reader share their lists of a section's, a load case's and a node's values,
// so a round trip cannot see two of them swapped: the file is built here field by field, member
// by member, in the layout's order, and must be the written file to the byte.
TEST_F(ProjectFile, EveryFieldStandsWhereTheLayoutPutsIt) {
    fillEveryBlock();
    PROJECTTITLE = std::string(70, 'T');  // only the first 64 characters go to the file
    const std::string written = harness::fileBytes(save("layout.grp"));

    std::string b;
    appendText(b, "Vellisont 2.2", 256);
    b += "Title";
    // Date and time stand before the description.
    for (const std::string& t : {std::string(64, 'T'), std::string("J-2021-17"), std::string("A. Engineer"),
                                std::string("Harbour Board"), std::string("07/09/2021"), std::string("14:05:09"),
                                std::string("Piled quay on soft ground")})
        appendText(b, t, 64);
    b += "Option";
    appendInt(b, 120); appendInt(b, 60);
    appendReal(b, 0.25); appendReal(b, 2.0E-05); appendReal(b, 0.05);
    appendInt(b, FILLEDNE); appendInt(b, 1);
    b += "Pile";
    appendInt(b, FILLEDPILES); appendInt(b, FILLEDSECTIONS);
    for (int i = 1; i <= FILLEDPILES; ++i) {
        appendInt(b, PILETYPEG(i));
        for (double v : {PILEXG(i), PILEZG(i), PILEXBG(i), PILEZBG(i), PILELG(i)}) appendReal(b, v);
    }
    appendReal(b, PILETOPRL);
    for (int s = 1; s <= FILLEDSECTIONS; ++s) {
        appendInt(b, PTSECTION(s)); appendInt(b, STSECTION(s));
        for (double v : {PILEDXSECTION(s), PILEDZSECTION(s), PILEIXXSECTION(s), PILEIZZSECTION(s), PILEESECTION(s),
                         P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s), P5SECTION(s)})
            appendReal(b, v);
    }
    // Connection codes have no fixed stride: pile 2 is partially restrained and carries its spring
    // right behind its code, so the code of pile 3 stands 8 bytes later than it otherwise would.
    appendInt(b, PINNED);
    appendInt(b, PARTIALLYRESTRAINED); appendReal(b, 7500.0);
    appendInt(b, RIGID);
    b += "Soil";
    appendInt(b, FILLEDLAYERS);
    for (int l = 1; l <= FILLEDLAYERS; ++l) {
        appendText(b, std::string(LAYERNAME(l).trimmed()), 256);
        appendInt(b, WATERTABLE(l)); appendReal(b, LAYERTHK(l)); appendInt(b, LAYERTYPE(l));
        for (int r = 1; r <= 8; ++r) appendReal(b, PYPARA(r, l));
    }
    b += "Load";
    appendInt(b, 0); appendInt(b, 20);  // cyclic: the cycle count follows
    appendInt(b, FILLEDCASES);
    for (int c = 1; c <= FILLEDCASES; ++c)
        for (double v : {FX(c), FY(c), FZ(c), MX(c), MY(c), MZ(c), XCOORD(c), ZCOORD(c)}) appendReal(b, v);
    // 2 is the user-defined option. It is what makes the writer add the pair of multipliers for
    // each pile; another option is followed directly by "GUI".
    appendInt(b, 2);
    for (int i = 1; i <= FILLEDPILES; ++i) {
        appendReal(b, PMXC(i)); appendReal(b, PMZC(i));
    }
    b += "GUI";
    for (int l = 1; l <= FILLEDLAYERS; ++l)
        for (int v : {LAYERCOLOR(l), DEFAULTSTIFFNESS(l), DEFAULTSTRENGTH(l), DEFAULTPYPARA(l)}) appendInt(b, v);
    appendInt(b, FILLEDNODES);
    for (int n : {1, 3, 5}) appendInt(b, n);
    appendInt(b, 1);
    for (int k = 1; k <= 6; ++k) appendReal(b, DISPTPILECAPGC(k));
    // Displacement and force alternate component by component; they are not two blocks of six.
    for (int i = 1; i <= FILLEDPILES; ++i)
        for (int k = 1; k <= 6; ++k) {
            appendReal(b, DISPPILEGC(i, k)); appendReal(b, FORCEPILEGC(i, k));
        }
    for (int i = 1; i <= FILLEDPILES; ++i) {
        appendReal(b, PYGC(i));
        // NE elements have NE + 1 nodes. The pile's single p-y factor comes once, ahead of its
        // nodes.
        for (int j = 1; j <= FILLEDNE + 1; ++j)
            for (double v : {PUPXGC(i, j), PURXGC(i, j), YRXGC(i, j), EDEPTHXGC(i, j), PUPZGC(i, j), PURZGC(i, j),
                             YRZGC(i, j), EDEPTHZGC(i, j), DISPUV(i, j), ROTUV(i, j), BMUV(i, j), SFUV(i, j),
                             SRUV(i, j), DISPUW(i, j), ROTUW(i, j), BMUW(i, j), SFUW(i, j), SRUW(i, j),
                             PAFORCE(i, j)})
                appendReal(b, v);
    }
    // The head curves form a block of their own after the nodes of the last pile, with the six
    // values of one point side by side.
    for (int i = 1; i <= FILLEDPILES; ++i)
        for (int k = 1; k <= 50; ++k)
            for (double v : {MODE3DISPCG(i, k), MODE3FORCECG(i, k), MODE3DISPTG(i, k), MODE3FORCETG(i, k),
                             MODE4TWISTG(i, k), MODE4TORQUEG(i, k)})
                appendReal(b, v);

    ASSERT_EQ(written.size(), b.size());
    // The three-iterator form of mismatch reads as many bytes from the written file as b has, so
    // the sizes must have been found equal first. Comparing the position, not the strings, makes a
    // failure print an offset instead of two binary files.
    const auto firstDifference = std::mismatch(b.begin(), b.end(), written.begin()).first - b.begin();
    EXPECT_EQ(firstDifference, static_cast<std::ptrdiff_t>(b.size())) << "the first byte that differs";
}

TEST_F(ProjectFile, TwoSavesDifferOnlyInTheStamps) {
    fillEveryBlock();
    const std::string first = harness::fileBytes(save("a.grp"));
    // The clock is fixed, so the stamps agree too, and equal bytes show that the name of the file
    // does not enter its content.
    EXPECT_EQ(harness::fileBytes(save("b.grp")), first);  // within the same second: byte-identical

    LocalDateTime later;
    later.year = 2022; later.month = 12; later.day = 31; later.hour = 9; later.minute = 8; later.second = 7;
    vl::setFixedClock(later);
    const std::string second = harness::fileBytes(save("c.grp"));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        // The date fills bytes 517 to 580 and the time 581 to 644, both 64 wide. Outside that
        // range a later save of the same model must give the same bytes.
        if (k < 517 || k >= 645) {
            ASSERT_EQ(first[k], second[k]) << "byte " << k;
        }
    }
    EXPECT_EQ(second.substr(517, 10), "31/12/2022");
    EXPECT_EQ(second.substr(581, 8), "09:08:07");
}

TEST_F(ProjectFile, LongTitleAndDescriptionKeepTheir64Characters) {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = std::string(64, 'a') + std::string(100, 'b');
    PROJECTDESCRIPTION = std::string(64, 'c') + std::string(1000, 'd');
    const std::string path = save("long.grp");
    // A different title in memory makes sure the one checked below was read from the file.
    PROJECTTITLE = "other";
    ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok);
    EXPECT_EQ(PROJECTTITLE.trimmed(), std::string(64, 'a'));
    EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), std::string(64, 'c'));
}

TEST_F(ProjectFile, SaveReplacesALongerFileWholeAndLeavesNoTemporaryFile) {
    const std::string path = dir.file("p.grp");
    // Far longer than the 1862 bytes to be saved: writing over the old content without dropping
    // its tail would leave thousands of x's behind.
    harness::writeFileBytes(path, std::string(100000, 'x'));
    ::chmod(path.c_str(), 0640);
    DEFAULTNEWINPUTFILE();
    ASSERT_TRUE(SAVEINPUTBINARYFILE("  " + path + "   ").ok);  // blanks around the name are dropped
    EXPECT_EQ(harness::fileBytes(path).size(), 1862u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
    int files = 0;
    // One entry means that no temporary file is left, and that this call put no companion beside
    // the project either.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ProjectFile, FailedSaveIsReportedAndLeavesTheOldFile) {
    DEFAULTNEWINPUTFILE();
    const std::string readOnly = dir.file("locked.grp");
    harness::writeFileBytes(readOnly, "old content");
    ::chmod(readOnly.c_str(), 0444);
    // Replacing a file by renaming another over it needs rights on the folder, not on the file, so
    // the 0444 mode would not stop such a save by itself. The refusal has to come from looking at
    // the target's own permissions.
    FileStatus s = SAVEINPUTBINARYFILE(readOnly);
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("read-only"), std::string::npos) << s.message;
    EXPECT_NE(s.message.find(readOnly), std::string::npos);
    EXPECT_EQ(harness::fileBytes(readOnly), "old content");
    // The date and time are of the last save: a failed one leaves them.
    EXPECT_EQ(PROJECTDATE.trimmed(), "07 Sep 2021");
    // The date is the telling half: a save would have turned "07 Sep 2021" into "07/09/2021",
    // whereas the time reads the same after a successful save.
    EXPECT_EQ(PROJECTTIME.trimmed(), "14:05:09");

    const std::string missing = dir.file("no such folder/p.grp");
    s = SAVEINPUTBINARYFILE(missing);
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("No such file or directory"), std::string::npos) << s.message;
    EXPECT_FALSE(std::filesystem::exists(missing));

    // With the blanks around it dropped, nothing is left of this name.
    EXPECT_FALSE(SAVEINPUTBINARYFILE("   ").ok);

    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
    EXPECT_EQ(files, 1);  // nothing but the read-only file
}

TEST_F(ProjectFile, ModelThatCouldNotBeOpenedAgainIsNotSaved) {
    const std::string path = dir.file("p.grp");
    harness::writeFileBytes(path, "old content");
    // Each change breaks one rule the reader enforces: a count out of range, an index past its
    // count, an unknown code, a value that is not finite, or cyclic loading without cycles. The
    // writer has to apply the same rules before it touches the target, or the user would lose a
    // good file to one that cannot be opened.
    const std::function<void()> faults[] = {
        [] { PILEN = 501; },
        [] { LAYERNO = -1; },
        [] { PILETYPEG(2) = 2; },          // only one section
        [] { PYPARA(6, 1) = 13.0; },       // no such p-y model
        [] { MAXDISP = std::nan(""); },
        [] { NE = 0; },
        [] { DEFAULTCYCLELOADING = 0; CYCLELOADNUMBER = 0; },
    };
    for (const auto& fault : faults) {
        // A fresh model for each fault, so that the previous one is not still there to cause the
        // refusal.
        DEFAULTNEWINPUTFILE();
        fault();
        const FileStatus s = SAVEINPUTBINARYFILE(path);
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.message.find("cannot carry"), std::string::npos) << s.message;
        EXPECT_EQ(harness::fileBytes(path), "old content");
    }
}

// Offsets in the file of the new project (4 piles, 1 section, 2 layers, 1 load case, 1 p-y node).
constexpr std::size_t NEAT = 747, PILENAT = 759, SECNUMAT = 763, PILE1AT = 767, PILETOPAT = 943,
                      SECTION1AT = 951, CONNECTIONAT = 1039, SOILAT = 1055, LAYERNOAT = 1059, LAYER1AT = 1063,
                      LOADAT = 1735, LOADNUMAT = 1743, PMOPTIONAT = 1811, GUIAT = 1815, PYNODENUMAT = 1850,
                      PYNODEAT = 1854, RESULTSFLAGAT = 1858;

// One way to spoil a good file. The change is made on a copy of the bytes and may also alter their
// length.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* message;  // part of the message that names the fault
};

TEST_F(ProjectFile, DamagedOrForeignFileIsRefusedAndTheModelKept) {
    DEFAULTNEWINPUTFILE();
    const std::string good = harness::fileBytes(save("good.grp"));
    ASSERT_EQ(good.size(), 1862u);

    // Offsets inside a block follow the record sizes. Pile 3's section number stands at 767 + 2 ×
    // 44 = 855, and the sixth p-y parameter of layer 1 at 1063 + 272 + 5 × 8 = 1375. In "damaged
    // older file" the changed first letter makes the reader take the older layout; that one has no
    // time field, so it looks for "Option" 64 bytes earlier, at 709 - 64 = 645.
    const Damage damages[] = {
        {"too many piles", [](std::string& b) { putInt(b, PILENAT, 501); }, "Pile block, number of piles: 501 is outside 0 to 500 (byte 759)"},
        {"negative pile count", [](std::string& b) { putInt(b, PILENAT, -1); }, "number of piles: -1"},
        {"absurd pile count", [](std::string& b) { putInt(b, PILENAT, 1 << 30); }, "number of piles"},
        {"too many sections", [](std::string& b) { putInt(b, SECNUMAT, 101); }, "number of sections: 101"},
        {"no elements", [](std::string& b) { putInt(b, NEAT, 0); }, "number of pile elements: 0 is outside 1 to 200"},
        {"too many nodes", [](std::string& b) { putInt(b, NEAT, 201); }, "number of pile elements: 201"},
        {"too many layers", [](std::string& b) { putInt(b, LAYERNOAT, 51); }, "number of layers: 51"},
        {"too many load cases", [](std::string& b) { putInt(b, LOADNUMAT, 51); }, "number of load cases: 51"},
        {"too many p-y nodes", [](std::string& b) { putInt(b, PYNODENUMAT, 202); }, "number of p-y output nodes: 202"},
        {"section index", [](std::string& b) { putInt(b, PILE1AT + 44 * 2, 2); }, "Pile 3, section number: section 2 is not one of the 1 sections (byte 855)"},
        {"section zero", [](std::string& b) { putInt(b, PILE1AT, 0); }, "Pile 1, section number"},
        {"installation", [](std::string& b) { putInt(b, SECTION1AT, 3); }, "Section 1, installation type: 3 is not"},
        {"shape", [](std::string& b) { putInt(b, SECTION1AT + 4, 9); }, "Section 1, shape: 9 is not"},
        {"connection", [](std::string& b) { putInt(b, CONNECTIONAT + 8, 3); }, "Pile 3, connection code: 3"},
        {"water state", [](std::string& b) { putInt(b, LAYER1AT + 256, 2); }, "Layer 1, water state: 2"},
        {"soil class", [](std::string& b) { putInt(b, LAYER1AT + 256 + 12, 5); }, "Layer 1, soil class: 5"},
        {"p-y model code", [](std::string& b) { putReal(b, LAYER1AT + 272 + 40, 34.0); }, "Layer 1, p-y model code: 34"},
        {"huge p-y model code", [](std::string& b) { putReal(b, LAYER1AT + 272 + 40, 1e300); }, "p-y model code"},
        {"p-multiplier option", [](std::string& b) { putInt(b, PMOPTIONAT, 4); }, "p-multiplier option: 4"},
        {"p-y node", [](std::string& b) { putInt(b, PYNODEAT, 0); }, "P-y output node 1, node number: node 0 is not one of the 51 nodes of a pile (byte 1854)"},
        {"results flag", [](std::string& b) { putInt(b, RESULTSFLAGAT, 2); }, "Results, results flag: 2"},
        {"results promised", [](std::string& b) { putInt(b, RESULTSFLAGAT, 1); }, "Results, cap displacement: the file ends before it"},
        {"not a number", [](std::string& b) { putReal(b, 723, std::nan("")); }, "maximum displacement at the pile head: the value is not a finite number"},
        {"infinite", [](std::string& b) { putReal(b, PILE1AT + 4, INFINITY); }, "Pile 1, head x: the value is not a finite number"},
        {"keyword", [](std::string& b) { b[SOILAT] = 's'; }, "Soil block, keyword: the keyword \"Soil\" is missing (byte 1055)"},
        {"trailing bytes", [](std::string& b) { b += "junk"; }, "the file goes on for 4 more bytes (byte 1862)"},
        {"cut in an item", [](std::string& b) { b.resize(1860); }, "Results, results flag: the file ends inside it (byte 1858)"},
        {"empty", [](std::string& b) { b.clear(); }, "Version field, version text: the file ends before it (byte 0)"},
        {"foreign text", [](std::string& b) { b = std::string(3000, 'A'); }, "not a project file of a known version: its version text reads \"AAAA"},
        {"foreign image", [](std::string& b) { b = "\x89PNG\r\n\x1a\n" + std::string(5000, '\0'); }, "not a project file of a known version: its version text reads \"?PNG\" up to a line break; a \"?\" stands for a byte that is not text."},
        {"text file", [](std::string& b) { b = "Pile,X,Z\r\n1,2.5,0\r\n" + std::string(3000, ' '); }, "its version text reads \"Pile,X,Z\" up to a line break."},
        {"damaged older file", [](std::string& b) { b[0] = 'v'; }, "Analysis options, keyword: the keyword \"Option\" is missing (byte 645)"},
    };
    for (const Damage& d : damages) {
        std::string bytes = good;
        d.apply(bytes);
        const std::string path = dir.file("damaged.grp");
        harness::writeFileBytes(path, bytes);

        // The model in memory is made unlike the damaged file, with 3 piles against 4 and with
        // results, so that even a partly applied read would change the image.
        fillEveryBlock();
        const std::string before = modelImage();
        const FileStatus s = OPENINPUTBINARYFILE(path);
        EXPECT_FALSE(s.ok) << d.what;
        EXPECT_NE(s.message.find(d.message), std::string::npos) << d.what << ": " << s.message;
        EXPECT_NE(s.message.find(path), std::string::npos) << d.what;
        EXPECT_EQ(modelImage(), before) << d.what;
        EXPECT_EQ(RESULTSFLAG, 1) << d.what;
        // ASSERT, because back() on an empty list is undefined. The user must be shown the same
        // text the caller receives.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, s.message);
    }
}

// A results part holds only what an analysis can give: a cap displacement or rotation beyond a
// thousand times the largest allowable displacement (5 m), or any other result beyond 1E+30
// either way, was never written by a run (1E+308 reached the plots as infinity). Such a file is
// refused naming the value, as a NaN is; values at the bounds open as they stand.
TEST_F(ProjectFile, ResultsNoAnalysisCanGiveAreRefusedNamingTheValue) {
    fillEveryBlock();
    const std::string good = harness::fileBytes(save("results.grp"));
    // The sixth cap component is a rotation, and the limit of 1000 × 5 = 5000 holds for it as for
    // a displacement. The other results are held to 1E+30. For both limits one row lies beyond and
    // one exactly on the bound, which is still accepted.
    const struct {
        const char* what;
        double filled, stored;  // the value the filled model holds there, and the one put in its place
        const char* message;    // empty: the file opens
    } cases[] = {
        {"cap rotation beyond", 0.001 * 6, 5000.001,
         "Results, cap displacement: 5000.001 is beyond what an analysis can give (at most 5000 either way) (byte "},
        {"cap at the bound", 0.001 * 6, -5000, ""},
        {"moment at a node", resultValue(13, 2, 3), 1e308,
         "Pile 2, node 3, bending moment UV: 1e+308 is beyond what an analysis can give (at most 1e+30 either way)"},
        {"head force", resultValue(2, 3, 4), -1e31, "Pile 3, pile-top force: -1e+31 is beyond"},
        {"p-y factor", 0.7 + 0.01 * 1, 2e30, "Pile 1, p-y factor: 2e+30 is beyond"},
        {"torque of a head curve", resultValue(27, 1, 50), -1e300, "Pile 1, head-curve point 50, torque: -1e+300"},
        {"axial force at the bound", resultValue(21, 3, 5), -1e30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every filled value is told apart by its value: its bytes stand once in the file.
        std::string filled;
        appendReal(filled, c.filled);
        const std::size_t at = good.find(filled);
        ASSERT_NE(at, std::string::npos);
        // A second match would leave it open which value is being overwritten, and the field named
        // in the message could then be the wrong one.
        ASSERT_EQ(good.find(filled, at + 1), std::string::npos);
        std::string bytes = good;
        putReal(bytes, at, c.stored);
        const std::string path = dir.file("hostile.grp");
        harness::writeFileBytes(path, bytes);

        DEFAULTNEWINPUTFILE();
        const std::string before = modelImage();
        const FileStatus s = OPENINPUTBINARYFILE(path);
        if (*c.message == '\0') {
            EXPECT_TRUE(s.ok) << s.message;
            // Encoding the opened model gives back the altered bytes, so a value at the bound is
            // kept exactly and not clipped.
            EXPECT_EQ(modelImage(), bytes);
        } else {
            EXPECT_FALSE(s.ok);
            EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
            EXPECT_EQ(modelImage(), before);
        }
    }
}

// A refused file leaves the project in memory as it was, and says so; before any project is
// open (the file named on the command line, the start dialog) there is none, and it says nothing
// of one.
TEST_F(ProjectFile, ARefusalSpeaksOfTheProjectInMemoryOnlyWhenOneIsOpen) {
    const std::string path = dir.file("foreign.grp");
    harness::writeFileBytes(path, std::string(3000, 'A'));
    const std::string kept = "\r\nThe project in memory has not been changed.";
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "a project open" : "none open");
        // An empty INPUTFILENAME is how the reader knows that no project is open; the model arrays
        // themselves hold values either way.
        INPUTFILENAME = open ? dir.file("open.grp") : "";
        const FileStatus s = OPENINPUTBINARYFILE(path);
        EXPECT_FALSE(s.ok);
        // Compared with `open` instead of tested for true: the sentence must be there in one round
        // and absent in the other, and the check below rules it out anywhere else in the message.
        EXPECT_EQ(s.message.ends_with(kept), open) << s.message;
        EXPECT_EQ(s.message.find("The project in memory") != std::string::npos, open) << s.message;
    }
    // The name is global and would otherwise make later tests look as if a project were open.
    INPUTFILENAME = "";
}

// Cyclic loading needs at least one cycle: the curves take the logarithm of the count.
TEST_F(ProjectFile, CyclicLoadingWithoutCyclesIsRefused) {
    DEFAULTNEWINPUTFILE();
    // 0 means cyclic and 1 static. With static loading the file would have no cycle count to
    // overwrite.
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 5;
    std::string bytes = harness::fileBytes(save("cyclic.grp"));
    // Makes sure the offset is right before it is used: "Load" takes 4 bytes and the loading type
    // 4 more, so the count stands at LOADAT + 8.
    ASSERT_EQ(intAt(bytes, LOADAT + 8), 5);
    for (int cycles : {0, -3}) {
        putInt(bytes, LOADAT + 8, cycles);
        harness::writeFileBytes(dir.file("cyclic.grp"), bytes);
        fillEveryBlock();
        const std::string before = modelImage();
        const FileStatus s = OPENINPUTBINARYFILE(dir.file("cyclic.grp"));
        EXPECT_FALSE(s.ok);
        EXPECT_NE(s.message.find("number of load cycles: " + std::to_string(cycles) + " is not a number of load cycles"),
                  std::string::npos)
            << s.message;
        EXPECT_EQ(modelImage(), before);
    }
}

// The 3D display settings are the program's: opening a project keeps them, apart from the
// deformed view that a project with results switches to.
TEST_F(ProjectFile, OpeningKeepsTheDisplaySettings) {
    for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "with results" : "without results");
        if (results) fillEveryBlock();
        else DEFAULTNEWINPUTFILE();
        const std::string path = save("shown.grp");
        // Leaves the saved model and its results behind, so that the settings below are made on a
        // new project and have only the open to survive.
        DEFAULTNEWINPUTFILE();
        PILECOLOR = 0x00FF00;
        PILECAPCOLOR = 0x123456;
        VIEW3DSTATE.options.PILETHICKNESS = 7;
        VIEW3DSTATE.options.SCALINGFACTOR = 9;
        VIEW3DSTATE.options.SHOWPILENUMBERS = 0;
        VIEW3DSTATE.options.BMCOLOR3D = 0x0000AA;
        VIEW3DSTATE.View3DPreset = 3;
        VIEW3DQUANTITY = 4;
        PILE3DSELECT(2) = 0;
        ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok);
        EXPECT_EQ(PILECOLOR, 0x00FF00);
        EXPECT_EQ(PILECAPCOLOR, 0x123456);
        EXPECT_EQ(VIEW3DSTATE.options.PILETHICKNESS, 7);
        EXPECT_EQ(VIEW3DSTATE.options.SCALINGFACTOR, 9);
        EXPECT_EQ(VIEW3DSTATE.options.SHOWPILENUMBERS, 0);
        EXPECT_EQ(VIEW3DSTATE.options.BMCOLOR3D, 0x0000AA);
        EXPECT_EQ(VIEW3DSTATE.View3DPreset, 3);
        EXPECT_EQ(PILE3DSELECT(2), 0);
        EXPECT_EQ(PILE3DSELECT(1), 1);
        // A project with results switches the view to quantity 10; one without leaves the 4 that
        // was set.
        EXPECT_EQ(VIEW3DQUANTITY, results ? 10 : 4);
    }
}

// What the file does not hold keeps its value: the cycles of static loading, the springs of
// piles that are not partially restrained, the axial group factors, the single pile's values, and
// what the layout wizard, the bending-stiffness input and the input dialogs' chosen item hold.
// Only what would carry the project before into this one's files and views is a new project's:
// the single head condition and the p-multipliers of another group-effect option (the companion
// writes both), the picked pile and the results view; and the pile length depths are shown by is
// the longest pile's.
TEST_F(ProjectFile, AnOpenedProjectKeepsWhatItsFileDoesNotHold) {
    DEFAULTNEWINPUTFILE();
    // Longer than the other piles, so that PL has one possible source: 31 after the open, in place
    // of the 7 set below.
    PILELG(3) = 31.0;
    const std::string path = save("plain.grp");  // static loading, rigid piles, no group effects

    // The model to be replaced differs from the saved one in the very things the file leaves out.
    // What the open keeps and what it resets can then be told apart by value.
    fillEveryBlock();
    BOUNDARYOPTION = PINNED;
    PILEHEADSPRING = 1234.0;
    PILEHEADSPRINGARRAY(1) = 250.0;
    CYCLELOADNUMBER = 20;
    CPROPTION = 2;
    CPR(2) = 0.75;
    PILEI = 0.004;
    PILED = 0.9;
    PILECAPTHICKNESS = 2.5;
    PL = 7.0;
    SPACINGXG(1) = 3.5;
    SPACINGZG(2) = 4.5;
    NX = 5;
    NONLINEARPILE = 1;
    PILESEGNUM = 2;
    PILESEGLENGTH(2) = 6.0;
    SECTIONYIELDMOMENT(2) = 800.0;
    CURRENTINPUTITEM = 3;
    CAPRESULTPILESELECTED = 3;
    RESULTSDISPLAY = 1;
    ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok);

    EXPECT_EQ(CYCLELOADNUMBER, 20);
    EXPECT_EQ(PILEHEADSPRINGARRAY(1), 250.0);  // a rigid pile: no spring in the file
    EXPECT_EQ(CPROPTION, 2);
    EXPECT_EQ(CPR(2), 0.75);
    EXPECT_EQ(PILEI, 0.004);
    EXPECT_EQ(PILED, 0.9);
    EXPECT_EQ(PILECAPTHICKNESS, 2.5);
    EXPECT_EQ(SPACINGXG(1), 3.5);
    // Not set above; the entry next to the changed one still has the value it had before.
    EXPECT_EQ(SPACINGXG(2), 2.0);
    EXPECT_EQ(SPACINGZG(2), 4.5);
    EXPECT_EQ(NX, 5);
    EXPECT_EQ(NONLINEARPILE, 1);
    EXPECT_EQ(PILESEGNUM, 2);
    EXPECT_EQ(PILESEGLENGTH(2), 6.0);
    EXPECT_EQ(SECTIONYIELDMOMENT(2), 800.0);
    EXPECT_EQ(CURRENTINPUTITEM, 3);

    EXPECT_EQ(BOUNDARYOPTION, RIGID);
    EXPECT_EQ(PILEHEADSPRING, 5000.0);
    EXPECT_EQ(PMOPTION, IGNOREGROUPEFFECTS);
    // The filled model had multipliers such as 0.7 for pile 1. The opened file ignores group
    // effects and stores none, so they must return to 1 and not stay behind unseen.
    for (int i = 1; i <= PILEN; ++i) {
        EXPECT_EQ(PMXC(i), 1.0) << i;
        EXPECT_EQ(PMZC(i), 1.0) << i;
    }
    EXPECT_EQ(CAPRESULTPILESELECTED, 0);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(PL, 31.0);
}

TEST_F(ProjectFile, FileCutAtAnyBlockBoundaryIsRefused) {
    fillEveryBlock();
    const std::string good = harness::fileBytes(save("good.grp"));
    const std::size_t size = good.size();
    // The rule without results ends with the 4-byte flag, so taking 4 off gives the flag's own
    // position: 2386 - 4 = 2382 for the filled model.
    const std::size_t resultsAt = sizeRule(3, 2, 3, 2, 3, 1, FILLEDNE, true, true, false) - 4;
    // Cuts between two blocks are the hard ones, since what is left is well formed as far as it
    // goes. The last three leave out the whole head-curve block (2400 bytes for each of 3 piles),
    // the final real, and a single byte.
    const std::size_t boundaries[] = {0, 256, 261, 709, 715, 755, 759,
                                      // end of the piles, of the sections and of the connections
                                      767 + 44 * 3 + 8, 767 + 44 * 3 + 8 + 88 * 2, 767 + 44 * 3 + 8 + 88 * 2 + 12 + 8,
                                      resultsAt, resultsAt + 4, resultsAt + 4 + 48, size - 2400 * 3, size - 8, size - 1};
    const std::string path = dir.file("cut.grp");
    for (std::size_t cut : boundaries) {
        ASSERT_LT(cut, size);
        harness::writeFileBytes(path, good.substr(0, cut));
        DEFAULTNEWINPUTFILE();
        const std::string before = modelImage();
        const FileStatus s = OPENINPUTBINARYFILE(path);
        EXPECT_FALSE(s.ok) << "cut at " << cut;
        EXPECT_NE(s.message.find("the file ends"), std::string::npos) << s.message;
        EXPECT_EQ(modelImage(), before) << "cut at " << cut;
    }
    // The uncut file opens, so the refusals above are owed to the cuts alone.
    harness::writeFileBytes(path, good);
    EXPECT_TRUE(OPENINPUTBINARYFILE(path).ok);
}

TEST_F(ProjectFile, MissingFileIsRefusedAndTheModelKept) {
    fillEveryBlock();
    const std::string before = modelImage();
    const FileStatus s = OPENINPUTBINARYFILE(dir.file("nothing.grp"));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, "Could not open file:\r\n" + dir.file("nothing.grp") + "\r\nNo such file or directory.");
    EXPECT_EQ(modelImage(), before);
    // One refusal shows one box, and its text is the returned message, so a caller that displayed
    // the message again would show it twice.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, 1);
    EXPECT_EQ(boxes[0].title, "Vellisont");
    EXPECT_EQ(boxes[0].text, s.message);
}

// What is not a project file is refused: a pipe (which a plain open would wait on for ever, so that
// the refusal is ours), a folder and a file nobody may read cannot be opened, each saying why; files
// far too large (one beyond 32-bit positions) say so, and a file of /proc, whose size no seek finds,
// is read to its end and refused by its content.
TEST_F(ProjectFile, WhatIsNoProjectFileIsRefused) {
    ASSERT_EQ(::mkfifo(dir.file("pipe.grp").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.path() / "folder.grp");
    harness::writeFileBytes(dir.file("locked.grp"), "");
    ASSERT_EQ(::chmod(dir.file("locked.grp").c_str(), 0), 0);
    // Mode 0 does not keep out a process that may override permissions, as root may. The object
    // has a name so that it lives to the end of the test and covers the opens in the loop below.
    const harness::WithoutPermissionOverride asAnOrdinaryUser;
    // Sparse: no disk space taken.
    { std::ofstream(dir.file("huge.grp")); }
    // 1 GiB. Resizing only sets the length, so the size has to be judged without reading the
    // content.
    std::filesystem::resize_file(dir.file("huge.grp"), 1ull << 30);
    { std::ofstream(dir.file("beyond.grp")); }
    // 3 GiB lies past 2147483647, the largest signed 32-bit position; a size held in such an
    // integer would come out wrong and could slip under the limit.
    std::filesystem::resize_file(dir.file("beyond.grp"), 3ull << 30);
    struct Case {
        std::string path, why;
        bool whole;  // the message is `why` and nothing more
    };
    const Case cases[] = {
        {dir.file("pipe.grp"),
         "Could not open file:\r\n" + dir.file("pipe.grp") + "\r\nIt is not a file but a pipe, a device or a socket.", true},
        {dir.file("folder.grp"), "Could not open file:\r\n" + dir.file("folder.grp") + "\r\nIs a directory.", true},
        {dir.file("locked.grp"), "Could not open file:\r\n" + dir.file("locked.grp") + "\r\nPermission denied.", true},
        {dir.file("huge.grp"), "The file is too large to be a Vellisont project:\r\n" + dir.file("huge.grp"), false},
        {dir.file("beyond.grp"), "The file is too large to be a Vellisont project:\r\n" + dir.file("beyond.grp"),
         false},
        {"/proc/self/status", "It is not a project file of a known version: its version text reads \"Name:", false},
    };
    for (const Case& c : cases) {
        fillEveryBlock();
        const std::string before = modelImage();
        const FileStatus s = OPENINPUTBINARYFILE(c.path);
        EXPECT_FALSE(s.ok) << c.path;
        // Failures to open are compared word for word. The others only have to contain the reason,
        // because more text follows it.
        if (c.whole) EXPECT_EQ(s.message, c.why);
        else EXPECT_NE(s.message.find(c.why), std::string::npos) << s.message;
        EXPECT_EQ(modelImage(), before) << c.path;
    }
}

// An older-layout file built field by field: no time field, one connection for all piles, and
// 18 values to a node.
std::string olderFile(const std::string& version, int connection) {
    // The numbers written here are the expectations of the test below. Results are coded by
    // position so that a value read from the wrong place gives itself away.
    std::string b;
    appendText(b, version, 256);
    b += "Title";
    for (const char* t : {"Old quay", "J-1999", "Old Engineer", "Old Client", "12/03/1999", "Old notes"})
        appendText(b, t, 64);
    b += "Option";
    appendInt(b, 100); appendInt(b, 50);
    appendReal(b, 1.2); appendReal(b, 1.0E-05); appendReal(b, 0.1);
    // A single element, hence two nodes per pile in the results further down.
    appendInt(b, 1);  // NE
    appendInt(b, 1);
    b += "Pile";
    appendInt(b, 2); appendInt(b, 1);
    for (int i = 1; i <= 2; ++i) {
        appendInt(b, 1);
        appendReal(b, 3.0 * i); appendReal(b, -1.0); appendReal(b, i == 1 ? 1.0 : -0.5); appendReal(b, 0.0);
        appendReal(b, 18.0);
    }
    appendReal(b, 2.5);
    appendInt(b, 1); appendInt(b, 1);
    for (double v : {0.6, 0.6, 0.0064, 0.0064, 3.0E+07, 0.6, 0.0, 0.0, 0.0, 0.0}) appendReal(b, v);
    // One code serves both piles, and the spring follows only for code 2. The file is 8 bytes
    // shorter for code 1, and the blocks behind it move accordingly.
    appendInt(b, connection);
    if (connection == 2) appendReal(b, 4321.0);
    b += "Soil";
    appendInt(b, 1);
    appendText(b, "Old clay", 256);
    appendInt(b, 1); appendReal(b, 30.0); appendInt(b, 2);
    for (double v : {18.0, 40.0, 0.01, 0.5, 0.0, 22.0, 0.0, 0.0}) appendReal(b, v);
    b += "Load";
    appendInt(b, 1);  // static: no cycle count
    appendInt(b, 1);
    for (double v : {10.0, 20.0, 30.0, 0.0, 0.0, 0.0, 0.0, 0.0}) appendReal(b, v);
    appendInt(b, 1);
    b += "GUI";
    appendInt(b, 255); appendInt(b, 1); appendInt(b, 0); appendInt(b, 1);
    appendInt(b, 1); appendInt(b, 2);
    appendInt(b, 1);  // results follow
    for (int k = 1; k <= 6; ++k) appendReal(b, 0.01 * k);
    // Twelve values per pile, displacement and force in turn. Component 3 of pile 2 is therefore
    // the 5th and 6th value, 205 and 206.
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 12; ++k) appendReal(b, 100.0 * i + k);
    for (int i = 1; i <= 2; ++i) {
        appendReal(b, 0.5 * i);
        // 1000 i + 100 j + v: the first value at node 1 of pile 2 is 2101, the last at node 2 is
        // 2218. There are 18 values here against 19 in the current layout, which adds the axial
        // force.
        for (int j = 1; j <= 2; ++j)
            for (int v = 1; v <= 18; ++v) appendReal(b, 1000.0 * i + 100.0 * j + v);
    }
    // 10000 i + 10 k + v: the torque at point 50 of pile 2 is 20000 + 500 + 6 = 20506.
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 50; ++k)
            for (int v = 1; v <= 6; ++v) appendReal(b, 10000.0 * i + 10.0 * k + v);
    return b;
}

TEST_F(ProjectFile, OlderLayoutIsReadWhateverItsVersionText) {
    // The current layout is recognised by its exact text, "Vellisont 2.2" filled up with blanks. A
    // small letter, a leading blank or zero bytes as filling are enough to have the file read by
    // the older layout, as long as its blocks fit that layout.
    const std::string versions[] = {"Vellisont 2.1", "vellisont 2.2", " Vellisont 2.2",
                                    std::string("Vellisont 2.2") + std::string(243, '\0'), "Something else"};
    for (const std::string& version : versions) {
        for (int connection : {1, 2}) {
            const std::string path = dir.file("old.grp");
            harness::writeFileBytes(path, olderFile(version, connection));
            fillEveryBlock();
            // Held before the open and different from the 4321 in the file, so the spring found
            // afterwards tells where it came from.
            const double heldSpring = 333.0;
            PILEHEADSPRING = heldSpring;
            ASSERT_TRUE(OPENINPUTBINARYFILE(path).ok) << version;

            EXPECT_EQ(PROJECTTITLE.trimmed(), "Old quay");
            EXPECT_EQ(PROJECTDATE.trimmed(), "12/03/1999");
            EXPECT_EQ(PROJECTTIME.trimmed(), "");  // the older layout has no time
            EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), "Old notes");
            EXPECT_EQ(NE, 1);
            ASSERT_EQ(PILEN, 2);
            EXPECT_EQ(PILEXG(2), 6.0);
            // Batter 1.0 gives -atan(1) = -45°, and the -0.5 of pile 2 gives +26.57°.
            EXPECT_DOUBLE_EQ(PILEALPHAG(1), -45.0);
            EXPECT_NEAR(PILEALPHAG(2), 26.565051177077994, 1e-12);
            EXPECT_EQ(PILETOPRL, 2.5);
            EXPECT_EQ(BOUNDARYOPTION, connection);
            EXPECT_EQ(BOUNDARYOPTIONARRAY(1), connection);
            // The file has two piles, yet its one connection is spread over the full 500 entries,
            // so piles added later start with it as well.
            EXPECT_EQ(BOUNDARYOPTIONARRAY(500), connection);
            // Without a spring in the file every pile takes the spring held before the open.
            const double spring = connection == 2 ? 4321.0 : heldSpring;
            EXPECT_EQ(PILEHEADSPRING, spring);
            EXPECT_EQ(PILEHEADSPRINGARRAY(2), spring);
            EXPECT_EQ(PILEHEADSPRINGARRAY(500), spring);
            ASSERT_EQ(LAYERNO, 1);
            EXPECT_EQ(LAYERNAME(1).trimmed(), "Old clay");
            EXPECT_EQ(PYPARA(6, 1), 22.0);
            EXPECT_EQ(DEFAULTCYCLELOADING, 1);
            EXPECT_EQ(LOADNUM, 1);
            EXPECT_EQ(FZ(1), 30.0);
            EXPECT_EQ(LAYERCOLOR(1), 255);
            EXPECT_EQ(PYPLOTNODE(1), 2);
            EXPECT_EQ(RESULTSFLAG, 1);
            EXPECT_EQ(DISPPILEGC(2, 3), 205.0);
            EXPECT_EQ(FORCEPILEGC(2, 3), 206.0);
            EXPECT_EQ(PYGC(2), 1.0);
            EXPECT_EQ(PUPXGC(2, 1), 2101.0);
            EXPECT_EQ(SRUW(2, 2), 2218.0);
            // The filled model held axial forces here before the open; they must be cleared, not
            // left standing among the results of another project.
            EXPECT_EQ(PAFORCE(2, 2), 0.0);  // no axial force in the older layout
            EXPECT_EQ(MODE4TORQUEG(2, 50), 20506.0);
        }
    }
}

}  // namespace

// The single-pile run against the beam on an elastic foundation, its refusals and what it keeps;
// the older pile dialog's section properties; the title-block file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "legacy/calcproperty.h"
#include "legacy/runanalysis.h"
#include "legacy/savefile.h"
#include "model/inputpara.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

class SinglePileTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        YYDebugFileName("debug");
    }
    struct Report {
        int number;
        std::string routine;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& r, std::ostream* os) { *os << r.number << ' ' << r.routine; }
    };
    std::vector<Report> reports;
};

// A 25 m pile, E I = 1e5 kN m², 1 m wide, in one layer of linear subgrade reaction k = 1e4 kN/m²
// (the elastic model): beta L about 10, a long pile.
constexpr double EI = 1.0e5, k = 1.0e4, H = 100.0;

void longPileInElasticSoil(int head) {
    NE = 100;
    PL = 25.0;
    PILED = 1.0;
    PILEE = 2.5e7;
    PILEI = EI / PILEE;
    PILESEGNUM = 0;
    NONLINEARPILE = 0;
    BOUNDARYOPTION = head;
    NLOAD = 100;
    NSTEP = 50;
    TOL = 1e-6;
    MAXDISP = 1.0;
    STINC = 0.1;
    LAYERNO = 1;
    LAYERTHK(1) = 40.0;
    LAYERTYPE(1) = 2;
    WATERTABLE(1) = 0;
    for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = 0.0;
    PYPARA(1, 1) = 18.0;
    PYPARA(4, 1) = k;
    PYPARA(6, 1) = 52;
    LOADINPUT.fill(0.0);
    LOADINPUT(1) = H;
}

double largestMoment() {
    double m = 0.0;
    for (int i = 1; i <= NE + 1; ++i) m = std::max(m, std::abs(SINGLEPILERESULTS.BM(i)));
    return m;
}

// Semi-infinite beam on a Winkler foundation: free head y0 = 2 H beta / k, largest moment
// 0.3224 H / beta; fixed head y0 = H beta / k and head moment H / (2 beta).
TEST_F(SinglePileTest, TheRunMatchesTheBeamOnAnElasticFoundation) {
    const double beta = std::pow(k / (4 * EI), 0.25);
    longPileInElasticSoil(0);
    RUNANALYSIS();
    const SinglePileResults& r = SINGLEPILERESULTS;
    EXPECT_NEAR(r.DISPL(1), 2 * H * beta / k, 0.02 * 2 * H * beta / k);
    EXPECT_NEAR(r.SF(1), H, 0.02 * H);
    EXPECT_NEAR(r.BM(1), 0.0, 0.01 * H / beta);
    EXPECT_NEAR(largestMoment(), 0.3224 * H / beta, 0.03 * 0.3224 * H / beta);
    EXPECT_NEAR(r.DP(NE + 1), PL, 1e-12);
    EXPECT_NEAR(r.SR(51), -k * r.DISPL(51), 1e-6 * k * std::abs(r.DISPL(1)));

    longPileInElasticSoil(1);
    RUNANALYSIS();
    EXPECT_NEAR(r.DISPL(1), H * beta / k, 0.02 * H * beta / k);
    EXPECT_NEAR(std::abs(r.BM(1)), H / (2 * beta), 0.03 * H / (2 * beta));
    EXPECT_NEAR(r.ROT(1), 0.0, 1e-12);

    // A head spring far stiffer than the pile holds the head as the fixed head does.
    longPileInElasticSoil(2);
    PILEHEADSPRING = 1.0e12;
    RUNANALYSIS();
    EXPECT_NEAR(r.DISPL(1), H * beta / k, 0.02 * H * beta / k);
    EXPECT_NEAR(std::abs(r.BM(1)), H / (2 * beta), 0.03 * H / (2 * beta));

    // A force at the toe as well, beta L = 10 from the head: each end moves as the free end of
    // its own semi-infinite beam, 2 H beta / k.
    longPileInElasticSoil(0);
    LOADINPUT(2 * NE + 1) = H;
    RUNANALYSIS();
    EXPECT_NEAR(r.DISPL(1), 2 * H * beta / k, 0.02 * 2 * H * beta / k);
    EXPECT_NEAR(r.DISPL(NE + 1), 2 * H * beta / k, 0.02 * 2 * H * beta / k);
    // A moment alone at the toe: the free end of a semi-infinite beam moves 2 M beta^2 / k.
    longPileInElasticSoil(0);
    const double M = 100.0;
    LOADINPUT(2 * NE + 2) = M;
    RUNANALYSIS();
    EXPECT_NEAR(std::abs(r.DISPL(NE + 1)), 2 * M * beta * beta / k, 0.03 * 2 * M * beta * beta / k);

    // One bending segment the whole length at E I = 1e5 kN m2 governs the pile's own E I, here
    // sixteen times as large.
    longPileInElasticSoil(0);
    PILEE *= 16;
    PILESEGNUM = 1;
    PILESEGLENGTH(1) = PL;
    SECTIONYIELDMOMENT(1) = EI;
    RUNANALYSIS();
    EXPECT_NEAR(r.DISPL(1), 2 * H * beta / k, 0.02 * 2 * H * beta / k);
    // The run reports nothing of its own.
    const auto debug = harness::debugFileLines();
    EXPECT_EQ(std::count_if(debug.begin(), debug.end(), [](const std::string& l) { return l.starts_with("RUNANALYSIS"); }), 0);
}

// In the new project's sand over clay the springs soften with the displacement: the head
// displacement is found so that the head carries the force.
TEST_F(SinglePileTest, InNonlinearSoilTheHeadCarriesTheHeadForce) {
    BOUNDARYOPTION = 0;
    PILESEGNUM = 0;
    PILEI = PILEIXXSECTION(1);  // the single pile's inertia, which no project sets: the section's
    LOADINPUT.fill(0.0);
    LOADINPUT(1) = 300.0;
    RUNANALYSIS();
    // The end forces add the half spring lumped at the head, none here: the sand at the surface
    // resists nothing, so the head's shear is the head force to a millionth of it.
    EXPECT_EQ(SINGLEPILERESULTS.SR(1), 0.0);
    EXPECT_NEAR(SINGLEPILERESULTS.SF(1), 300.0, 1e-6 * 300.0);
    EXPECT_GT(SINGLEPILERESULTS.DISPL(1), 0.0);
    EXPECT_GT(SINGLEPILERESULTS.PUC(5), 0.0);
    EXPECT_GT(SINGLEPILERESULTS.SIGMAVC(5), 0.0);

    // A p-multiplier of 0.5 in every layer halves the peak resistance at every node.
    for (int k = 1; k <= LAYERNO; ++k) PMARRAY(k) = 1.0;
    RUNANALYSIS();
    const auto full = SINGLEPILERESULTS.PUC;
    for (int k = 1; k <= LAYERNO; ++k) PMARRAY(k) = 0.5;
    RUNANALYSIS();
    ASSERT_GT(full(NE + 1), 0.0);
    for (int i = 1; i <= NE + 1; ++i) EXPECT_NEAR(SINGLEPILERESULTS.PUC(i), 0.5 * full(i), 1e-9 * full(i)) << i;
}

TEST_F(SinglePileTest, TheRunWritesOnlyThePilesNodesAndRefusesSizesItCannotHold) {
    longPileInElasticSoil(0);
    SINGLEPILERESULTS.DISPL.fill(-9.0);
    NE = 1;
    RUNANALYSIS();
    EXPECT_NE(SINGLEPILERESULTS.DISPL(1), -9.0);
    EXPECT_NE(SINGLEPILERESULTS.DISPL(2), -9.0);
    EXPECT_EQ(SINGLEPILERESULTS.DISPL(3), -9.0);

    for (const auto& [elements, length] : {std::pair{0, 25.0}, std::pair{201, 25.0}, std::pair{50, 0.0}}) {
        SINGLEPILERESULTS.DISPL.fill(-9.0);
        NE = elements;
        PL = length;
        RUNANALYSIS();
        EXPECT_EQ(SINGLEPILERESULTS.DISPL(1), -9.0) << elements << " " << length;
    }
    const auto debug = harness::debugFileLines();
    EXPECT_EQ(std::count_if(debug.begin(), debug.end(), [](const std::string& l) { return l.rfind("RUNANALYSIS refused", 0) == 0; }), 3);

    // A layer count past the arrays' 50 runs on the layers they hold.
    longPileInElasticSoil(0);
    NE = 20;
    LAYERNO = MAXLAYERS + 1;
    SINGLEPILERESULTS.DISPL.fill(-9.0);
    RUNANALYSIS();
    EXPECT_GT(SINGLEPILERESULTS.DISPL(1), 0.0);
}

TEST_F(SinglePileTest, TheProgressBarOfTheRunDialogEndsFullAndNoDialogStillGivesResults) {
    longPileInElasticSoil(0);
    NE = 20;
    WDialogLoad(129);
    WDialogSelect(129);
    RUNANALYSIS();
    int position = -1;
    YYProgressPosition(1071, position);
    EXPECT_EQ(position, 100);

    clearDialogTable();
    DialogTable.currentDialogId = 0;
    SINGLEPILERESULTS.DISPL.fill(-9.0);
    RUNANALYSIS();
    EXPECT_EQ(WInfoError(1), 1005);
    EXPECT_GT(SINGLEPILERESULTS.DISPL(1), 0.0);

    // A current dialog without the progress bar: 1006, and the results all the same.
    WDialogLoad(119);
    WDialogSelect(119);
    SINGLEPILERESULTS.DISPL.fill(-9.0);
    RUNANALYSIS();
    EXPECT_EQ(WInfoError(1), 1006);
    EXPECT_GT(SINGLEPILERESULTS.DISPL(1), 0.0);
}

// The bar is full before anything is computed: the model as it stands when the bar is set (here
// changed by the report that no dialog is current) is the model the run solves.
TEST_F(SinglePileTest, TheBarIsFullBeforeTheResultsAreComputed) {
    longPileInElasticSoil(0);
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    RUNANALYSIS();
    const double asGiven = SINGLEPILERESULTS.DISPL(1);
    const int mode = vl::errorReportMode();
    vl::ErrorReportHooks hooks;
    hooks.application = [](int number, std::string_view, std::string_view) {
        if (number == 1005) PILEE *= 16;
    };
    vl::setErrorReportHooks(hooks);
    WErrorReportMode(5);
    longPileInElasticSoil(0);
    RUNANALYSIS();
    WErrorReportMode(mode);
    vl::setErrorReportHooks({});
    // Sixteen times as stiff, the head of a long free-head pile moves half as far.
    EXPECT_NEAR(SINGLEPILERESULTS.DISPL(1), asGiven / 2, 0.01 * asGiven);
}

struct Section {
    int button;  // of the shape in group 1013
    double d1, d2, tf, tw;
    double perimeter, area, second;
};

TEST_F(SinglePileTest, TheOlderPileDialogGivesTheSectionProperties) {
    const Section sections[] = {
        {1013, 2.0, 0, 0, 0, 6.283185307179586, 3.141592653589793, 0.7853981633974483},
        {1014, 0.5, 1.0, 0, 0, 3.0, 0.5, 0.5 / 12},
        // W = 0.3, H = 0.6: 2 (W + H), W H and W H^3 / 12 = 0.3 x 0.216 / 12.
        {1014, 0.3, 0.6, 0, 0, 1.8, 0.18, 0.0054},
        {1016, 1.0, 0, 0, 0, 3.3137084989847607, 0.8284271247461902, 0.05473785412436502},
        // A regular octagon of side a = D (sqrt 2 - 1), here D = 2: 8 a, 2 (1 + sqrt 2) a^2 and
        // (11 + 8 sqrt 2) a^4 / 12.
        {1016, 2.0, 0, 0, 0, 6.627416997969522, 3.313708498984762, 0.875805665989841},
        {1017, 0.4, 0.5, 0.02, 0.01, 1.8, 0.2, 0.0010032466666666667},
        {1018, 0.6, 0.5, 0, 0, 1.8849555921538759, 0.0863937979737193, 0.003293763547748048},
        {1018, 1.0, 0.0, 0, 0, 3.141592653589793, 0.7853981633974483, 0.04908738521234052},
        {1017, 0.5, 1.0, 0.1, 0.5, 3.0, 0.5, 0.5 / 12},
        {1017, 0.5, 1.0, 0.0, 0.0, 3.0, 0.5, 0.0},
    };
    WDialogLoad(119);
    for (const Section& s : sections) {
        WDialogSelect(119);
        WDialogPutRadioButton(s.button);
        WDialogPutDouble(1079, s.d1);
        WDialogPutDouble(1080, s.d2);
        WDialogPutDouble(1081, s.tf);
        WDialogPutDouble(1082, s.tw);
        CALCPROPERTY();
        double perimeter = 0, area = 0, second = 0;
        WDialogGetDouble(1083, perimeter);
        WDialogGetDouble(1084, area);
        WDialogGetDouble(1085, second);
        // The fields show six significant digits.
        EXPECT_NEAR(perimeter, s.perimeter, 1e-5 * s.perimeter) << s.button << " " << s.d1;
        EXPECT_NEAR(area, s.area, 1e-5 * s.area) << s.button << " " << s.d1;
        EXPECT_NEAR(second, s.second, 1e-5 * s.second + 1e-12) << s.button << " " << s.d1;
    }
}

// A UTF-8 title whose 128th byte falls inside a letter fills its slot up to the letter before it;
// a title of one-byte letters fills it whole.
TEST_F(SinglePileTest, ATitleSlotEndsAtAWholeLetter) {
    const std::string path = harness::testDirectory() + "/title.bin";
    PROJECTTITLE = std::string(127, 'T') + "\u00e9t\u00e9";
    SAVEFILE(path);
    EXPECT_EQ(harness::fileBytes(path).substr(0, 128), std::string(127, 'T') + " ");
    PROJECTTITLE = std::string(127, 'T') + "\xE9t\xE9";
    SAVEFILE(path);
    EXPECT_EQ(harness::fileBytes(path).substr(0, 128), std::string(127, 'T') + "\xE9");
}

TEST_F(SinglePileTest, TheTitleBlockFileHoldsFiveSlotsIn1024Bytes) {
    PROJECTTITLE = std::string(200, 'T');
    JOBNUMBER = "J-42";
    PROJECTDATE = "1 Jan 2026";
    DESIGNENGINEER = "";
    PROJECTDESCRIPTION = std::string(600, 'D');
    const std::string path = harness::testDirectory() + "/title.bin";
    std::ofstream(path) << std::string(3000, 'x');
    SAVEFILE("  " + path + "  ");
    const std::string f = harness::fileBytes(path);
    ASSERT_EQ(f.size(), 1024u);
    EXPECT_EQ(f.substr(0, 128), std::string(128, 'T'));
    EXPECT_EQ(f.substr(128, 128), "J-42" + std::string(124, ' '));
    EXPECT_EQ(f.substr(256, 128), "1 Jan 2026" + std::string(118, ' '));
    EXPECT_EQ(f.substr(384, 128), std::string(128, ' '));
    EXPECT_EQ(f.substr(512), std::string(512, 'D'));
    // Each text whole, at its stored length, and after it the count of the last write.
    const std::vector<std::string> expected = {
        std::string(200, 'T') + std::string(56, ' '), "NWRITTEN=512",
        "J-42" + std::string(60, ' '),                "NWRITTEN=512",
        "1 Jan 2026" + std::string(54, ' '),          "NWRITTEN=512",
        std::string(64, ' '),                         "NWRITTEN=512",
        std::string(600, 'D') + std::string(680, ' '), "NWRITTEN=512"};
    EXPECT_EQ(harness::debugFileLines(), expected);
}

// A disk that fills during the save (here a file size limit of 600 bytes) leaves the older file
// whole, never a title block cut short.
TEST_F(SinglePileTest, ATitleBlockSaveThatFailsLeavesTheOlderFile) {
    PROJECTTITLE = "New title";
    const std::string path = harness::testDirectory() + "/title.bin";
    std::ofstream(path) << "older title block";
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 600;
    const auto handler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SAVEFILE(path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, handler);
    EXPECT_EQ(WInfoError(1), 2);
    EXPECT_EQ(WInfoError(5), 2);  // the code below is the system's errno
    EXPECT_EQ(WInfoError(2), EFBIG);
    EXPECT_EQ(harness::fileBytes(path), "older title block");
    // and no part of the new one beside it
    int titleFiles = 0;
    for (const auto& e : std::filesystem::directory_iterator(harness::testDirectory()))
        titleFiles += e.path().filename().string().starts_with("title") ? 1 : 0;
    EXPECT_EQ(titleFiles, 1);
}

// The open is reported with its reason, then each of the five writes it left no file for, all
// before the debug lines of the counts.
TEST_F(SinglePileTest, ATitleBlockFileThatCannotBeMadeShowsMinusOneAndStillCloses) {
    std::vector<int> secondary;
    long countLinesBefore = 0;
    vl::setErrorReportHooks({nullptr, [&](int number, std::string_view routine, std::string_view) {
                                 reports.push_back({number, std::string(routine)});
                                 secondary.push_back(WInfoError(2));
                                 const auto debug = harness::debugFileLines();
                                 countLinesBefore += std::count(debug.begin(), debug.end(), "NWRITTEN=-1");
                             }});
    WErrorReportMode(5);
    SAVEFILE(harness::testDirectory() + "/gone/title.bin");
    vl::setErrorReportHooks({});
    const auto debug = harness::debugFileLines();
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "NWRITTEN=-1"), 5);
    std::vector<Report> expected = {{1, "IFileOpen"}};
    expected.insert(expected.end(), 5, Report{2, "IFileWriteChar"});
    EXPECT_EQ(reports, expected);
    ASSERT_FALSE(secondary.empty());
    EXPECT_EQ(secondary.front(), ENOENT);
    EXPECT_EQ(countLinesBefore, 0);
    // The routine's own lines are the ten of the five texts and their counts, nothing more.
    const auto reported = std::count_if(debug.begin(), debug.end(), [](const std::string& l) { return l.starts_with("Routine:"); });
    EXPECT_EQ(debug.size() - static_cast<std::size_t>(reported), 10u);
}

}  // namespace

// A whole analysis on the thread pool gives bit for bit the results of one thread, and its
// progress reports come in the same order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "model/calculatetotalvellisontforce.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/vellisontunit.h"
#include "soil/engineprogress.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/threadpool.h"
#include "toolkit/base/vectorstate.h"

namespace {

namespace fs = std::filesystem;

// Keeps only the three integers of each step and drops the two doubles, so comparing two logs
// tests the order and number of the reports, not the values shown with them.
struct ProgressLog : EngineProgress {
    std::vector<std::array<int, 3>> steps;  // pile, iteration, column
    void stepInfo(int pile, int iteration, int column, double, double) override {
        steps.push_back({pile, iteration, column});
    }
};

// Twelve piles that differ in what makes their solves differ: two sections, three lengths,
// rakes in both directions, the three connections, four p-y models, group factors generated
// from the layout (two passes) and a load with all six components.
void smallGroup(const fs::path& file) {
    // The defaults go in first because the assignments below replace only part of the global
    // model.
    DEFAULTNEWINPUTFILE();
    INPUTFILENAME = file.string();
    NE = 25;  // the fewest elements the analysis options take

    PILESECNUM = 2;
    const int shape[2] = {1, 5};
    const double P2[2] = {0.0, 0.46}, E[2] = {3.0e7, 2.0e8};
    for (int s = 1; s <= 2; ++s) {
        PTSECTION(s) = s == 1 ? BOREDPILE : DRIVENPILE;
        STSECTION(s) = shape[s - 1];
        P1SECTION(s) = PILEDXSECTION(s) = PILEDZSECTION(s) = 0.5;
        P2SECTION(s) = P2[s - 1];
        // The call fills all five, but only the two second moments of area go into the model.
        double perimeter = 0, area = 0, net = 0, Ixx = 0, Izz = 0;
        PILESECTIONPROPERTIES(shape[s - 1], 0.5, P2[s - 1], 0, 0, 0, perimeter, area, net, Ixx, Izz);
        PILEESECTION(s) = E[s - 1];
        PILEIXXSECTION(s) = Ixx;
        PILEIZZSECTION(s) = Izz;
    }

    const int nx = 4, nz = 3;
    PILEN = nx * nz;
    for (int iz = 0; iz < nz; ++iz)
        for (int ix = 0; ix < nx; ++ix) {
            // Piles are numbered from 1 with x running fastest: ix = 3, iz = 2 gives 1 + 3 + 8 =
            // 12, the last pile.
            const int i = 1 + ix + nx * iz;
            PILEXG(i) = 1.5 * (ix - 1.5);
            PILEZG(i) = 1.5 * (iz - 1.0);
            PILETYPEG(i) = 1 + ix % 2;
            PILELG(i) = 8.0 + iz;
            // Only the outer columns and the first row are raked, so the group holds vertical
            // piles, piles raked in one plane and corner piles raked in both.
            PILEXBG(i) = ix == 0 ? -0.15 : (ix == nx - 1 ? 0.1 : 0.0);
            PILEZBG(i) = iz == 0 ? 0.12 : 0.0;
            // The angles are derived from the batters, so they must follow the two lines above.
            PILEALPHAG(i) = batterAngle(PILEXBG(i));
            PILEBETAG(i) = batterAngle(PILEZBG(i));
            // Runs 0, 1, 2, 0 along the first row and shifts by one in each next row, which gives
            // each connection to four piles.
            BOUNDARYOPTIONARRAY(i) = (ix + iz) % 3;
            PILEHEADSPRINGARRAY(i) = 5.0e4;
        }

    LAYERNO = 4;
    // The upper three layers add up to 7.0, less than the shortest pile length of 8.0; the fourth
    // is thick enough to hold the longest, 10.0.
    const double thickness[4] = {1.5, 2.5, 3.0, 20.0};
    const int soilClass[4] = {GRANULARSOIL, COHESIVESOIL, COHESIVESOIL, ROCK};
    const double pypara[4][8] = {{18, 34, 0, 0, 24000, 31, 0, 0},
                                 {17, 25, 0.02, 0.5, 0, 22, 2, 0},
                                 {19, 80, 0.005, 0, 135000, 25, 0, 0},
                                 {22, 2, 0.0005, 50000, 60, 41, 0.1, 1000}};
    for (int k = 1; k <= LAYERNO; ++k) {
        LAYERTHK(k) = thickness[k - 1];
        LAYERTYPE(k) = soilClass[k - 1];
        WATERTABLE(k) = k > 1 ? 1 : 0;
        // The table has one row per layer, while PYPARA takes the parameter first and the layer
        // second: pypara[1][2], 0.02, lands in PYPARA(3, 2).
        for (int r = 1; r <= 8; ++r) PYPARA(r, k) = pypara[k - 1][r - 1];
    }

    PMOPTION = GENERATEDPMULTIPLIERS;
    LOADNUM = 1;
    FX(1) = 500.0;
    FY(1) = -4000.0;
    FZ(1) = -300.0;
    MX(1) = 900.0;
    MY(1) = 200.0;
    MZ(1) = -1200.0;
    XCOORD(1) = 0.3;
    ZCOORD(1) = -0.2;
    // Takes no arguments and works on the global loads, so it comes after the last component and
    // the load's coordinates.
    updateLoadResultant();
}

// Every stored result array, by name.
std::vector<std::pair<std::string, std::vector<unsigned char>>> storedResults() {
    std::vector<std::pair<std::string, std::vector<unsigned char>>> all;
    // Copies the whole object, entries beyond the twelve piles included. This needs arrays that
    // hold their values in place, since a pointer member would be compared as an address. Bytes
    // are stricter than ==: 0.0 and -0.0 differ.
    auto keep = [&](const char* name, const auto& a) {
        std::vector<unsigned char> bytes(sizeof a);
        std::memcpy(bytes.data(), &a, sizeof a);
        all.emplace_back(name, std::move(bytes));
    };
    // An array is compared only if it is listed here; the name serves the failure message.
    keep("DISPTPILECAPGC", DISPTPILECAPGC);
    keep("DISPPILEGC", DISPPILEGC);
    keep("FORCEPILEGC", FORCEPILEGC);
    keep("DISPUV", DISPUV);
    keep("ROTUV", ROTUV);
    keep("BMUV", BMUV);
    keep("SFUV", SFUV);
    keep("SRUV", SRUV);
    keep("DISPUW", DISPUW);
    keep("ROTUW", ROTUW);
    keep("BMUW", BMUW);
    keep("SFUW", SFUW);
    keep("SRUW", SRUW);
    keep("PAFORCE", PAFORCE);
    keep("PYGC", PYGC);
    keep("PUPXGC", PUPXGC);
    keep("PURXGC", PURXGC);
    keep("YRXGC", YRXGC);
    keep("EDEPTHXGC", EDEPTHXGC);
    keep("PUPZGC", PUPZGC);
    keep("PURZGC", PURZGC);
    keep("YRZGC", YRZGC);
    keep("EDEPTHZGC", EDEPTHZGC);
    keep("PMGC", PMGC);
    keep("TZGC", TZGC);
    keep("MODE3DISPCG", MODE3DISPCG);
    keep("MODE3FORCECG", MODE3FORCECG);
    keep("MODE3DISPTG", MODE3DISPTG);
    keep("MODE3FORCETG", MODE3FORCETG);
    keep("MODE4TWISTG", MODE4TWISTG);
    keep("MODE4TORQUEG", MODE4TORQUEG);
    return all;
}

struct Analysis {
    int flag = 0;
    std::vector<std::pair<std::string, std::vector<unsigned char>>> results;
    ProgressLog progress;
};

// The model and the results are global, so analyses must run one after another, and the results
// are copied out before the next one overwrites them.
Analysis analyse(int threads, const fs::path& file) {
    Analysis run;
    vl::setThreadCount(threads);
    smallGroup(file);
    setEngineProgress(&run.progress);
    run.flag = RUNTARNWIK().flag;
    // The engine holds a pointer to a member of the local run, so it is detached before run is
    // returned.
    setEngineProgress(nullptr);
    vl::setThreadCount(0);
    run.results = storedResults();
    return run;
}

TEST(ParallelAnalysis, OneAndFourThreadsGiveTheSameBitsAndProgress) {
    const fs::path dir = fs::temp_directory_path() / ("vl_parallel_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const Analysis one = analyse(1, dir / "one.grp");
    const Analysis four = analyse(4, dir / "four.grp");
    fs::remove_all(dir);

    // Two analyses that failed alike would also agree, so the comparison goes on only from a
    // converged one.
    ASSERT_EQ(one.flag, FLAGCONVERGED);
    EXPECT_EQ(four.flag, one.flag);
    ASSERT_EQ(four.results.size(), one.results.size());
    for (std::size_t a = 0; a < one.results.size(); ++a)
        EXPECT_TRUE(four.results[a].second == one.results[a].second) << one.results[a].first << " differs";
    // The results are those of a loaded group, not zeros that would agree anyway.
    EXPECT_NE(DISPTPILECAPGC(1), 0.0);
    // Reads the globals as the four-thread analysis left them, at the head of the last pile.
    EXPECT_NE(BMUW(12, 1), 0.0);

    EXPECT_EQ(four.progress.steps, one.progress.steps);
    // Soil resistance in x and z, then the head curves, each pile by pile in order.
    ASSERT_GE(one.progress.steps.size(), 36u);
    // For i = 0 this reads steps 0, 12 and 24, all of pile 1. The size check above keeps the
    // highest index, 35, in range; later steps are covered by the comparison of the two logs.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(one.progress.steps[i], (std::array<int, 3>{i + 1, -1, -1}));
        EXPECT_EQ(one.progress.steps[12 + i], (std::array<int, 3>{i + 1, -1, -1}));
        EXPECT_EQ(one.progress.steps[24 + i], (std::array<int, 3>{i + 1, 0, 0}));
    }
}

// The program's progress display may leave the upper halves of the vector registers in use,
// which slows the engine's narrower vector instructions on many processors: every call of the
// solver into the piles after a progress call starts with them clear, on one thread and on four.
struct DirtyingDisplay : EngineProgress {
    void stepInfo(int, int, int, double, double) override { vl::dirtyUpperVectorState(); }
    void resultsInfo(double, double) override { vl::dirtyUpperVectorState(); }
};

// Wraps the real engine: each override samples the register state on entry, then forwards its
// arguments unchanged, so the solver gets the real results.
class StateCheckingEngine : public GroupEngine {
public:
    int calls = 0, inUse = 0;
    std::string preparePass(GroupWorkArrays& run) override {
        // Must precede the forwarded call, or the sample would show what the piles' own code left
        // behind.
        note();
        return piles.preparePass(run);
    }
    void capReaction(GroupWorkArrays& run, const double u[6], double R[6], PileSolveFailures& failed) override {
        note();
        piles.capReaction(run, u, R, failed);
    }
    void capReactions(GroupWorkArrays& run, int count, const double (*u)[6], double (*R)[6],
                      PileSolveFailures& failed, vl::FunctionRef<void(int)> before) override {
        // A batch counts as one call whatever its count, sampled on the calling thread before any
        // column is solved.
        note();
        piles.capReactions(run, count, u, R, failed, before);
    }
    void pileHeadDisplacements(GroupWorkArrays& run, const double u[6]) override {
        note();
        piles.pileHeadDisplacements(run, u);
    }
    void pileTopReaction(GroupWorkArrays& run, const double u[6], PileSolveFailures& failed) override {
        note();
        piles.pileTopReaction(run, u, failed);
    }

private:
    // The counters are plain ints without a lock, so the overrides must not be entered by two
    // threads at once.
    void note() {
        ++calls;
        // A negative answer, meaning unknown, would count as in use too; the test rules that out
        // before it starts.
        if (vl::upperVectorStateInUse() != 0) ++inUse;
    }
    PileGroupEngine piles;
};

TEST(ParallelAnalysis, TheEngineGoesOnWithTheUpperVectorStateClearAfterTheDisplay) {
    // Skips before the directory, thread count or display is set, so there is nothing to undo.
    if (vl::upperVectorStateInUse() < 0) GTEST_SKIP() << "the processor does not tell whether the state is in use";
    const fs::path dir = fs::temp_directory_path() / ("vl_vectorstate_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const int threads : {1, 4}) {
        vl::setThreadCount(threads);
        smallGroup(dir / "group.grp");
        DirtyingDisplay display;
        setEngineProgress(&display);
        StateCheckingEngine engine;
        // Takes the engine as an argument, which lets the checking wrapper stand between the
        // solver and the piles.
        const int flag = runAnalysis(engine).flag;
        setEngineProgress(nullptr);
        vl::setThreadCount(0);
        // The display may have dirtied the registers after the last engine call, so they are
        // cleared before the next round or test.
        vl::clearUpperVectorState();
        EXPECT_EQ(flag, FLAGCONVERGED) << threads << " threads";
        // Without enough calls, a count of zero in use would prove nothing.
        EXPECT_GT(engine.calls, 4) << threads << " threads";
        EXPECT_EQ(engine.inUse, 0) << threads << " threads";
    }
    fs::remove_all(dir);
}

}  // namespace

// Writes every stored result of whole analyses, one value a line with the full precision of a
// double, so that two builds of the engine can be compared number by number: the 500-pile
// benchmark group under static and cyclic loading, and a smaller group over the soil models
// the benchmark group does not have. Usage: resultdump OUTPUT [threads]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/benchmodel.h"
#include "model/calculatetotalvellisontforce.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/vellisontunit.h"
#include "solver/group/checkmodelforanalysis.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/threadpool.h"

namespace {

namespace fs = std::filesystem;

// The benchmark group's piles on soil models it does not have: stiff clay without water,
// liquefied sand, strong and calcareous rock, the elastic subgrade, a null layer.
void otherSoils(int loadType) {
    makeBenchmarkModel(6, 5, 60);
    const BenchLayer layers[] = {
        {1.0, SOILNULL, 0, {18.0, 5.0, 0, 0, 0, 12, 0, 0}},
        {3.0, COHESIVESOIL, 0, {19.0, 100.0, 0.005, 0.25, 0, 23, 0, 0}},
        {3.0, GRANULARSOIL, 1, {18.0, 30.0, 0, 0, 0, 33, 0, 0}},
        {3.0, COHESIVESOIL, 1, {18.0, 40.0, 0.01, 20000.0, 0, 52, 0, 0}},
        {4.0, COHESIVESOIL, 1, {19.0, 150.0, 0.005, 0.25, 0, 23, 0, 0}},
        {5.0, ROCK, 1, {22.0, 5.0, 0.0005, 400000.0, 0.3, 44, 0, 0}},
        {20.0, ROCK, 1, {24.0, 30.0, 0, 0, 0, 42, 0, 0}},
    };
    setSoilLayers(layers);
    DEFAULTCYCLELOADING = loadType;
    CYCLELOADNUMBER = 50;
}

using projectfile::HEADCURVERESULTS, projectfile::HEADCURVEVALUES, projectfile::NODERESULTS, projectfile::NODEVALUES;

void write(std::FILE* out, const char* name, double v) { std::fprintf(out, "%s %.17g\n", name, v); }

void dump(std::FILE* out, const std::string& caseName) {
    std::fprintf(out, "# %s flag %d\n", caseName.c_str(), RESULTSFLAG);
    const std::string p = caseName + " ";
    const char* nodeNames[NODEVALUES] = {"PUPXGC", "PURXGC", "YRXGC", "EDEPTHXGC", "PUPZGC", "PURZGC", "YRZGC",
                                         "EDEPTHZGC", "DISPUV", "ROTUV", "BMUV", "SFUV", "SRUV", "DISPUW",
                                         "ROTUW", "BMUW", "SFUW", "SRUW", "PAFORCE"};
    const char* curveNames[HEADCURVEVALUES] = {"MODE3DISPCG", "MODE3FORCECG", "MODE3DISPTG",
                                               "MODE3FORCETG", "MODE4TWISTG", "MODE4TORQUEG"};
    for (int k = 1; k <= 6; ++k) write(out, (p + "DISPTPILECAPGC").c_str(), DISPTPILECAPGC(k));
    for (int i = 1; i <= PILEN; ++i) {
        for (int k = 1; k <= 6; ++k) {
            write(out, (p + "DISPPILEGC").c_str(), DISPPILEGC(i, k));
            write(out, (p + "FORCEPILEGC").c_str(), FORCEPILEGC(i, k));
        }
        write(out, (p + "PMGC").c_str(), PMGC(i));
        write(out, (p + "PYGC").c_str(), PYGC(i));
        write(out, (p + "TZGC").c_str(), TZGC(i));
        for (int a = 0; a < NODEVALUES; ++a)
            for (int j = 1; j <= NE + 1; ++j) write(out, (p + nodeNames[a]).c_str(), (*NODERESULTS[a])(i, j));
        for (int a = 0; a < HEADCURVEVALUES; ++a)
            for (int j = 1; j <= HEADCURVEPOINTS; ++j)
                write(out, (p + curveNames[a]).c_str(), (*HEADCURVERESULTS[a])(i, j));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: resultdump OUTPUT [threads]\n");
        return 2;
    }
    vl::setThreadCount(argc > 2 ? std::atoi(argv[2]) : 0);
    const fs::path dir = fs::temp_directory_path() / ("vl_resultdump_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    struct Case {
        const char* name;
        void (*make)();
    };
    const Case cases[] = {
        {"bench-static", [] { makeBenchmarkModel(); }},
        {"bench-cyclic",
         [] {
             makeBenchmarkModel();
             DEFAULTCYCLELOADING = 2;
             CYCLELOADNUMBER = 20;
         }},
        {"soils-static", [] { otherSoils(1); }},
        {"soils-cyclic", [] { otherSoils(2); }},
    };
    int status = 0;
    for (const Case& c : cases) {
        c.make();
        updateLoadResultant();
        INPUTFILENAME = (dir / "dump.grp").string();
        std::string message;
        if (!checkModelForAnalysis(message)) std::fprintf(stderr, "%s: %s\n", c.name, message.c_str());
        PileGroupEngine engine;
        const AnalysisOutcome outcome = runAnalysis(engine);
        std::fprintf(stderr, "%s: flag %d %s\n", c.name, outcome.flag, outcome.message.c_str());
        if (outcome.flag != FLAGCONVERGED) status = 1;
        dump(out, c.name);
    }
    std::fclose(out);
    fs::remove_all(dir);
    return status;
}

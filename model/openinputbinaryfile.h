#pragma once
// Opens a project file. The file is read whole into a staging copy and every count, index, code and
// number is checked there; only a file that passes replaces the model and results in memory. The
// open sets what the file holds (and what its companion keeps); every other member keeps its
// value, but for the few that would carry the project open before into this one's files and
// views (applyProjectFile). A file that fails is refused with a message that says what is wrong
// and where, and the program goes on with the model it had.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/base/filestatus.h"
#include "model/keptitems.h"
#include "model/modelblocks.h"
#include "toolkit/base/fixedtext.h"

// Everything a project file holds, as read from it, in the file's own grouping.
struct ProjectFileData {
    bool currentLayout = true;

    vl::FixedText<64> title, jobNumber, designEngineer, clientName, date, time, description;

    OptionsBlock options;

    struct Pile : PileBlock {
        int connection = 0;           // current layout only
        bool hasSpring = false;       // a spring follows code 2
        double spring = 0;
        double pmx = 0, pmz = 0;      // p-multiplier option 2 only
    };
    std::vector<Pile> piles;
    double pileTopLevel = 0;

    std::vector<SectionBlock> sections;

    // Older layout: one connection for all piles.
    int boundaryOption = 0;
    bool hasHeadSpring = false;
    double headSpring = 0;

    std::vector<LayerBlock> layers;

    int cycleLoading = 0;
    bool hasCycles = false;           // the cycle count follows cyclic loading only
    int cycles = 0;

    struct LoadCase {
        double reals[LOADCASEREALS.size()] = {};  // in the order of LOADCASEREALS
    };
    std::vector<LoadCase> loadCases;
    int pmOption = 0;

    std::vector<int> pyPlotNodes;

    std::uint64_t inputStamp = 0;     // projectfile::inputStamp of the input read

    int resultsFlag = 0;
    // The results in file order: the cap, 12 values a pile (displacement and force per degree of
    // freedom), then per pile its p-y factor and 19 values per node (PAFORCE 0 in the older
    // layout), then 6 values per head-curve point.
    double cap[6] = {};
    std::vector<double> pileTop, pyFactor, nodeValues, headCurves;

    // What the companion beside the file keeps, when it belongs to the file (readProjectFile).
    std::optional<KeptItems> kept;
};

// Reads and checks the bytes of a project file. On failure the message names the item and its
// byte position; the data are then incomplete and must not be used.
FileStatus decodeProjectFile(std::string_view bytes, ProjectFileData& data);

// Replaces the model and results in memory by what a checked file holds, with what its companion
// keeps when it was read (a new project's kept items when it was not).
void applyProjectFile(const ProjectFileData& data);

// Reads and checks the named project file, and its companion for what only that keeps, without
// touching the model. When the file cannot be opened or is refused, a message box says why, as
// OPENINPUTBINARYFILE shows it; so it does when a companion beside it is not taken, and the
// project opens without what the companion keeps.
FileStatus readProjectFile(std::string_view INPUTFILENAME, ProjectFileData& data);

// Reads the named project file into memory. When it cannot be opened or is refused, a message box
// says why and the model in memory is unchanged; the status tells the caller the same.
FileStatus OPENINPUTBINARYFILE(std::string_view INPUTFILENAME);

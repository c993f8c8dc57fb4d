#pragma once
// What the engineer types that the project file cannot hold and its text companion keeps: the
// title and the description beyond the project file's 64 characters, the distributed loads, the
// p-multipliers per soil layer and the load case names. Taken from the model, put back into it,
// and compared exactly, as the companion keeps them.
#include <string_view>
#include <vector>

#include "toolkit/base/fixedtext.h"

// The items as messages name them.
inline constexpr std::string_view KEPTITEMSWORDS =
    "the title and the description beyond their first 64 characters, the load case names, the distributed loads "
    "and the p-multipliers per soil layer";

struct KeptItems {
    vl::FixedText<256> title;
    vl::FixedText<1280> description;
    int distributedOption = 1;  // DEFAULTDISTRIBUTEDLOAD: 1 no distributed loads, another value a table
    struct Row {
        int node = 0;
        double shear = 0, moment = 0, displacement = 0;
    };
    std::vector<Row> rows;      // the table's rows in order, only with a table
    int groupEffectsOption = 1;  // DEFAULTGROUPEFFECTS: 1 none, another value a p-multiplier per layer
    std::vector<double> layerPMultipliers;          // one per soil layer, only with group effects
    std::vector<vl::FixedText<256>> loadCaseNames;  // one per load case
};

// The items as the model holds them: the rows, layers and load cases it counts.
KeptItems keptItemsOfModel();
// Puts the items into the model. The distributed loads are held by node: the table is emptied
// first, so nodes no row names hold nothing. The names go to the first load cases.
void applyKeptItems(const KeptItems& kept);
// What a new project holds, with the title and description given and a name for each of
// `loadCases` load cases: what a project opened without its companion keeps.
KeptItems keptItemsOfNewProject(std::string_view title, std::string_view description, int loadCases);

// Whether the items hold more than a new project's with their title's and description's first 64
// characters: what an open would lose without them.
bool keepMoreThanANewProject(const KeptItems& kept);

// The change codes of the items only the companion keeps, after those of the project file.
constexpr int DISTRIBUTEDLOADCHANGE = 81;
constexpr int LAYERPMULTIPLIERCHANGE = 82;
constexpr int LOADCASENAMECHANGE = 83;
// The first item of the model's that a save would write otherwise than `saved` holds it, in the
// companion's order, by its change code (11 the title, 15 the description); 0 when none.
int firstKeptDifference(const KeptItems& model, const KeptItems& saved);

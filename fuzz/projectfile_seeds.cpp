// Writes the seed project files for the reader's fuzz target into the folder it is given.
#include <cstdio>
#include <fstream>
#include <string>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"

namespace {

void write(const std::string& folder, const char* name) {
    std::string bytes;
    if (!encodeProjectFile(bytes).ok) return;
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: projectfile_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    DEFAULTNEWINPUTFILE();
    write(folder, "new.grp");

    // Every optional group present: a restrained pile, cyclic loading, user p-multipliers, results.
    NE = 2;
    BOUNDARYOPTIONARRAY(2) = PARTIALLYRESTRAINED;
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 10;
    PMOPTION = USERPMULTIPLIERS;
    RESULTSFLAG = 1;
    PILEN = 2;
    write(folder, "results.grp");
    return 0;
}

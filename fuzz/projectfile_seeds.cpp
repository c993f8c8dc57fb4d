// Writes the seed project files for the reader's fuzz target into the folder it is given.
#include <cstdio>
#include <fstream>
#include <string>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "olderlayout.h"

namespace {

void write(const std::string& folder, const char* name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: projectfile_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string bytes;
    DEFAULTNEWINPUTFILE();
    if (encodeProjectFile(bytes).ok) write(folder, "new.grp", bytes);

    // Every optional group present: a restrained pile, cyclic loading, user p-multipliers, results.
    NE = 2;
    BOUNDARYOPTIONARRAY(2) = PARTIALLYRESTRAINED;
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 10;
    PMOPTION = USERPMULTIPLIERS;
    RESULTSFLAG = 1;
    PILEN = 2;
    if (encodeProjectFile(bytes).ok) {
        write(folder, "results.grp", bytes);
        // The same project in the older layout: one connection, code 2 with its spring, for all piles.
        write(folder, "older.grp", olderLayout(bytes, PARTIALLYRESTRAINED, 2500.0));
    }
    return 0;
}

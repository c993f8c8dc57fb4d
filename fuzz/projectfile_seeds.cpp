// Writes the seed project files for the reader's fuzz target into the folder it is given.
#include <cstdio>
#include <fstream>
#include <string>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"

namespace {

void write(const std::string& folder, const char* name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

// The same project in the older layout: no time field, one connection (code 2 with its spring)
// for all piles, and no axial force in the node records of the results.
std::string olderLayout(std::string bytes) {
    using namespace projectfile;
    ByteWriter version;
    version.text("Vellisont 2.1", VERSIONLENGTH);
    bytes.replace(0, VERSIONLENGTH, version.bytes);
    bytes.erase(581, TITLEFIELDLENGTH);

    std::size_t connections = 691 + 4 + 8 + 44 * PILEN + 8 + 88 * PILESECNUM, size = 0;
    for (int i = 1; i <= PILEN; ++i) size += BOUNDARYOPTIONARRAY(i) == PARTIALLYRESTRAINED ? 12 : 4;
    ByteWriter single;
    single.integer(PARTIALLYRESTRAINED);
    single.real(2500.0);
    bytes.replace(connections, size, single.bytes);

    if (RESULTSFLAG == 1) {
        std::size_t node = bytes.size() - 2400 * PILEN - PILEN * (8 + 152 * (NE + 1)) + 8;
        for (int i = 1; i <= PILEN; ++i, node += 8)
            for (int j = 1; j <= NE + 1; ++j, node += 144) bytes.erase(node + 144, 8);
    }
    return bytes;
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
        write(folder, "older.grp", olderLayout(bytes));
    }
    return 0;
}

#include "olderlayout.h"

#include "model/codesets.h"
#include "model/inputpara.h"
#include "model/projectfile.h"
#include "model/vellisontunit.h"

std::string olderLayout(std::string bytes, int connection, double spring) {
    using namespace projectfile;
    ByteWriter version;
    version.text("Vellisont 2.1", VERSIONLENGTH);
    bytes.replace(0, VERSIONLENGTH, version.bytes);
    bytes.erase(581, TITLEFIELDLENGTH);

    std::size_t connections = 691 + 4 + 8 + 44 * PILEN + 8 + 88 * PILESECNUM, size = 0;
    for (int i = 1; i <= PILEN; ++i) size += BOUNDARYOPTIONARRAY(i) == PARTIALLYRESTRAINED ? 12 : 4;
    ByteWriter single;
    single.integer(connection);
    if (connection == PARTIALLYRESTRAINED) single.real(spring);
    bytes.replace(connections, size, single.bytes);

    if (RESULTSFLAG == 1) {
        std::size_t node = bytes.size() - 2400 * PILEN - PILEN * (8 + 152 * (NE + 1)) + 8;
        for (int i = 1; i <= PILEN; ++i, node += 8)
            for (int j = 1; j <= NE + 1; ++j, node += 144) bytes.erase(node + 144, 8);
    }
    return bytes;
}

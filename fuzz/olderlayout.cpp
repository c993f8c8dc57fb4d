/*
 * Rewrites the bytes of a current project file in place, front to back, finding each part from the
 * counts of the model in memory. The time field goes first, as the later offsets count without it.
 */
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

    // With 2 piles and 1 section this is 887. Each pile's entry is a 4-byte code, plus 8 bytes
    // when a spring follows.
    std::size_t connections = 691 + 4 + 8 + 44 * PILEN + 8 + 88 * PILESECNUM, size = 0;
    for (int i = 1; i <= PILEN; ++i) size += BOUNDARYOPTIONARRAY(i) == PARTIALLYRESTRAINED ? 12 : 4;
    ByteWriter single;
    single.integer(connection);
    if (connection == PARTIALLYRESTRAINED) single.real(spring);
    bytes.replace(connections, size, single.bytes);

    if (RESULTSFLAG == 1) {
        // Copied over rather than erased in place: a large result set would be moved once a node.
        std::size_t at = bytes.size() - 2400 * PILEN - PILEN * (8 + 152 * (NE + 1));
        std::string older = bytes.substr(0, at);
        for (int i = 1; i <= PILEN; ++i) {
            older.append(bytes, at, 8);
            at += 8;
            // Each node record loses its last 8 of 152 bytes, the axial force.
            for (int j = 1; j <= NE + 1; ++j, at += 152) older.append(bytes, at, 144);
        }
        older.append(bytes, at);
        bytes = std::move(older);
    }
    return bytes;
}

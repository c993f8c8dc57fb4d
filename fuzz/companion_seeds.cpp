// Writes the seeds of the companion reader's fuzz target into the folder it is given: the
// companions of a new project, of one with no entry in any counted group, of one with something in
// every item only the companion keeps (text with line breaks and backslashes among them) and every
// optional line (a connection's spring, the load cycles), an older program's, which ends after the
// p-y output nodes, one that names a node in two rows, as the table may, and one whose two rows
// give a node other loads, as the program never writes.
#include <cstdio>
#include <fstream>
#include <string>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputtxtfile.h"

namespace {

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string companion() {
    std::string text;
    if (!encodeCompanionFile(text).ok) std::abort();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: companion_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    DEFAULTNEWINPUTFILE();
    write(folder + "/new.DAT", companion());
    PILEN = PILESECNUM = LAYERNO = PYPLOTNODENUM = LOADNUM = 0;
    write(folder + "/none.DAT", companion());

    DEFAULTNEWINPUTFILE();
    BOUNDARYOPTION = PARTIALLYRESTRAINED;
    DEFAULTCYCLELOADING = 0;
    CYCLELOADNUMBER = 100;
    PYPLOTNODENUM = 2;
    PYPLOTNODE(1) = 1;
    PYPLOTNODE(2) = 5;

    PROJECTTITLE = "Quay wall \\ berth 4, " + std::string(100, 't');
    PROJECTDESCRIPTION = "Two lines:\nthe second\twith a tab, " + std::string(300, 'd');
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = 3;
    for (int m = 1; m <= 3; ++m) {
        DISTRILOADNODEARRAY(m) = 2 * m;
        DISTRIHORLOADARRAY(2 * m) = 10.0 * m;
        DISTRIBMARRAY(2 * m) = -1.5 * m;
        DISTRIDISPARRAY(2 * m) = 0.1 + 0.2;
    }
    DEFAULTGROUPEFFECTS = 0;
    PMARRAY(1) = 0.8;
    PMARRAY(2) = 0.65;
    LOADNUM = 3;
    LOADCASENAME(2) = "Wind X";
    LOADCASENAME(3) = "Quake, 475 years";
    const std::string kept = companion();
    write(folder + "/kept.DAT", kept);
    write(folder + "/older.DAT", kept.substr(0, kept.find("Names\r\n")));
    // Two rows giving one node other loads, which a model holding the loads by node cannot take
    // as they stand: the reader must refuse them.
    std::string twice = kept;
    twice.replace(twice.find("\r\n   4 ") + 2, 4, "   2");
    write(folder + "/twice.DAT", twice);
    DISTRILOADNODEARRAY(3) = 2;
    write(folder + "/alike.DAT", companion());
    return 0;
}

// Feeds bytes to the reader of the project's text companion: it must refuse or accept them without
// a crash, a leak or a sanitizer report, and what it accepts, put into a model of the companion's
// counts, must save as a companion that reads back to the very items the model holds, under the
// stamp of the model's input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/keptitems.h"
#include "model/readcompanionfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "modelroundtrip.h"

namespace {

AcceptedShare share("companion reader");

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "==ROUND TRIP== %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CompanionFileData read;
    const bool accepted = decodeCompanionFile(std::string_view(reinterpret_cast<const char*>(data), size), read).ok;
    share.count(accepted);
    if (!accepted) return 0;

    DEFAULTNEWINPUTFILE();
    PILEN = read.piles;
    PILESECNUM = read.sections;
    LAYERNO = read.layers;
    NE = read.elements;
    // An older program's companion names no load cases: the new project's one keeps its name.
    if (read.stamped) LOADNUM = static_cast<int>(read.kept.loadCaseNames.size());
    applyKeptItems(read.kept);
    const KeptItems held = keptItemsOfModel();

    std::string text;
    if (const FileStatus s = encodeCompanionFile(text); !s.ok) fault("the model does not save", s.message);
    CompanionFileData again;
    if (const FileStatus s = decodeCompanionFile(text, again); !s.ok) fault("the saved companion is refused", s.message);
    if (!again.stamped || again.stamp != modelInputStamp()) fault("the saved companion's stamp", text.substr(text.size() - 40));
    if (const int code = firstKeptDifference(again.kept, held); code != 0)
        fault("the companion read back holds other items", "change code " + std::to_string(code));
    return 0;
}

#pragma once
// Reads a project's text companion back for what only it keeps (keptitems.h). Nothing in it is
// trusted: every line is read and checked (counts against capacities, codes against their sets,
// nodes against the pile, numbers against what the dialogs store, text lengths) before anything
// is taken, and a companion is taken only when it belongs to the project file beside it: its
// stamp is that of the file's input, its counts and the beginning of its title and description
// are the file's. An older program's companion, without a stamp, is taken on its counts and
// texts alone.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/keptitems.h"
#include "toolkit/base/filestatus.h"

// The largest companion read: every companion the program writes, at every capacity with every
// text character escaped, is smaller than a megabyte. A larger file is refused before it is read.
constexpr std::size_t MAXCOMPANIONSIZE = std::size_t{4} << 20;

// What a companion holds, as read: the items it keeps and what ties it to its project file.
struct CompanionFileData {
    KeptItems kept;
    int piles = 0, sections = 0, layers = 0, elements = 0;
    // A companion of an older program ends after the p-y output nodes: it has no load case
    // names and no stamp.
    bool stamped = false;
    std::uint64_t stamp = 0;
};

// Reads and checks the bytes of a companion. On failure the message names the line and the item.
FileStatus decodeCompanionFile(std::string_view bytes, CompanionFileData& data);

// What the project file says of itself, for its companion to be matched with.
struct ProjectIdentity {
    std::uint64_t stamp = 0;  // projectfile::inputStamp of its input
    int piles = 0, sections = 0, layers = 0, loadCases = 0, elements = 0;
    std::string_view title, description;  // the 64 characters of each the file keeps
};

// What an open takes from the companion beside a project file.
struct CompanionReading {
    std::optional<KeptItems> kept;  // when the companion belongs to the project file
    // Why a companion there was not taken, for the engineer; empty when it was, when there is
    // none and the project file shows nothing it kept (a title or description that fills the
    // file's 64 characters), and when it is of another save but keeps nothing a new project does
    // not hold: nothing is lost. Anything of its name that cannot be read (a folder) is told.
    std::string message;
};
// What an open of the files then takes is remembered (keptitemsondisk.h).
CompanionReading readCompanionFile(std::string_view projectPath, const ProjectIdentity& project);

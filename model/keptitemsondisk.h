#pragma once
// What the project's files give an open of the items only the companion keeps (keptitems.h),
// remembered whenever the program reads or writes those files: the change check after every
// stored input event compares the model with it in memory, not with the companion read again (a
// companion may run to megabytes). It describes the files at one path whose project file holds
// one input, known by its stamp (projectfile::inputStamp); a project file written since with
// other input, by another program say, is not described, and its companion is read again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/keptitems.h"

struct KeptItemsOnDisk {
    std::string projectPath;
    std::uint64_t stamp = 0;
    // What an open of the files takes: the companion's items, or a new project's where it takes
    // none. Empty when a save wrote the project file but not its companion: until a save writes
    // both, the files do not hold what the project holds.
    std::optional<KeptItems> kept;
};

void rememberKeptItemsOnDisk(KeptItemsOnDisk files);

// What is remembered of the files at the path whose project file holds the input of the stamp;
// null when nothing is.
const KeptItemsOnDisk* keptItemsOnDisk(std::string_view projectPath, std::uint64_t stamp);

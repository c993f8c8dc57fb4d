#include "model/keptitemsondisk.h"

#include <utility>

#include "toolkit/base/atomicfile.h"

namespace {

// One project is open at a time: the files last read or written are the ones asked about.
std::optional<KeptItemsOnDisk>& remembered() {
    static std::optional<KeptItemsOnDisk> files;
    return files;
}

}  // namespace

void rememberKeptItemsOnDisk(KeptItemsOnDisk files) {
    files.projectPath = std::string(trimmedFileName(files.projectPath));
    remembered() = std::move(files);
}

const KeptItemsOnDisk* keptItemsOnDisk(std::string_view projectPath, std::uint64_t stamp) {
    const std::optional<KeptItemsOnDisk>& files = remembered();
    if (!files || files->stamp != stamp || files->projectPath != trimmedFileName(projectPath)) return nullptr;
    return &*files;
}

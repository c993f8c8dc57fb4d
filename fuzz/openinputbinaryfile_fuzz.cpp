// Feeds arbitrary bytes to the project file reader: it must refuse or accept them without a crash,
// a leak or a sanitizer report, and a file it accepts must go into the model safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/openinputbinaryfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectFileData project;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (decodeProjectFile(bytes, project).ok) applyProjectFile(project);
    return 0;
}

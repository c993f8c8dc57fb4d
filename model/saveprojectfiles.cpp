#include "model/saveprojectfiles.h"

#include <cstdint>
#include <optional>

#include "model/keptitems.h"
#include "model/keptitemsondisk.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveinputtxtfile.h"
#include "toolkit/base/stringutils.h"

ProjectFilesSaved saveProjectFiles(std::string_view path) {
    ProjectFilesSaved saved;
    saved.project = SAVEINPUTBINARYFILE(path);
    if (!saved.project.ok) {
        saved.message = saved.project.message;
        return saved;
    }
    const std::string companion = companionFileName(path);
    saved.companion = SAVEINPUTTXTFILE(companion);
    // The project file holds the model's input now; the companion beside it what the project
    // keeps, or nothing an open can trust, the old companion being of other input.
    if (const std::optional<std::uint64_t> stamp = modelInputStamp())
        rememberKeptItemsOnDisk({std::string(path), *stamp,
                                 saved.companion.ok ? std::optional(keptItemsOfModel()) : std::nullopt});
    if (!saved.companion.ok)
        saved.message = "The project file\r\n" + std::string(vl::trimmed(path)) +
                        "\r\nwas written, but its companion file could not be.\r\n" + saved.companion.message +
                        "\r\nThe project is not saved whole: " + std::string(KEPTITEMSWORDS) + " are not saved.";
    return saved;
}

#include "model/saveprojectfiles.h"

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
    if (!saved.companion.ok)
        saved.message = "The project was saved in\r\n" + std::string(vl::trimmed(path)) +
                        "\r\nbut its companion file " + companion + " could not be written:\r\n" +
                        saved.companion.message;
    return saved;
}

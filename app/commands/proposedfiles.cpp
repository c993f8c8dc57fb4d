#include "app/commands/proposedfiles.h"

#include <filesystem>

#include "model/projectfolder.h"
#include "model/vellisontunit.h"

std::string proposedFileName(std::string_view what, std::string_view suffix) {
    const std::string project = std::filesystem::path(INPUTFILENAME.trimmed()).stem().string();
    std::string name = project.empty() ? std::string(what) : project + " " + std::string(what);
    return fileInProjectFolder(name + std::string(suffix));
}

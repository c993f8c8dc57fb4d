#include "model/projectfolder.h"

#include <filesystem>
#include <system_error>

#include "model/vellisontunit.h"

namespace fs = std::filesystem;

namespace {

// The folder of the project closed last by File > New.
std::string& closedProjectFolder() {
    static std::string folder;
    return folder;
}

std::string openProjectFolder() {
    const fs::path project(INPUTFILENAME.trimmed());
    return project.has_parent_path() ? project.parent_path().string() : std::string();
}

}  // namespace

std::string projectFolder() {
    if (std::string open = openProjectFolder(); !open.empty()) return open;
    std::error_code error;
    // A folder removed since is no place for new files.
    if (const std::string& closed = closedProjectFolder(); !closed.empty() && fs::is_directory(closed, error))
        return closed;
    return fs::current_path(error).string();
}

std::string fileInProjectFolder(std::string_view name) {
    const std::string folder = projectFolder();
    if (folder.empty()) return std::string(name);  // the working folder cannot be named
    return (fs::path(folder) / name).string();
}

void closeProjectName() {
    if (std::string open = openProjectFolder(); !open.empty()) closedProjectFolder() = open;
    INPUTFILENAME = "";
    DISPLAYFILENAME = "";
}

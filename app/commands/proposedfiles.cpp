/*
 * Derives a default output path from the open project's path, touching no file.
 */
#include "app/commands/proposedfiles.h"

#include <filesystem>

#include "model/vellisontunit.h"

// Only the last extension goes: "a.b.x" with "P-Y Curves" and ".pdf" gives "a.b P-Y Curves.pdf".
std::string proposedFileName(std::string_view what, std::string_view suffix) {
    const std::filesystem::path project(INPUTFILENAME.trimmed());
    const std::string stem = project.stem().string();
    const std::string name = (stem.empty() ? std::string(what) : stem + " " + std::string(what)) + std::string(suffix);
    return (project.parent_path() / name).string();
}

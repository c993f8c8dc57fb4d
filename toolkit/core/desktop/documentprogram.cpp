/*
 * Finds the program for a document by going from file to MIME type, desktop entry and command
 * line, whose first word is the program.
 */
#include "toolkit/core/desktop/documentprogram.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/desktopentries.h"
#include "platform/desktop/launcher.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"

int YYDocumentProgram(std::string_view document, std::span<char> program) {
    // Blanked first, so every error return leaves blanks and not the caller's old text.
    vl::padCopy("", program);
    const std::string path(vl::platformText(document));
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return 1;
    const auto entry = plat::desktopApplicationFor(plat::mimeTypeOfFile(path));
    if (!entry) return -1;
    const std::vector<std::string> words = plat::desktopEntryCommand(*entry, path, "file://" + path);
    if (words.empty()) return -1;
    // A word with a slash is taken as the path itself.
    const std::string full = words[0].find('/') != std::string::npos ? words[0] : plat::launcher().findProgram(words[0]);
    if (full.empty()) return -1;
    if (full.size() > program.size()) return ToolkitError::ReceiverTooSmall;
    vl::padCopy(full, program);
    return 0;
}

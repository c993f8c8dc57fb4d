/*
 * Asks for a folder again and again until the user cancels or picks one that acceptable passes
 * under the caller's flags. The directory buffer supplies the starting folder and is written only
 * on success.
 */
#include "toolkit/core/commondialogs/folderdialog.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dialogs/answers.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/core/commondialogs/modaldiscipline.h"

namespace fs = std::filesystem;

namespace {

constexpr int kYesNo = 3, kOk = 0;
constexpr int kQuestion = 2, kWarning = 3;

// False keeps the dialog open: the folder fails the checks of the flags (a folder the user
// agrees to create is created here).
bool acceptable(const std::string& path, int flags) {
    // With an error code the queries do not throw; a query that fails counts as a folder that does
    // not exist.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // Tested before FolderAnyPath, so with both flags (68) a missing folder still brings up
        // the question, and No leads back to the dialog.
        if (flags & FolderCreate) {
            if (showMessageBoxModal(kYesNo, kQuestion, 1,
                                    "The specified directory does not exist.\nDo you wish to create it?",
                                    "Create Directory?") != plat::ButtonYes)
                return false;
            if (!fs::create_directories(path, ec) || ec) {
                showMessageBoxModal(kOk, kWarning, 1, "Directory creation failed", "Error");
                return false;
            }
            return true;
        }
        if (flags & FolderAnyPath) return true;
        showMessageBoxModal(kOk, kWarning, 1,
                            "The specified directory does not exist. Specify a valid directory.", "Invalid Directory");
        return false;
    }
    // An existing path that is no folder, such as a file, is refused whatever the flags.
    if (!fs::is_directory(path, ec)) {
        showMessageBoxModal(kOk, kWarning, 1,
                            "The specified path is not a valid directory name. Specify a valid directory.",
                            "Invalid Directory");
        return false;
    }
    return true;
}

}  // namespace

void YYFolderDialog(int titleGiven, int& answer, int flags, int& error, std::span<char> directory,
                    std::string_view title) {
    plat::FolderRequest r;
    r.title = titleGiven == 1 ? std::string(vl::platformText(title)) : std::string("Select Directory");
    r.directory = std::string(vl::platformText(std::string_view(directory.data(), directory.size())));
    error = 0;
    // Set before the loop, so a cancel in a later round also returns 2, with the caller's
    // directory unchanged.
    answer = 2;
    while (true) {
        plat::FolderAnswer a;
        runPlacedModal([&] { a = plat::answers().selectFolder(r); });
        if (!a.confirmed) return;
        // The next round starts from the folder just refused, not from the caller's.
        r.directory = a.directory;
        if (acceptable(a.directory, flags)) break;
    }
    vl::padCopy(r.directory, directory);
    answer = 1;
}

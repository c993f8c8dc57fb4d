/*
 * Turns a document name into an absolute file URL for the desktop launcher, after checking that
 * something exists under that name.
 */
#include "toolkit/core/desktop/documentopen.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/desktop/launcher.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/base/toolkiterror.h"

int YYDocumentOpen(std::string_view document, int& osError) {
    osError = 0;
    const std::string name(vl::platformText(document));
    std::error_code ec;
    const std::filesystem::path path = name.empty() ? std::filesystem::path() : std::filesystem::absolute(name, ec);
    if (name.empty() || ec || !std::filesystem::exists(path, ec)) {
        osError = ENOENT;
        return ToolkitError::SystemError;
    }
    // Normalising is done on the text alone: /home/a/../b.txt is sent as /home/b.txt.
    if (!plat::launcher().openUrl("file://" + path.lexically_normal().string())) {
        osError = ENOEXEC;
        return ToolkitError::SystemError;
    }
    return 0;
}

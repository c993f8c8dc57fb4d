/*
 * Deletes one file by its exact name, or every match of a search pattern that is not skipped by
 * its attributes. Failures are collected during the search and reported once.
 */
#include "toolkit/base/iosdeletefile.h"

#include <span>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

namespace {

void reportFailure(int osError) {
    vl::setSystemErrorCode(osError);
    YYErrorReport(ToolkitError::SystemError, "IOsDeleteFile");
}

}  // namespace

void IOsDeleteFile(std::string_view name, std::optional<int> exact) {
    const std::string trimmed(vl::trimmed(name));
    if (trimmed.empty()) return;
    int osError = 0;
    // Any odd value means an exact name, -1 included, since its remainder is -1 and not 0.
    if (exact && *exact % 2 != 0) {
        YYFileDelete(osError, trimmed);
        if (osError != 0) reportFailure(osError);
        return;
    }

    // The search gives back names without their folder: for "data/old*.tmp" the part "data/" is
    // kept to be put in front of each name found.
    const std::size_t slash = trimmed.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
    vl::FixedText<260> search(trimmed);
    int attributes = 0, dateTime = 0, size = 0, found = 0;
    YYFindFirst(1, attributes, dateTime, size, found, osError, std::span<char>(search.chars, 260));
    if (!found) {
        YYFindClose();
        // No match without an error code is reported as code 2.
        reportFailure(osError != 0 ? osError : 2);
        return;
    }
    int failure = 0;
    while (found) {
        if (!(attributes & 16)) {
            int deleteError = 0;
            YYFileDelete(deleteError, directory + search.trimmed());
            // A failed deletion does not stop the loop; the last code is kept.
            if (deleteError != 0) failure = deleteError;
        }
        YYFindFirst(0, attributes, dateTime, size, found, osError, std::span<char>(search.chars, 260));
    }
    // The listing ends with found 0 and no code; a code is a search that broke off.
    if (osError != 0) failure = osError;
    YYFindClose();
    if (failure != 0) reportFailure(failure);
}

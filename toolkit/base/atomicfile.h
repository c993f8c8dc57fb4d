#pragma once
// Replaces a file as a whole or not at all. The new content goes to a temporary file in the same
// folder, is flushed to the disk and closed, and only then renamed over the target, so a failed
// save (no permission, disk full, a read-only file, a missing folder) leaves the old file as it was.
// Every file the engineer keeps (the project file, its text companion, the editors' files) is
// written through here.
#include <string>
#include <string_view>

#include <sys/types.h>

#include "toolkit/base/filestatus.h"

// The same, written in parts, so that a long file need never stand whole in memory: open() makes
// every check writeFileAtomically makes and the temporary file; write() adds to it (a failure is
// kept for commit); commit() flushes it to the disk and renames it over the target. Left without
// a commit, the temporary file is removed and the target stays as it was.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    FileStatus open(std::string_view name);
    void write(std::string_view part);
    FileStatus commit();

private:
    std::string target_, temp_;
    int fd_ = -1;
    mode_t mode_ = 0;
    int error_ = 0;
};

// The name is taken without its leading blanks (and NUL characters) and its trailing blanks, as the
// toolkit's file routines take it. On failure the message names the file and the reason; the
// status carries the system's error number and whether the file was already open for writing.
FileStatus writeFileAtomically(std::string_view name, std::string_view content);

// The message of a save refused or failed: "Could not save the file", the file and the reason,
// and that the file on the disk has not been changed where a file stands under the name (through
// its links); a name that was free, or is a folder's, kept no file.
std::string saveFailureText(std::string_view name, std::string_view reason);

// The file name as the file routines use it: without leading blanks or NULs and trailing blanks.
std::string_view trimmedFileName(std::string_view name);

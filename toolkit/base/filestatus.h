#pragma once
// The outcome of reading or writing one of the project's files: ok, or the message that tells
// the engineer what went wrong and where. The model in memory is never changed by a failure.
#include <string>
#include <utility>

struct FileStatus {
    bool ok = true;
    std::string message;
    int systemError = 0;       // the operating system's error number of a failure, 0 none
    bool whileWriting = false;  // the failure came after the file was opened for writing

    static FileStatus success() { return {}; }
    static FileStatus failure(std::string why) { return {false, std::move(why)}; }
};

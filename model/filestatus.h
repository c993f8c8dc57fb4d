#pragma once
// The outcome of reading or writing one of the project's files: ok, or the message that tells
// the engineer what went wrong and where. The model in memory is never changed by a failure.
#include <string>
#include <utility>

struct FileStatus {
    bool ok = true;
    std::string message;

    static FileStatus success() { return {}; }
    static FileStatus failure(std::string why) { return {false, std::move(why)}; }
};

#pragma once
// The desktop's XDG folders moved into the test's own directory while this lives: config (the
// user's), etc (the system's), share (the user's data) and system (the system's data, whose
// kinds of files stay the system's). The variables are given back afterwards, since the later
// tests of the process read the desktop's folders too.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"

namespace harness {

class TestDesktopFolders {
public:
    // Further variables named here are unset while this lives (and given back too).
    explicit TestDesktopFolders(std::vector<std::string> alsoUnset = {}) {
        std::vector<std::string> names = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
        names.insert(names.end(), alsoUnset.begin(), alsoUnset.end());
        for (const std::string& v : names) {
            const char* value = std::getenv(v.c_str());
            kept_[v] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        ::setenv("XDG_CONFIG_HOME", testPath("config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", testPath("etc").c_str(), 1);
        ::setenv("XDG_DATA_HOME", testPath("share").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", testPath("system").c_str(), 1);
        for (const std::string& v : alsoUnset) ::unsetenv(v.c_str());
        std::filesystem::create_directories(testPath("system"));
        std::filesystem::create_directory_symlink("/usr/share/mime", testPath("system/mime"));
    }
    ~TestDesktopFolders() {
        for (const auto& [v, value] : kept_)
            if (value) ::setenv(v.c_str(), value->c_str(), 1);
            else ::unsetenv(v.c_str());
    }
    TestDesktopFolders(const TestDesktopFolders&) = delete;
    TestDesktopFolders& operator=(const TestDesktopFolders&) = delete;

private:
    std::map<std::string, std::optional<std::string>> kept_;
};

}  // namespace harness

#pragma once
// A fixture that runs each test in its own temporary directory, with HOME, XDG_CONFIG_HOME and
// TMPDIR pointing inside it, and the toolkit's error state, debug file and hooks reset, so that
// no test touches the user's files and no test ends the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/harness/testfiles.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"

// Thrown by the bound process-exit handler in place of ending the process.
struct ProcessExit : std::runtime_error {
    int code;
    explicit ProcessExit(int c) : std::runtime_error("process exit"), code(c) {}
};

class Sandbox : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vl_toolkit_base_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        std::filesystem::create_directories(dir / "home");
        std::filesystem::create_directories(dir / "tmp");
        saveEnv("HOME", dir / "home");
        saveEnv("XDG_CONFIG_HOME", dir / "config");
        saveEnv("TMPDIR", dir / "tmp");
        resetToolkit();
    }
    void TearDown() override {
        resetToolkit();
        std::filesystem::current_path(oldCwd);
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
        for (const auto& [name, value] : savedEnv) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
    }

    static void resetToolkit() {
        vl::resetErrorState();
        YYDebugFileName("");
        vl::setMessageBoxHandler(nullptr);
        vl::setInfoDialogHandler(nullptr);
        vl::setLastAnswer(0);
        vl::setErrorReportHooks({});
        vl::setProcessExitHandler([](int code) { throw ProcessExit(code); });
    }

    std::filesystem::path dir;

private:
    void saveEnv(const char* name, const std::filesystem::path& value) {
        const char* old = std::getenv(name);
        savedEnv.emplace_back(name, old ? old : "");
        setenv(name, value.c_str(), 1);
    }
    std::filesystem::path oldCwd;
    std::vector<std::pair<std::string, std::string>> savedEnv;
};

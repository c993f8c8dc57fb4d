// The program the desktop opens a document with, found in the test's own XDG folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/documentprogram.h"

namespace {

namespace fs = std::filesystem;

class DocumentProgram : public ToolkitWithLauncher {
protected:
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    void SetUp() override {
        ToolkitWithLauncher::SetUp();
        for (const char* v : kVariables)
            if (const char* value = std::getenv(v)) kept_[v] = value;
        ::setenv("XDG_CONFIG_HOME", harness::testPath("config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", harness::testPath("etc").c_str(), 1);
        ::setenv("XDG_DATA_HOME", harness::testPath("share").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", harness::testPath("system").c_str(), 1);
        fs::create_directories(harness::testPath("system"));
        fs::create_directory_symlink("/usr/share/mime", harness::testPath("system/mime"));
    }
    void TearDown() override {
        for (const char* v : kVariables)
            if (kept_.count(v)) ::setenv(v, kept_[v].c_str(), 1);
            else ::unsetenv(v);
        ToolkitWithLauncher::TearDown();
    }
    static void write(const std::string& name, const std::string& text) {
        const fs::path file = harness::testPath(name);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string text(std::span<const char> t) { return std::string(vl::trimmed(std::string_view(t.data(), t.size()))); }

private:
    std::map<std::string, std::string> kept_;
};

TEST_F(DocumentProgram, TheDesktopsProgramForTheDocumentsKind) {
    const std::string viewer = harness::testPath("bin/viewer");
    write("bin/viewer", "#!/bin/sh\n");
    ::chmod(viewer.c_str(), 0755);
    write("share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer + " %f\n");
    write("config/mimeapps.list", "[Default Applications]\ntext/plain=viewer.desktop;\n");
    write("doc.txt", "plain words\n");
    write("doc.pdf", "%PDF-1.4\n");
    char program[400];
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.txt") + "  ", program), 0);
    EXPECT_EQ(text(program), viewer);
    char tiny[4];
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.txt"), tiny), 1023);
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.pdf"), program), -1);  // no program for its kind
    EXPECT_EQ(text(program), "");
    EXPECT_EQ(YYDocumentProgram(harness::testPath("missing.txt"), program), 1);
}

}  // namespace

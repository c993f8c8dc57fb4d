// The desktop's applications for a type, found in the test's own XDG folders as the desktop finds
// them, and the command line an entry runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/desktopentries.h"
#include "tests/harness/guiharness.h"

namespace {

namespace fs = std::filesystem;

// The XDG folders of the test: config (the user's), etc (the system's), share (the user's
// data), system (the system's data).
class DesktopEntries : public harness::GuiTest {
protected:
    // Given back afterwards: the later tests of the process read the desktop's folders too.
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                                 "XDG_CURRENT_DESKTOP"};
    void SetUp() override {
        for (const char* v : kVariables)
            if (const char* value = std::getenv(v)) kept_[v] = value;
        ::setenv("XDG_CONFIG_HOME", harness::testPath("config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", harness::testPath("etc").c_str(), 1);
        ::setenv("XDG_DATA_HOME", harness::testPath("share").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", harness::testPath("system").c_str(), 1);
        ::unsetenv("XDG_CURRENT_DESKTOP");
        // The kinds of files are the system's still.
        fs::create_directories(harness::testPath("system"));
        fs::create_directory_symlink("/usr/share/mime", harness::testPath("system/mime"));
        write("bin/viewer", "#!/bin/sh\n");
        chmod(harness::testPath("bin/viewer").c_str(), 0755);
    }
    void TearDown() override {
        for (const char* v : kVariables)
            if (kept_.count(v)) ::setenv(v, kept_[v].c_str(), 1);
            else ::unsetenv(v);
        harness::GuiTest::TearDown();
    }
    static void write(const std::string& name, const std::string& text) {
        const fs::path file = harness::testPath(name);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // An application entry running the test's viewer.
    static void entry(const std::string& name, const std::string& extra = "") {
        write(name, "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + harness::testPath("bin/viewer") + " %f\n" +
                        extra);
    }
    static std::string found(const std::string& type) {
        const auto e = plat::desktopApplicationFor(type);
        return e ? fs::path(e->file).lexically_relative(harness::testPath("")).string() : "none";
    }

private:
    std::map<std::string, std::string> kept_;
};

TEST_F(DesktopEntries, TheDefaultFirstThenTheAssociationsLessTheRemovedOnes) {
    EXPECT_EQ(found("application/pdf"), "none");
    // An association only an applications folder's cache knows.
    entry("system/applications/cached.desktop");
    write("system/applications/mimeinfo.cache", "[MIME Cache]\napplication/pdf=gone.desktop;cached.desktop;\n");
    EXPECT_EQ(found("application/pdf"), "system/applications/cached.desktop");
    // Added by the user, it comes before the cache's.
    entry("share/applications/added.desktop");
    write("config/mimeapps.list", "[Added Associations]\napplication/pdf=added.desktop;\n");
    EXPECT_EQ(found("application/pdf"), "share/applications/added.desktop");
    // Removed by the user, it counts no more, nor does the cache's when removed by the system.
    write("config/mimeapps.list", "[Removed Associations]\napplication/pdf=added.desktop;\n");
    write("etc/mimeapps.list", "[Removed Associations]\napplication/pdf=cached.desktop;\n");
    EXPECT_EQ(found("application/pdf"), "none");
    // A default beats them all, the first of its list that is there; the user's list before the
    // system's, a desktop's own list before the common one; "vendor-app" may be "vendor/app".
    entry("system/applications/vendor/app.desktop");
    write("etc/mimeapps.list", "[Default Applications]\napplication/pdf=gone.desktop;vendor-app.desktop;\n");
    EXPECT_EQ(found("application/pdf"), "system/applications/vendor/app.desktop");
    entry("share/applications/mine.desktop");
    write("config/mimeapps.list", "[Default Applications]\napplication/pdf=mine.desktop\n");
    EXPECT_EQ(found("application/pdf"), "share/applications/mine.desktop");
    ::setenv("XDG_CURRENT_DESKTOP", "Some:Other", 1);
    write("etc/other-mimeapps.list", "[Default Applications]\napplication/pdf=added.desktop\n");
    EXPECT_EQ(found("application/pdf"), "share/applications/mine.desktop");
    write("config/some-mimeapps.list", "[Default Applications]\napplication/pdf=added.desktop\n");
    EXPECT_EQ(found("application/pdf"), "share/applications/added.desktop");
    EXPECT_EQ(found("text/html"), "none");
}

TEST_F(DesktopEntries, AnEntryCountsOnlyWhenItCanRun) {
    write("config/mimeapps.list", "[Default Applications]\napplication/pdf=viewer.desktop\n");
    const std::string viewer = harness::testPath("bin/viewer");
    struct Case {
        std::string text;  // of the entry's file
        bool runs;
    };
    const std::vector<Case> cases = {
        {"Type=Application\nExec=" + viewer + " %f\n", true},
        {"Type=Application\nExec=sh -c 'true'\n", true},                       // found on the search path
        {"Type=Application\nExec=" + viewer + "-not-there %f\n", false},
        {"Type=Application\nExec=" + viewer + "\nTryExec=not-there-either\n", false},
        {"Type=Application\nExec=" + viewer + "\nHidden=true\n", false},
        {"Type=Link\nExec=" + viewer + "\n", false},
        {"Type=Application\n", false},
        {"Type=Application\nExec=\"" + viewer + " %f\n", false},             // a quote left open
    };
    for (const Case& c : cases) {
        write("share/applications/viewer.desktop", "[Desktop Entry]\n" + c.text);
        EXPECT_EQ(found("application/pdf") != "none", c.runs) << c.text;
    }
    // The user's entry of a name hides the system's, also when it cannot run.
    entry("system/applications/viewer.desktop");
    EXPECT_EQ(found("application/pdf"), "none");
    fs::remove(harness::testPath("share/applications/viewer.desktop"));
    EXPECT_EQ(found("application/pdf"), "system/applications/viewer.desktop");
}

TEST_F(DesktopEntries, TheCommandLineOfAnEntry) {
    const std::string path = "/tmp/User Manual.pdf", address = "file:///tmp/User%20Manual.pdf";
    struct Case {
        std::string exec;
        std::vector<std::string> command;
    };
    const std::vector<Case> cases = {
        {"viewer %f", {"viewer", path}},
        {"viewer %U", {"viewer", address}},
        {"viewer --file=%f --name %c", {"viewer", "--file=" + path, "--name", "Viewer"}},
        {"viewer", {"viewer", path}},                                               // the target last
        {"viewer %i %k %d 100%% %f", {"viewer", "--icon", "viewer-icon", "/apps/viewer.desktop", "100%", path}},
        {"\"/opt/my viewer/run\" \"a \\\\\\\\b\" %F", {"/opt/my viewer/run", "a \\b", path}},
        {"viewer\\s--new %u", {"viewer", "--new", address}},
        {"\"viewer", {}},
    };
    for (const Case& c : cases) {
        const plat::DesktopEntry e{"/apps/viewer.desktop", c.exec, "Viewer", "viewer-icon", false};
        EXPECT_EQ(plat::desktopEntryCommand(e, path, address), c.command) << c.exec;
    }
    // A web address goes where a file would.
    const plat::DesktopEntry browser{"/apps/b.desktop", "browser %f", "B", "", false};
    EXPECT_EQ(plat::desktopEntryCommand(browser, "", "https://example.org/a"),
              (std::vector<std::string>{"browser", "https://example.org/a"}));
}

TEST_F(DesktopEntries, AnApplicationStartsDetachedOrSaysItCannot) {
    write("bin/viewer", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + harness::testPath("given.txt") + ".tmp'\nmv '" +
                            harness::testPath("given.txt") + ".tmp' '" + harness::testPath("given.txt") + "'\n");
    const plat::DesktopEntry e{"/apps/viewer.desktop", harness::testPath("bin/viewer") + " %f", "Viewer", "", false};
    ASSERT_TRUE(plat::startDesktopEntry(e, "/tmp/a b.pdf", "file:///tmp/a%20b.pdf"));
    for (int k = 0; k < 2000 && !fs::exists(harness::testPath("given.txt")); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream given(harness::testPath("given.txt"));
    std::string line;
    std::getline(given, line);
    EXPECT_EQ(line, "/tmp/a b.pdf");
    const plat::DesktopEntry gone{"/apps/gone.desktop", harness::testPath("bin/gone") + " %f", "Gone", "", false};
    EXPECT_FALSE(plat::startDesktopEntry(gone, "/tmp/a.pdf", "file:///tmp/a.pdf"));
}

// Outside the fixture: the kinds of files are read once for the whole process, from the folders
// the environment names then.
TEST(DesktopFileKinds, AFileIsKnownByItsContentsWhereItsNameTellsNothing) {
    const std::string script = harness::testPath("viewer");
    std::ofstream(script) << "#!/bin/sh\n";
    EXPECT_EQ(plat::mimeTypeOfFile(script), "application/x-shellscript");
}

}  // namespace

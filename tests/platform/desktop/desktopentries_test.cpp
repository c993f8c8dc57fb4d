// The desktop's applications for a type, found in the test's own XDG folders as the desktop finds
// them, and the command line an entry runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/desktopentries.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/testdesktopfolders.h"

namespace {

namespace fs = std::filesystem;

// In the test's own XDG folders, with no desktop named.
class DesktopEntries : public harness::GuiTest {
protected:
    void SetUp() override {
        folders_.emplace(std::vector<std::string>{"XDG_CURRENT_DESKTOP"});
        write("bin/viewer", "#!/bin/sh\n");
        chmod(harness::testPath("bin/viewer").c_str(), 0755);
    }
    void TearDown() override {
        folders_.reset();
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
    std::optional<harness::TestDesktopFolders> folders_;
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

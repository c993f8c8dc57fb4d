// The program the desktop opens a document with, found in the test's own XDG folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/harness/testdesktopfolders.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/documentopen.h"
#include "toolkit/core/desktop/documentprogram.h"

namespace {

namespace fs = std::filesystem;

class DocumentProgram : public ToolkitWithLauncher {
protected:
    void SetUp() override {
        ToolkitWithLauncher::SetUp();
        // The folders are made only after the base fixture is set up and dropped before it is torn
        // down, which is why the member is optional.
        folders_.emplace();
    }
    void TearDown() override {
        folders_.reset();
        ToolkitWithLauncher::TearDown();
    }
    static void write(const std::string& name, const std::string& text) {
        const fs::path file = harness::testPath(name);
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when the function returns.
        std::ofstream(file) << text;
    }
    // The toolkit answers in fixed-length character arrays filled up with blanks, which are
    // trimmed here for comparing.
    static std::string text(std::span<const char> t) { return std::string(vl::trimmed(std::string_view(t.data(), t.size()))); }

private:
    std::optional<harness::TestDesktopFolders> folders_;
};

TEST_F(DocumentProgram, TheDesktopsProgramForTheDocumentsKind) {
    const std::string viewer = harness::testPath("bin/viewer");
    write("bin/viewer", "#!/bin/sh\n");
    ::chmod(viewer.c_str(), 0755);
    // The answer expected below is the path alone, without the "%f" of the Exec line.
    write("share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer + " %f\n");
    // Only text/plain is given a program, so doc.pdf, although it exists, has none.
    write("config/mimeapps.list", "[Default Applications]\ntext/plain=viewer.desktop;\n");
    write("doc.txt", "plain words\n");
    write("doc.pdf", "%PDF-1.4\n");
    char program[400];
    // Trailing blanks are not part of the document's name.
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.txt") + "  ", program), 0);
    EXPECT_EQ(text(program), viewer);
    char tiny[4];
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.txt"), tiny), 1023);
    EXPECT_EQ(YYDocumentProgram(harness::testPath("doc.pdf"), program), -1);  // no program for its kind
    // The earlier answer has been blanked out, so a failed query leaves no stale path.
    EXPECT_EQ(text(program), "");
    // A missing document answers 1, distinct from the -1 of one without a program.
    EXPECT_EQ(YYDocumentProgram(harness::testPath("missing.txt"), program), 1);
}

TEST_F(DocumentProgram, ADocumentOpensInItsProgramOrGivesError13WithTheSystemCode) {
    write("manual.pdf", "%PDF-1.4\n");
    const std::string full = harness::testPath("manual.pdf");
    int code = -1;
    EXPECT_EQ(YYDocumentOpen(full + "   ", code), 0);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], "file://" + full);

    EXPECT_EQ(YYDocumentOpen(harness::testPath("missing.pdf"), code), 13);
    EXPECT_EQ(code, ENOENT);
    // A name of blanks only is treated like a missing file.
    EXPECT_EQ(YYDocumentOpen("    ", code), 13);
    EXPECT_EQ(code, ENOENT);
    // The result is 13 again, so only the system code tells a refused document (ENOEXEC) from a
    // missing one (ENOENT).
    launcher.refuseOpen = true;
    EXPECT_EQ(YYDocumentOpen(full, code), 13);
    EXPECT_EQ(code, ENOEXEC);
    // The two entries are the first open and the refused one: the launcher records a request
    // before refusing it.
    EXPECT_EQ(launcher.opened.size(), 2u);  // nothing is started for a document that is not there
}

}  // namespace

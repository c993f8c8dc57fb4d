// Where the files of a project go: its own folder, whatever the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/projectfolder.h"
#include "model/vellisontunit.h"
#include "projectfixture.h"

namespace {

namespace fs = std::filesystem;

struct WorkingFolder {
    fs::path kept = fs::current_path();
    explicit WorkingFolder(const fs::path& to) { fs::current_path(to); }
    ~WorkingFolder() { fs::current_path(kept); }
};

TEST(ProjectFolder, FilesGoBesideTheOpenProjectThenBesideTheOneClosed) {
    testproject::TempDir dir;
    fs::create_directories(dir.path() / "job");
    fs::create_directories(dir.path() / "elsewhere");
    const WorkingFolder at(dir.path() / "elsewhere");
    const std::string job = (dir.path() / "job").string();

    INPUTFILENAME = job + "/quay.grp";
    EXPECT_EQ(projectFolder(), job);
    EXPECT_EQ(fileInProjectFolder("VellisontOutPut.DAT"), job + "/VellisontOutPut.DAT");
    // File > New: no project open, new files still go beside the one closed.
    closeProjectName();
    EXPECT_EQ(INPUTFILENAME.trimmed(), "");
    EXPECT_EQ(DISPLAYFILENAME.trimmed(), "");
    EXPECT_EQ(fileInProjectFolder("NewFile.grp"), job + "/NewFile.grp");
    // Unless that folder went meanwhile: then the working folder.
    fs::remove_all(job);
    EXPECT_EQ(projectFolder(), (dir.path() / "elsewhere").string());
    // A project in the root folder.
    INPUTFILENAME = "/quay.grp";
    EXPECT_EQ(fileInProjectFolder("VellisontOutPut.DAT"), "/VellisontOutPut.DAT");
    INPUTFILENAME = "";
}

}  // namespace

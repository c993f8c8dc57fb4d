// Grid files are written whole or not at all: a save that fails half-way (here the file-size
// limit stands for a full disk) leaves the file that was there, and no other file beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"

namespace fs = std::filesystem;

namespace {

class GridFileWrite : public GridEditWindows {
protected:
    // Runs `save` with files limited to 500 bytes.
    static void withSmallDisk(const std::function<void()>& save) {
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Lowers just the soft limit: the hard limit stays, so the process may raise the soft one
        // back to its old value afterwards.
        small.rlim_cur = 500;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        save();
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(GridFileWrite, AFailedSaveLeavesTheOldFileAndNoOther) {
    const int n = open(160, 1484);
    // With 2000 characters in one cell each format needs more than the 500 bytes allowed, so the
    // write has to break off part-way.
    WGridPutCellString(0, 1, 1, std::string(2000, 'x'));
    const fs::path folder = harness::testPath("whole");
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        const char* name;
        std::function<void(const std::string&)> save;
    };
    const Case cases[] = {
        {"piles.csv", [](const std::string& f) { WGridSave(0, f); }},
        {"piles.tsv", [](const std::string& f) { WGridSave(0, f); }},
        {"piles.htm", [](const std::string& f) { WGridSaveHTML(0, f); }},
    };
    for (const Case& c : cases) {
        const std::string file = (folder / c.name).string();
        // The old content goes in before the limit is lowered, and the limit is back before the
        // checks run.
        harness::writeFileBytes(file, "old");
        withSmallDisk([&] { c.save(file); });
        EXPECT_EQ(WInfoError(InfoError::LastError), 2) << c.name;
        // EFBIG is what the system gives for a write past the file-size limit, so the second value
        // must carry the system's cause besides the general error 2.
        EXPECT_EQ(WInfoError(InfoError::SecondaryValue1), EFBIG) << c.name;
        EXPECT_EQ(harness::fileBytes(file), "old") << c.name;
        // The folder starts empty and each round removes its file, so one name is all that may be
        // listed; a temporary file left behind would be a second entry.
        EXPECT_EQ(entries(folder), std::vector<std::string>{c.name}) << c.name;
        fs::remove(file);
    }

    // The window's Save says so and keeps the old file.
    const std::string file = (folder / "grid.csv").string();
    harness::writeFileBytes(file, "old");
    window().fileName = file;
    // The answer has to be there before the command runs, because the error box comes up inside
    // that call.
    harness::answers().answerMessageBox(1);
    withSmallDisk([&] { YYGridWindowCommand(n, GridCmdSave); });
    EXPECT_EQ(harness::answers().asked().back().text, "Error writing file");
    EXPECT_EQ(harness::fileBytes(file), "old");
    EXPECT_NE(harness::takeSlot().value1, GridCmdSave) << "nothing saved, nothing told";
    fs::remove_all(folder);
}

}  // namespace

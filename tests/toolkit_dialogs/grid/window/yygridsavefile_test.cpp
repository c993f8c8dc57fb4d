// Grid files from a grid editing window: the file dialog, the backup copy and the boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/harness/guiharness.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace fs = std::filesystem;

namespace {

// The main window made a grid window over the piles grid.
class GridWindowFiles : public DialogsInMainWindow {
protected:
    void SetUp() override {
        DialogsInMainWindow::SetUp();
        WDialogLoad(160);
        // The record is built by hand in place of a WGridEdit call. It gets a Field of its own
        // that takes its grid from field 1484 of dialog 160.
        auto record = std::make_unique<GridWindowRecord>();
        record->grid = std::make_unique<Field>();
        record->grid->cls = FieldClass::Grid;
        record->grid->grid = fieldOf(160, 1484).grid;
        // Taken before the move below, which leaves record empty; the grid itself stays where it
        // is on the heap.
        grid = record->grid->grid.get();
        window = WindowTable.currentWindow;
        WindowTable.record(window) = std::move(record);
        // Two rows, with 7 in column 2 of row 1. The tests rely on both: the block saved later
        // reads as an empty cell and 7, and a file of three rows is too many.
        WGridRows(0, 2);
        WGridPutCellInteger(0, 2, 1, 7);
    }
    // The window's record goes before the base fixture takes down the dialogs and the window.
    // Clearing the last answer keeps a box's reply from reaching the next test.
    void TearDown() override {
        WindowTable.record(window).reset();
        vl::setLastAnswer(0);
        DialogsInMainWindow::TearDown();
    }
    // Mode 0 saves under the given name, mode 1 asks through the file dialog. A firstRow of -1
    // saves the whole grid; 0 makes the numbers after it bound a block two columns wide. The
    // function's result is returned, and saved is dropped.
    int save(int mode, const std::string& name, int firstRow = -1, int options = 0) {
        int saved = -1, filter = 1;
        putName(name);
        return YYGridSaveFile(window, mode, saved, filter, options, 0, firstRow, 0, 0, 1, buffer, "");
    }
    int load(int mode, const std::string& name) {
        int loaded = -1, filter = 1;
        putName(name);
        return YYGridLoadFile(window, mode, 0, 0, filter, loaded, buffer, "");
    }
    // The buffer carries the name both ways, so it is refilled before each call. A name may have
    // at most 259 characters, as the terminator needs the last place.
    void putName(const std::string& name) {
        std::fill(std::begin(buffer), std::end(buffer), ' ');
        std::copy(name.begin(), name.end(), buffer);
        buffer[name.size()] = '\0';
    }
    std::string name() const { return std::string(buffer, strnlen(buffer, sizeof buffer)); }
    static std::string path(const char* file) { return harness::testPath(file); }
    int window = 0;
    GridRecord* grid = nullptr;
    char buffer[260]{};
};

TEST_F(GridWindowFiles, SavingAsksForANameAndKeepsAPreviousFileAsBackup) {
    // Nothing to back up yet: the failed copy is no box, only the last error.
    harness::answers().answerFile(path("piles.csv"));
    EXPECT_EQ(save(1, "", -1, GridWindowBackup), 1);
    EXPECT_EQ(harness::answers().asked().back().kind, plat::ScriptedAnswers::Kind::File);
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_EQ(name(), path("piles.csv"));
    EXPECT_EQ(gridWindowRecord(window)->fileName, path("piles.csv"));
    EXPECT_FALSE(fs::exists(path("piles.csv.bak")));
    const std::uintmax_t size = fs::file_size(path("piles.csv"));
    // A longer number makes the new file larger than the old one, so the sizes tell which contents
    // went into the backup.
    WGridPutCellInteger(0, 2, 2, 123456);
    EXPECT_EQ(save(0, path("piles.csv"), -1, GridWindowBackup), 1);
    EXPECT_EQ(fs::file_size(path("piles.csv.bak")), size);
    EXPECT_GT(fs::file_size(path("piles.csv")), size);
    EXPECT_EQ(WInfoError(1), 0);

    // A block: the dialog offers only the folder, and the window keeps its name.
    harness::answers().answerFile(path("block.csv"));
    EXPECT_EQ(save(1, path("piles.csv"), 0), 1);
    EXPECT_EQ(harness::answers().asked().back().text, "") << "no name offered";
    EXPECT_EQ(gridWindowRecord(window)->fileName, path("piles.csv"));
    std::ifstream in(path("block.csv"));
    std::string line;
    std::getline(in, line);
    // getline drops only the newline, so the carriage return that ends each row stays in the
    // string.
    EXPECT_EQ(line, "\"\",7\r");

    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    EXPECT_EQ(save(1, ""), 0);
    // Queued before the call, because the box opens and is answered inside it.
    harness::answers().answerMessageBox(1);
    EXPECT_EQ(save(0, path("no/such/piles.csv")), 0);
    EXPECT_EQ(harness::answers().asked().back().text, "Error opening file");
}

TEST_F(GridWindowFiles, LoadingShowsWhatWentWrongInABox) {
    struct Case { const char* content; const char* box; int loaded; };
    // The load still returns 1 when a box reports bad data; only a file that cannot be opened
    // gives 0. The second case has three rows for a grid of two, and the third puts its text in
    // the seventh column.
    const Case cases[] = {
        {",abc\n", "Non-numeric data found for numeric cell", 1},
        {",5\n,6\n,7\n", "File contains too many rows/columns", 1},
        {",,,,,,Fixed\n", "Non-matching data found for menu cell", 1},
        {",\n", nullptr, 1},   // an empty number is no error worth a box
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the load reads it.
        std::ofstream(path("in.csv")) << c.content;
        if (c.box) harness::answers().answerMessageBox(1);
        const std::size_t asked = harness::answers().asked().size();
        EXPECT_EQ(load(0, path("in.csv")), c.loaded) << c.content;
        if (c.box) EXPECT_EQ(harness::answers().asked().back().text, c.box);
        else EXPECT_EQ(harness::answers().asked().size(), asked) << c.content;
    }
    harness::answers().answerMessageBox(1);
    EXPECT_EQ(load(0, path("missing.csv")), 0);
    EXPECT_EQ(harness::answers().asked().back().text, "Error opening file");
    // The file still holds the last case, a row with an empty number, so this load needs no answer
    // for a box.
    harness::answers().answerFile(path("in.csv"));
    EXPECT_EQ(load(1, ""), 1);
    EXPECT_EQ(name(), path("in.csv"));
}

}  // namespace

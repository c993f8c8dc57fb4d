#pragma once
// The record of a grid editing window: the window's own copy of a grid field, addressed by the
// grid routines as field 0 while the window is current, and what the window keeps between
// commands. The window itself (frame, menus, toolbar) fills the handles when it is built; the
// grid routines need only the record. When a grid window closes it leaves a few values behind
// for the program to ask after (field -1).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/menus.h"
#include "platform/windows/statusbar.h"
#include "resources/resourcedata.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogrecord.h"


// GridWindowOptions.
enum GridWindowOption : int {
    GridWindowFileMustExist = 0x2,
    GridWindowNoToolbar = 0x20,
    GridWindowNoNewOpen = 0x100,
    GridWindowNoSaveAs = 0x200,
    GridWindowNoPrint = 0x400,
    GridWindowSortLabels = 0x800,
    GridWindowNoFind = 0x1000,
    GridWindowNoSave = 0x2000,
    GridWindowBackup = 0x20000,
    GridWindowNoHtml = 0x40000,
    GridWindowIgnoreLocks = 0x80000,
    GridWindowAddRows = 0x100000,
    GridWindowNoRows = 0x200000,
    GridWindowNoMenuBar = 0x800000,
    GridWindowHeadings = 0x2000000,
    GridWindowLargeToolbar = 0x4000000,
    GridWindowNoGoto = 0x8000000,
    GridWindowNoPrompt = 0x10000000,
    GridWindowNoStatus = 0x20000000,
};

// The feature switches, by their place in the record.
enum GridWindowFeature : int {
    GridFeatureNew, GridFeatureReadOnly, GridFeatureOpen, GridFeatureSave, GridFeatureSaveAs, GridFeatureHtml,
    GridFeaturePrint, GridFeatureFind, GridFeatureGoto, GridFeatureRows,
};

// A key of the window's own accelerator table.
struct GridWindowKey {
    int key = 0;
    unsigned modifiers = 0;
    int command = 0;
};

// Texts kept in the record, by number (YYGridWindowGetText, YYGridWindowSetText): the find and
// replace texts are 1 and 2, as a program asking after a closed window knows them.
enum GridWindowText : int { GridTextFind = 1, GridTextReplace, GridTextFileName, GridTextBaseTitle, GridTextFilter };

struct GridWindowRecord : WindowRecord {
    std::unique_ptr<Field> grid;          // the grid control, id 1002
    plat::StatusBar* statusBar = nullptr;
    int windowNumber = 0;
    int mode = 2;
    int options = 0;
    int loadOptions = 0;
    int saveOptions = 0;
    int filterIndex = 1;
    int searchOption = 2;
    int bookmarkColumn = -1, bookmarkRow = -1;
    int maximisedWidth = -999, maximisedHeight = -999;
    std::string fileName;                 // up to 259 characters
    std::string baseTitle, findText, replaceText, filter;
    // New, read-only, Open, Save, Save As, Save As HTML, Print, Find, Goto, Rows.
    std::array<int, 10> features{};
    int lastReportedCell = gridCellCode(0, 0);
    // Where the last find stopped (from 0); -1 forgotten.
    int findColumn = -1, findRow = -1;

    // The window's parts: the host that carries the grid's control over the client area, the
    // File, Edit and Search popups of its menu bar, its own keys and the program's.
    std::unique_ptr<plat::DialogHost> host;
    std::array<plat::PopupMenu*, 3> menus{};
    std::vector<GridWindowKey> keys;
    const res::AcceleratorTable* programKeys = nullptr;
    std::shared_ptr<const void> toolbarStrip;   // the images the toolbar shows
    bool feature(GridWindowFeature f) const { return features[static_cast<std::size_t>(f)] != 0; }

    GridWindowRecord() { kind = KindGrid; }
    std::string& text(int which);

    // What the window core asks of a grid window (yygrideditwindowproc.cpp): its keys and the
    // program's, its commands (also those of a split window's menu showing its own), its menu
    // states and help texts, the question before closing, its parts released.
    bool ownKeys(int window, int key, unsigned modifiers) override;
    bool command(int window, int commandId) override;
    void menuPopupOpening(int window, int popupId) override;
    bool menuHelp(int window, int commandId) override;
    void takeAccelerators(const res::AcceleratorTable* table) override;
    int queryClose(int window) override;
    void release(int window) override;
};

// What the last grid window to close left behind.
struct ClosedGridWindowType {
    int changed = 0;
    int changedSinceQuery = 0;
    int option = 0;
    std::string fileName, baseTitle, findText, replaceText, filter;
    std::string& text(int which);
};
extern ClosedGridWindowType ClosedGridWindow;

// The record of window n, or of the current window for -1; nullptr when it is no grid window.
GridWindowRecord* gridWindowRecord(int n = -1);
// The grid of the current grid window; nullptr when the current window is none.
GridRecord* currentWindowGrid();
// Keeps what field -1 answers, as the window does when it closes.
void gridWindowClosed(const GridWindowRecord& w);

#pragma once
// The record every text editor window carries (WindowRecord kind 1), with the editor's option,
// mode and font codes, its command ids, and the state a modal editor leaves behind when it
// closes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/editorcontrol.h"
#include "platform/dialogs/finddialog.h"
#include "platform/windows/menus.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/toolbar.h"
#include "resources/resourcedata.h"
#include "toolkit/core/windows/windowtable.h"

// EditorMode.
enum EditorMode : int { EditorModal = 1, EditorModeless = 2, EditorOthersDisabled = 3 };

// EditorFlags.
enum EditorFlag : int {
    EdWrap = 1, EdMustExist = 2, EdReadOnly = 4, EdCommandLine = 8, EdHistory = 16, EdNoToolbar = 32, EdRich = 64,
    EdMarkModified = 128, EdNoNewOpen = 256, EdNoSaveAs = 512, EdNoPrint = 1024, EdCommandFont = 2048,
    EdUnderlineVariant = 4096, EdNoSave = 8192, EdBuffers = 16384, EdNoClose = 32768, EdRawPositions = 65536,
    EdBackup = 131072, EdProgramPrints = 262144, EdCommandAbove = 524288, EdNoFileName = 4194304, EdNoMenuBar = 8388608,
    EdQuietLoad = 16777216, EdLargeButtons = 67108864, EdNeverAsk = 268435456, EdNoStatus = 536870912,
    EdNoAlignKeys = static_cast<int>(0x80000000u)
};

// EditorCommand: the menu, toolbar and shortcut ids of the editor.
enum EditorCommand : int {
    CmdFileMenu = 32100, CmdNew = 32101, CmdOpen = 32102, CmdSave = 32103, CmdSaveAs = 32104, CmdPrint = 32105,
    CmdPrintSelection = 32106, CmdClose = 32107, CmdExit = 32108,
    CmdEditMenu = 32120, CmdUndo = 32121, CmdCut = 32122, CmdCopy = 32123, CmdPaste = 32124, CmdDelete = 32125,
    CmdSelectAll = 32126, CmdRedo = 32127, CmdGo = 32137,
    CmdSearchMenu = 32140, CmdFind = 32141, CmdFindNext = 32142, CmdReplace = 32143, CmdGotoLine = 32144,
    CmdSetBookmark = 32147, CmdGotoBookmark = 32148, CmdFindPrevious = 32149,
    CmdFormatMenu = 32160, CmdFont = 32161, CmdBullet = 32162, CmdAlignLeft = 32163, CmdAlignCentre = 32164,
    CmdAlignRight = 32165, CmdBold = 32166, CmdItalic = 32167, CmdUnderline = 32168, CmdTextColour = 32169,
    CmdBackgroundColour = 32170,
    CmdViewMenu = 32180, CmdBuffer1 = 32181, CmdBufferLast = 32215
};

// Resource ids of the editor's images.
enum EditorImage : int { ImgStandardSmall = 32109, ImgStandardLarge = 32117, ImgFormatSmall = 32108,
                         ImgFormatLarge = 32116, IconGo = 32137 };

constexpr int kEditorBuffers = 35;
constexpr int kEditorTextLimit = 104857500;
constexpr int kCommandHistory = 100;
constexpr int kEditorControlId = 1002;

// A key of the editor's own shortcut table.
struct EditorKey {
    int key;             // plat::key code
    unsigned modifiers;  // plat::key::Modifier bits
    int command;
};

// How a buffer's file holds its text, as it was read or last written; Unknown before either.
enum class EditorFileFormat : unsigned char { Unknown, Plain, Rich };

// Which of New, Open, Save, Save As and Print the options leave available.
enum EditorAvailable : int { AvNew, AvOpen, AvSave, AvSaveAs, AvPrint };

// A buffer of a multi-buffer editor while another one is shown: its text streamed out and what
// it takes to show it again as it was.
struct EditorBufferRecord {
    int storedSize = 0;
    int length = 0;                     // text length when stored
    int caret = 1, selectionEnd = 0;    // text positions as YYEditorInfo codes 4 and 5 give them
    int notModified = 1, changed = 0;
    int firstVisible = 0, lastVisible = 0, lineCount = 1;
    int gotoLine = 1;
    bool namePresent = false, textPresent = false;
    std::string name;                   // empty for "Untitled"
    std::string text;
};

// The stored buffers of an editor: 35 for a multi-buffer editor (1 to 35), none otherwise.
struct EditorBufferStore {
    int capacity = 1;
    std::vector<EditorBufferRecord> buffers;  // index 0 unused
};


struct EditorRecord : WindowRecord {
    std::unique_ptr<plat::EditorControl> edit;        // the control (child id 1002)
    plat::StatusBar* statusBar = nullptr;             // the window's bar, nullptr none
    std::unique_ptr<plat::CommandLine> commandLine;   // entry field, prompt and "Go"; nullptr none
    plat::Widget* focus = nullptr;                    // the control that had the focus last
    plat::PopupMenu* menuBar = nullptr;               // the window's menu (owned by its menu record)
    std::array<plat::PopupMenu*, 5> menus{};          // File, Edit, Search, Format, View; nullptr not made
    std::unique_ptr<plat::PopupMenu> editOnly;        // flag 8388608: the Edit menu, for the context menu
    std::vector<EditorKey> editorKeys;
    const res::AcceleratorTable* applicationKeys = nullptr;
    std::vector<EditorKey> clipboardKeys;             // when enclosing split windows show the menu
    int window = 0;
    int mode = EditorModeless;
    int flags = 0;
    std::array<int, kEditorBuffers + 1> filterIndex{};  // 1-based per buffer
    int fontNumber = 3;
    int fontSize = 0;                                 // points as passed, 0 means 12
    int characterSet = 1;
    int currentBuffer = 1;
    int bufferCount = 1;
    std::array<int, kEditorBuffers + 1> bookmark{};   // control positions, -1 none
    std::array<int, kEditorBuffers + 1> bookmarkLength{};
    int textLimit = kEditorTextLimit;
    int commandLineHeight = 0;
    int changed = 0;                                  // the text changed since created, cleared or loaded
    int protection = 1;                               // 1: the user's edits of protected text are refused
    int contextPosition = -1;                         // control position under the context menu
    std::string fileName;                             // of the current buffer
    std::string title;                                // the window title when converted
    std::string filterList;                           // separators made zeros
    std::string findText, replaceText;
    // The search options of the find and replace dialogs, shared by the buffers.
    bool searchDown = true, wholeWord = false, matchCase = false;
    std::unique_ptr<plat::FindDialog> findDialog;    // the find or replace dialog, nullptr none
    int gotoLine = 1;                                 // last line chosen in "Goto Line" for this buffer
    EditorBufferStore store;
    std::string faceName;
    bool fontMade = false;                            // the control has the editor font
    int insertMode = 1;
    bool capsLock = false, numLock = false;           // as the lock keys seen so far have set them
    bool loading = false;                             // the text is being replaced by a load: no change notes
    int colourPainting = 0;
    std::array<int, 5> available{};                   // EditorAvailable: 1 available
    std::shared_ptr<void> toolbarStrip;               // the images of the editor toolbar
    // Per buffer: the file held open for reading under a shared lock (-1 none), and how its
    // plain text was stored, so a save writes it back the same way.
    std::array<int, kEditorBuffers + 1> openFile;
    std::array<bool, kEditorBuffers + 1> windows1252{};  // not UTF-8: read and written as Windows-1252
    std::array<bool, kEditorBuffers + 1> lineFeedOnly{};  // lines ended by a line feed alone
    std::array<EditorFileFormat, kEditorBuffers + 1> fileFormat{};  // what a save without the dialog keeps
    EditorRecord() {
        kind = KindEditor;
        openFile.fill(-1);
    }
    ~EditorRecord() override;

    // What the window core asks of an editor window (editorwindowproc.cpp): its key tables, its
    // menu states and help texts, its own commands, the question before closing, its buffers
    // and parts released.
    bool ownKeys(int window, int key, unsigned modifiers) override;
    void menuPopupOpening(int window, int popupId) override;
    bool menuHelp(int window, int commandId) override;
    bool command(int window, int commandId) override;
    int queryClose(int window) override;
    void releaseBuffers() override;
    void release(int window) override;
};

// The state a modal editor leaves for YYEditorInfo with window -1 when it accepts a close.
struct EditorClosedState {
    bool valid = false;
    int notModified = 1, length = 0, changed = 0, selectionStart = 1, selectionEnd = 0;
    int currentBuffer = 1, bufferCount = 1, firstVisible = 0, lastVisible = 0, lineCount = 0;
    int fontNumber = 3, fontSize = 0, characterSet = 1, searchOptions = 0;
    std::string findText, replaceText, fileName, title;
};
extern EditorClosedState EditorClosed;

// The editor record of window n; nullptr when it is no editor window.
EditorRecord* editorRecord(int n);
// The current window's editor; nullptr (after reporting NotEditor under the routine) when it is
// none.
EditorRecord* currentEditor(const char* routine);

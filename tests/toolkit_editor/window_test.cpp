// The editor window: conversion and its errors, the menus, keys and toolbar the options give,
// the status line and caption, the command line, closing and the messages to the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/widgetimage.h"
#include "platform/windows/inputblock.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/accelerators.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/editor/editorcommandline.h"
#include "toolkit/editor/editormenus.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace res {
extern const Catalogue testEditorResources;
}

namespace {

using harness::menuItemEnabled;
using harness::menuItems;
using harness::statusText;
using harness::toolBarButtons;

class EditorWindow : public Editor {};

TEST_F(EditorWindow, TheReportEditorHasReadOnlyMenusAndToolbarAndHoldsTheOtherWindows) {
    const int n = openChild();
    EditorRecord& r = edit({.mode = 3, .flags = 69, .font = 3, .size = 9});
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(BarTable.menus(n).bar->titles(), (std::vector<std::string>{"&File", "&Edit", "&Search"}));
    EXPECT_EQ(menuItems(r.menus[0]), (std::vector<std::string>{"&Open\bCtrl+O", "Save &As\bF12", "-", "&Print\bCtrl+P",
                                                           "Prin&t Selection\bCtrl+Shift+P", "-", "E&xit"}));
    EXPECT_EQ(menuItems(r.menus[1]), (std::vector<std::string>{"&Copy\bCtrl+C", "-", "Select &All\bCtrl+A"}));
    EXPECT_EQ(menuItems(r.menus[2]),
              (std::vector<std::string>{"&Find\bCtrl+F", "Find &Next\bF3", "Find &Previous\bShift+F3", "-",
                                        "&Set Bookmark\bShift+F2", "Goto &Bookmark\bF2", "&Goto Line\bCtrl+G"}));
    EXPECT_EQ(r.menus[3], nullptr);
    EXPECT_EQ(toolBarButtons(n), (std::vector<int>{32102, 32105, 32141, 0, 32123}));
    EXPECT_TRUE(r.edit->isReadOnly());
    // Ctrl+H has no command in a read-only editor.
    WEditPutText("text");
    harness::takeSlot();
    EXPECT_FALSE(YYKeyFilter(WindowTable.frame(n).get(), 'H', plat::key::ControlModifier));
    EXPECT_EQ(harness::takeSlot().type, -1);
    EXPECT_EQ(r.edit->text(), "text");
    // Mode 3: the other windows wait until the editor closes.
    EXPECT_TRUE(plat::inputBlocked(*WindowTable.frame(0)));
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(n)));
    WindowCloseChild(n);
    EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(0)));
}

// The editor's own toolbar is one of its window's toolbars: its tips stand in the window's button
// table, where the toolbar routine changes them, and menu states reach its buttons also when the
// editor has no menu bar.
TEST_F(EditorWindow, TheOwnToolbarTakesTipsAndStatesThroughTheToolbarRoutines) {
    const int n = openChild();
    edit({.flags = 64 | 1024 | 8388608});  // rich text, Print withheld, no menu bar
    auto* bar = dynamic_cast<plat::ToolBar*>(WindowTable.toolbars(n)[4].get());
    ASSERT_NE(bar, nullptr);
    const auto at = [&](int id) {
        for (int k = 0; k < bar->buttonCount(); ++k)
            if (bar->buttonId(k) == id) return k;
        return -1;
    };
    EXPECT_EQ(bar->tipText(at(32141)), "Find");
    EXPECT_EQ(bar->tipText(at(32164)), "Centre");
    int error = -1;
    YYToolbarSetTip(32141, 500, error, "Find a text");
    EXPECT_EQ(error, 0);
    int ms = 0;
    EXPECT_EQ(bar->tipText(at(32141), &ms), "Find a text");
    EXPECT_EQ(ms, 500);
    YYToolbarSetTip(32105, -1, error, "Print");  // no Print button
    EXPECT_EQ(error, 1001);
    // Copy starts greyed; the menu routine enables it on the editor's own toolbar.
    ASSERT_FALSE(bar->isButtonEnabled(at(32123)));
    WMenuSetState(32123, 1, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(bar->isButtonEnabled(at(32123)));
}

TEST_F(EditorWindow, TheContextMenuShowsTheEditItemsWithoutKeyNamesOneLineBelowTheCaret) {
    const int n = openChild();
    EditorRecord& r = edit({.mode = 3, .flags = 69, .font = 3, .size = 9});
    WEditPutText("one\r\ntwo");
    r.edit->select(5, 5);
    r.edit->setFocus();
    const plat::Rect caret = r.edit->caretRect();
    const plat::Point below = r.edit->mapToGlobal({caret.x, caret.y + caret.height});
    harness::takeSlot();
    harness::answers().answerMenu(CmdSelectAll);
    plat::postContextMenu(*r.edit, 0, 0, true);
    plat::processPendingEvents();
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    const auto& menu = harness::answers().asked()[0];
    EXPECT_EQ(menu.x, below.x);
    EXPECT_EQ(menu.y, below.y);
    using Item = plat::ScriptedAnswers::MenuItemSeen;
    EXPECT_EQ(menu.items, (std::vector<Item>{{CmdCopy, "&Copy", false}, {CmdSelectAll, "Select &All", true}}));
    // The chosen item is the editor's own command: the whole text is selected, nothing is sent.
    EXPECT_EQ(r.edit->selectionStart(), 0);
    EXPECT_EQ(r.edit->selectionEnd(), r.edit->length());
    EXPECT_EQ(r.contextPosition, -1);
    EXPECT_NE(harness::takeSlot().type, MenuSelect);
    (void)n;
}

// A context menu left without a choice gives the command that follows no position of its own.
TEST_F(EditorWindow, AContextMenuLeftWithoutAChoiceLeavesTheNextCommandNoPosition) {
    openChild();
    EditorRecord& r = edit({.mode = 3, .flags = 69, .font = 3, .size = 9});
    WEditPutText("one\r\ntwo");
    r.edit->select(5, 5);
    r.edit->setFocus();
    harness::takeSlot();
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    plat::postContextMenu(*r.edit, 0, 0, true);
    plat::processPendingEvents();
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    YYEditorCommand(r.window, 40001);
    const auto slot = harness::takeSlot();
    EXPECT_EQ(slot.type, MenuSelect);
    EXPECT_EQ(slot.value1, 40001);
    EXPECT_EQ(slot.value2, -1);
}

TEST_F(EditorWindow, AnEditableRichEditorHasAllItsMenusAndKeys) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 64});
    EXPECT_EQ(BarTable.menus(n).bar->titles(), (std::vector<std::string>{"&File", "&Edit", "&Search", "F&ormat"}));
    EXPECT_EQ(menuItems(r.menus[0]).front(), "&New\bCtrl+N");
    EXPECT_EQ(menuItems(r.menus[1]),
              (std::vector<std::string>{"&Undo\bCtrl+Z", "&Redo\bCtrl+Y", "-", "Cu&t\bCtrl+X", "&Copy\bCtrl+C",
                                        "&Paste\bCtrl+V", "&Delete\bDel", "-", "Select &All\bCtrl+A"}));
    EXPECT_FALSE(menuItemEnabled(r.menus[1], CmdUndo));
    EXPECT_EQ(menuItems(r.menus[3]).back(), "Align &Right\bCtrl+R");
    EXPECT_EQ(toolBarButtons(n).size(), 19u);  // 5, separator, 5, separator, 7 format buttons
    EXPECT_EQ(r.edit->textLimit(), 104857500);
    // Selection enables Copy and Cut as it changes; the status line follows the caret.
    WEditPutText("hello\r\nworld");
    r.edit->select(7, 9);
    plat::processPendingEvents();
    EXPECT_TRUE(menuItemEnabled(r.menus[1], CmdCut));
    EXPECT_EQ(statusText(n, 1), "Line:2   Col:4");
    YYEditorCommand(n, CmdCopy);
    YYEditorCommand(n, CmdSelectAll);
    EXPECT_EQ(r.edit->selectionEnd(), r.edit->length());
    // An application command goes to the program.
    harness::takeSlot();
    YYEditorCommand(n, 40105);
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, 40105);
    EXPECT_EQ(m.window, n);
}

TEST_F(EditorWindow, PopupsFollowSelectionProtectionAndClipboardAsTheyOpen) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 64});
    WEditPutText("free locked");
    plat::clipboardPutText("clip");
    windowRecord(n)->menuPopupOpening(n, CmdFileMenu);
    EXPECT_FALSE(menuItemEnabled(r.menus[0], CmdPrintSelection));  // nothing selected
    windowRecord(n)->menuPopupOpening(n, CmdEditMenu);
    EXPECT_FALSE(menuItemEnabled(r.menus[1], CmdCopy));
    EXPECT_TRUE(menuItemEnabled(r.menus[1], CmdPaste));
    plat::CharFormat locked;
    locked.protect = 1;
    r.edit->format(5, 11, locked);
    r.edit->select(6, 9);
    for (int popup : {CmdFileMenu, CmdEditMenu, CmdFormatMenu}) windowRecord(n)->menuPopupOpening(n, popup);
    EXPECT_TRUE(menuItemEnabled(r.menus[0], CmdPrintSelection));
    EXPECT_TRUE(menuItemEnabled(r.menus[1], CmdCopy));  // copying protected text is allowed
    EXPECT_FALSE(menuItemEnabled(r.menus[1], CmdCut));
    EXPECT_FALSE(menuItemEnabled(r.menus[1], CmdPaste));
    EXPECT_FALSE(menuItemEnabled(r.menus[3], CmdBold));
    // Print Selection with an empty selection does nothing; the hints show in the status bar.
    r.edit->select(2, 2);
    harness::takeSlot();
    YYEditorCommand(n, CmdPrintSelection);
    EXPECT_EQ(harness::takeSlot().type, -1);
    statusBarOf(n)->setSimple(true);
    EXPECT_TRUE(windowRecord(n)->menuHelp(n, CmdGotoLine));
    EXPECT_EQ(statusBarOf(n)->simpleText(), "Move to specified line");
    for (int other : {40105, 32145, 32146}) EXPECT_FALSE(windowRecord(n)->menuHelp(n, other)) << other;
}

// A selection sets Cut and Copy on the window's top toolbar as well: Copy for any text, Cut for
// text that is not protected, in a read-only editor too.
TEST_F(EditorWindow, TheSelectionSetsCutAndCopyOnTheWindowsTopToolbar) {
    for (const int flags : {64, 69}) {
        const int n = openChild();
        EditorRecord& r = edit({.flags = flags});
        auto top = plat::ToolBar::create(*WindowTable.frame(n), nullptr, 16, 16, false);
        top->setButtons({{CmdCut, 0, false, false}, {CmdCopy, 1, false, false}});
        plat::ToolBar& program = *top;
        WindowTable.toolbars(n)[0] = std::move(top);
        WEditPutText("free locked");
        plat::CharFormat locked;
        locked.protect = 1;
        r.edit->format(5, 11, locked);
        struct Case {
            int from, to;
            bool cut, copy;
        };
        for (const Case c : {Case{0, 4, true, true}, Case{6, 9, false, true}, Case{2, 2, false, false}}) {
            r.edit->select(c.from, c.to);
            plat::processPendingEvents();
            EXPECT_EQ(program.isButtonEnabled(0), c.cut) << flags << " " << c.from;
            EXPECT_EQ(program.isButtonEnabled(1), c.copy) << flags << " " << c.from;
        }
        WindowCloseChild(n);
    }
}

// The program's keys of the menu it names reach the editor, and its prompts are the window's,
// also where it shows no menu bar of its own: a window inside a parent, or the option of no menu
// bar.
TEST_F(EditorWindow, TheProgramsKeysAndPromptsComeWithAnEditorWithoutItsMenuBar) {
    res::useCatalogue(&res::testEditorResources);
    struct Case {
        const char* what;
        int parent;
        int flags;
        int error;
    };
    const Case cases[] = {{"inside a parent", 0, 39 | 16, 1025}, {"no menu bar", -1, 39, 0}};
    for (const Case& c : cases) {
        const int n = openChild(c.flags, c.parent);
        edit({.menu = 900, .flags = c.parent >= 0 ? 0 : 8388608});
        EXPECT_EQ(WInfoError(1), c.error) << c.what;
        EXPECT_EQ(BarTable.menus(n).strings, res::findMenu(900)) << c.what;
        harness::takeSlot();
        EXPECT_TRUE(YYKeyFilter(WindowTable.frame(n).get(), 'K', plat::key::ControlModifier)) << c.what;
        const SlotRecord m = harness::takeSlot();
        EXPECT_EQ(m.type, MenuSelect) << c.what;
        EXPECT_EQ(m.value1, 910) << c.what;
        EXPECT_EQ(m.window, n) << c.what;
        WindowCloseChild(n);
    }
}

// The editor's hints come before the prompts of the program's menu behind it; a popup title shows
// the hint of its id or nothing; the program's own items keep their prompts.
TEST_F(EditorWindow, TheHintsComeBeforeTheProgramMenusPrompts) {
    res::useCatalogue(&res::testEditorResources);
    const int n = openChild();
    edit({.menu = 900});
    plat::StatusBar& bar = *statusBarOf(n);
    const auto highlight = [&](int id) {
        EXPECT_TRUE(plat::postMenuHighlight(*WindowTable.frame(n), id)) << id;
        plat::processPendingEvents();
        return bar.isSimple() ? bar.simpleText() : std::string("(no simple mode)");
    };
    EXPECT_EQ(highlight(CmdFind), "Find specified text");
    EXPECT_EQ(highlight(CmdSearchMenu), "Commands to locate and replace text");
    EXPECT_EQ(highlight(910), "Goes somewhere");
    EXPECT_EQ(highlight(901), "");
    int error = 0;
    YYMenuItemPromptSet(CmdFind, error, "Its own");
    EXPECT_EQ(highlight(CmdFind), "Its own");  // an item's own text before every table
    plat::postMenuClose();
    plat::processPendingEvents();
    res::useCatalogue(nullptr);
}

// A timed wait translates no keys: the editor's Ctrl+F typed meanwhile opens no find dialog; typed
// outside a wait it does.
TEST_F(EditorWindow, ATimedWaitTranslatesNoKeys) {
    openChild();
    EditorRecord& r = edit({});
    r.edit->setFocus();
    plat::postKey(*r.edit, 'F', plat::key::ControlModifier);
    WDelay(5);
    EXPECT_EQ(r.findDialog, nullptr);
    plat::postKey(*r.edit, 'F', plat::key::ControlModifier);
    plat::processPendingEvents();
    EXPECT_NE(r.findDialog, nullptr);
}

TEST_F(EditorWindow, TheUnderlineVariantShiftsTheAlignmentKeys) {
    openChild();
    EditorRecord& r = edit({.flags = 64 | 4096});
    using namespace plat::key;
    EXPECT_EQ(editorKeyCommand(r.editorKeys, 'L', ControlModifier | ShiftModifier), CmdAlignLeft);
    EXPECT_EQ(editorKeyCommand(r.editorKeys, 'L', ControlModifier), 0);
    EXPECT_EQ(editorKeyCommand(r.editorKeys, 'U', ControlModifier), 0);
    EXPECT_EQ(menuItems(r.menus[3]).back(), "Align &Right\bCtrl+Shift+R");
}

TEST_F(EditorWindow, ConversionErrors) {
    struct Case {
        const char* what;
        int expected;
    };
    // The current window is the main window.
    WEditFile({});
    EXPECT_EQ(WInfoError(1), 1022);
    // A font number outside the table: Arial is used.
    {
        openChild();
        EditorRecord& r = edit({.font = 42});
        EXPECT_EQ(WInfoError(1), 1116);
        EXPECT_EQ(r.fontNumber, 3);
        WindowCloseChild(child);
    }
    // A font name given, even a blank one, names font 5 and is no error.
    {
        openChild();
        EditorRecord& r = edit({.fontName = "   "});
        EXPECT_EQ(WInfoError(1), 0);
        EXPECT_EQ(r.fontNumber, 5);
        WindowCloseChild(child);
    }
    // A file that must exist.
    openChild();
    WEditFile({.fileName = "missing.txt", .flags = 2});
    EXPECT_EQ(WInfoError(1), 1);
    EXPECT_EQ(editorRecord(child), nullptr);
    // A menu resource that does not exist: the editor's menus on an otherwise empty bar.
    {
        EditorRecord& r = edit({.menu = 12345});
        EXPECT_EQ(WInfoError(1), 1002);
        EXPECT_EQ(BarTable.menus(child).bar->titles(), (std::vector<std::string>{"&File", "&Edit", "&Search"}));
        (void)r;
    }
    // A window that already is another kind of special window.
    std::array<int, 2> panes{};
    int split = 0;
    WindowOpenChild(split, {.flags = 7, .width = 400, .height = 300, .title = "Split"});
    WindowSplit(panes, {});
    WindowSelect(split);
    WEditFile({});
    EXPECT_EQ(WInfoError(1), 1038);
    // Windows inside the window.
    int outer = 0, inner = 0;
    WindowOpenChild(outer, {.flags = 7, .width = 400, .height = 300, .title = "Outer"});
    WindowOpenChild(inner, {.flags = 7 | 16, .width = 3000, .height = 3000, .title = "Inner", .parent = outer});
    WindowSelect(outer);
    WEditFile({});
    EXPECT_EQ(WInfoError(1), 1057);
    // A window inside a parent: mode 2 only, and no menu.
    WindowSelect(inner);
    EditorRecord& in = edit({.mode = 3});
    EXPECT_EQ(WInfoError(1), 1024);
    EXPECT_EQ(in.mode, 2);
    int inner2 = 0;
    WindowOpenChild(inner2, {.flags = 7 | 16, .width = 3000, .height = 3000, .title = "Inner 2", .parent = 0});
    edit({.menu = 30001});
    EXPECT_EQ(WInfoError(1), 1025);
}

TEST_F(EditorWindow, AModalEditorWaitsForItsCloseAndLeavesItsState) {
    struct Case {
        WEditFileArgs args;
        int error;
    };
    const Case cases[] = {{{.mode = 1, .menu = 30001}, 1026}, {{.mode = 1, .flags = 8}, 1033}};
    for (const Case& c : cases) {
        const int n = openChild();
        // The user types and then closes the window with Exit.
        plat::postCommand(*WindowTable.frame(n), CmdExit);
        WEditFile(c.args);
        EXPECT_EQ(WInfoError(1), c.error);
        EXPECT_FALSE(WindowTable.frame(n));  // the wait closed the window
        EXPECT_EQ(WindowTable.currentWindow, 0);
        int lines = 0, length = -1;
        YYEditorInfo(-1, 14, lines);
        YYEditorInfo(-1, 2, length);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(length, 0);
    }
}

// Inside a parent an editor is modeless whatever mode is asked, so WEditFile does not wait for
// its close in mode 1 either: the other windows stay usable, and what the user does there
// reaches the program instead of being swallowed by the wait.
TEST_F(EditorWindow, AModalEditorAskedInsideAParentReturnsAtOnceAndLeavesTheOthersTheirInput) {
    const int n = openChild(7 | 16, 0);
    plat::postCommand(*WindowTable.frame(0), 40001);  // a command of the main window
    plat::postCommand(*WindowTable.frame(n), CmdExit);
    WEditFile({.mode = 1});
    EXPECT_EQ(WInfoError(1), 1024);
    ASSERT_NE(editorRecord(n), nullptr);
    EXPECT_EQ(editorRecord(n)->mode, 2);
    EXPECT_EQ(WindowTable.currentWindow, n);
    bool command = false;
    for (int k = 0; k < 20; ++k) {
        int type = 0;
        MessageRecordType m;
        WMessageGet(type, m);
        command = command || (type == MenuSelect && m.win == 0 && m.value1 == 40001);
        if (type == CloseRequest && m.win == n) break;
    }
    EXPECT_TRUE(command);
}

TEST_F(EditorWindow, CloseAsksToSaveThenSendsTheRequestAndTheCaptionMarksChanges) {
    const int n = openChild();
    harness::answers().answerMessageBox(plat::ButtonOk);  // "Open Error": the file is not there yet
    EditorRecord& r = edit({.fileName = "notes.txt", .flags = 128});
    const std::string name = r.fileName;
    EXPECT_EQ(WindowTable.frame(n)->title(), "Report - [" + name + "]");
    EXPECT_EQ(statusText(n, 1), "Line:1   Col:1");
    EXPECT_EQ(statusText(n, 4), "INS");
    harness::takeSlot();
    WEditPutTextPart("typed", 1);
    EXPECT_EQ(harness::takeSlot().type, EditorChanged);
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(WindowTable.frame(n)->title(), "Report - [" + name + " *]");
    // Insert flips to overwrite.
    r.edit->setFocus();
    plat::postKey(*r.edit, plat::key::Insert);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(n, 4), "OVR");
    EXPECT_TRUE(r.edit->isOverwrite());
    // With Alt too; not with Ctrl or Shift (Shift+Insert pastes).
    plat::postKey(*r.edit, plat::key::Insert, plat::key::AltModifier);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(n, 4), "INS");
    EXPECT_FALSE(r.edit->isOverwrite());
    plat::postKey(*r.edit, plat::key::Insert, plat::key::ControlModifier);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(n, 4), "INS");
    // The close request of the frame asks first: Cancel keeps the window, No lets it go.
    harness::takeSlot();
    plat::Event close;
    close.kind = plat::EventKind::Close;
    harness::answers().answerMessageBox(plat::ButtonCancel);
    YYEditorWindowProc(*WindowTable.frame(n), close);
    EXPECT_EQ(harness::takeSlot().type, -1);
    harness::answers().answerMessageBox(plat::ButtonNo);
    YYEditorWindowProc(*WindowTable.frame(n), close);
    ASSERT_EQ(harness::answers().asked().size(), 3u);
    EXPECT_EQ(harness::answers().asked()[2].title, "Report");
    EXPECT_EQ(harness::answers().asked()[2].text, "Save changes to " + name + "?");
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, CloseRequest);
    EXPECT_EQ(m.window, n);
    EXPECT_TRUE(WindowTable.frame(n));  // the program closes it
}

// The event of the focus reaching an editor window's client may be handled only after the focus
// went on into the editor's text: the window is then marked active, and its text keeps the focus.
TEST_F(EditorWindow, AHeldBackFocusEventOfItsClientLeavesTheTextTheFocus) {
    const int n = openChild();
    EditorRecord& r = edit({});
    r.edit->setFocus();
    plat::processPendingEvents();
    ASSERT_TRUE(r.edit->hasFocus());
    plat::Event focusIn;
    focusIn.kind = plat::EventKind::FocusIn;
    YYClientWindowProc(*WindowTable.client(n), focusIn);
    plat::processPendingEvents();
    EXPECT_TRUE(r.edit->hasFocus());
}

TEST_F(EditorWindow, CommandLineHistory) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 16});
    ASSERT_TRUE(r.commandLine);
    // The control that last had the focus is the one an activated editor gives it back to.
    r.edit->setFocus();
    plat::processPendingEvents();
    EXPECT_EQ(r.focus, r.edit.get());
    r.commandLine->setFocus();
    plat::processPendingEvents();
    EXPECT_EQ(r.focus, r.commandLine.get());
    // Tab in the text is a tab; Shift+Tab goes to the command line, and Tab there back.
    r.edit->setFocus();
    plat::postKey(*r.edit, plat::key::Tab, 0, "\t");
    plat::processPendingEvents();
    EXPECT_EQ(r.edit->text(), "\t");
    plat::postKey(*r.edit, plat::key::Backtab, plat::key::ShiftModifier);
    plat::processPendingEvents();
    EXPECT_TRUE(r.commandLine->hasFocus());
    plat::postKeyToFocus(plat::key::Backtab, plat::key::ShiftModifier);
    plat::processPendingEvents();
    EXPECT_TRUE(r.edit->hasFocus());
    int error = 0;
    auto enter = [&](const std::string& text) {
        YYEditorSetCommandText(text, 0, error);
        YYEditorCommand(n, CmdGo);
        return harness::takeSlot();
    };
    harness::takeSlot();
    const SlotRecord blank = enter("   ");
    EXPECT_EQ(blank.type, EditorCommandLine);
    EXPECT_EQ(r.commandLine->historyCount(), 0);
    enter("run");
    enter("run");
    EXPECT_EQ(r.commandLine->historyCount(), 1);
    for (int i = 1; i <= 100; ++i) enter("entry " + std::to_string(i));
    EXPECT_EQ(r.commandLine->historyCount(), 100);
    EXPECT_EQ(r.commandLine->historyEntry(0), "entry 100");
    EXPECT_EQ(r.commandLine->historyEntry(99), "entry 1");  // "run" was pushed out
    int count = 0;
    YYEditorInfo(n, 10, count);
    EXPECT_EQ(count, 100);
    std::string text;
    YYEditorCommandText(text, 3, error);
    EXPECT_EQ(error, 1023);
    EXPECT_EQ(text, "en");  // the beginning of "entry 100"
}

// A command whose item the options leave out does nothing, also when it arrives by its id.
TEST_F(EditorWindow, ACommandWhoseItemIsLeftOutDoesNothing) {
    struct Case {
        int flags, command;
    };
    for (const Case c : {Case{EdBuffers | EdNoClose, CmdClose}, Case{EdCommandLine, CmdGo}}) {
        SCOPED_TRACE(c.command);
        const int n = openChild();
        EditorRecord& r = edit({.flags = c.flags});
        WEditPutText("first");
        if (c.flags & EdBuffers) WEditFile({});
        const int buffers = r.bufferCount;
        harness::takeSlot();
        YYEditorCommand(n, c.command);
        EXPECT_EQ(harness::takeSlot().type, -1);
        EXPECT_EQ(r.bufferCount, buffers);
        WindowCloseChild(n);
    }
}

// The command line's other operations: entries put into and read from the history, the history
// emptied, the prompt, and the edit control hidden and shown; each refused without an editor,
// without a command line or without a history.
TEST_F(EditorWindow, TheCommandLinesOfferedOperations) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 16});
    int error = -1;
    YYEditorHistoryCheck(error);
    EXPECT_EQ(error, 0);
    YYEditorHistoryInsert(0, "second", error);
    YYEditorHistoryInsert(0, "first", error);
    std::string text;
    YYEditorHistoryEntry(1, text, error);
    EXPECT_EQ(text, "second");
    YYEditorHistoryClear(error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(r.commandLine->historyCount(), 0);
    YYEditorSetPrompt("Command:", error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(r.commandLine->prompt(), "Command:");
    YYEditorShow(false, error);
    EXPECT_FALSE(r.edit->isShownToParent());
    YYEditorShow(true, error);
    EXPECT_TRUE(r.edit->isShownToParent());
    YYEditorRedraw(n, error);
    EXPECT_EQ(error, 0);

    // A command line without history, an editor without a command line, no editor at all.
    WindowCloseChild(n);
    openChild();
    edit({.flags = 8});
    YYEditorHistoryCheck(error);
    EXPECT_EQ(error, 1092);
    YYEditorHistoryClear(error);
    EXPECT_EQ(error, 1092);
    const int plain = openChild();
    edit({});
    YYEditorSetPrompt("x", error);
    EXPECT_EQ(error, 1032);
    YYEditorSetCommandText("x", 0, error);
    EXPECT_EQ(error, 1032);
    WindowCloseChild(plain);
    const int bare = openChild();
    YYEditorShow(true, error);
    EXPECT_EQ(error, 1028);
    YYEditorHistoryCheck(error);
    EXPECT_EQ(error, 1028);
    YYEditorRedraw(bare, error);
    EXPECT_EQ(error, 1028);
}

TEST_F(EditorWindow, AStretchStyledBrownShowsBrown) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 64 | 1, .size = 28});
    WEditPutText("MMMMMM plain");
    WEditFormatText(1, {.end = 6, .bold = 1, .colour = 16512});
    plat::processPendingEvents();
    const auto image = plat::widgetImage(*r.edit);
    ASSERT_TRUE(image);
    int brown = 0, other = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const int c = image->pixel(x, y);
            const int red = c & 255, green = (c >> 8) & 255, blue = (c >> 16) & 255;
            if (red == 128 && green == 64 && blue == 0) ++brown;
            else if (red < 100 && green < 100 && blue < 100) ++other;  // the plain word's black
        }
    EXPECT_GT(brown, 50);
    EXPECT_GT(other, 10);
    (void)n;
}

}  // namespace

namespace {

class EditorWindowParts : public Editor {};

TEST_F(EditorWindowParts, AModalEditorTakesTheRoomOfTheWindowsOwnToolbars) {
    int n = 0;
    WindowOpenChild(n, {.flags = 39, .width = 640, .height = 400, .toolbars = std::array<int, 4>{30102, 0, 0, 0},
                        .title = "Report"});
    ASSERT_TRUE(WindowTable.toolbars(n)[0]);
    // The body of the conversion, without the wait for the window's close.
    ASSERT_EQ(YYEditorCreate(1, 0, 0, 3, 0, 1, -1, 1, "", "", "").error, 0);
    EXPECT_FALSE(WindowTable.toolbars(n)[0]);
    EXPECT_TRUE(WindowTable.toolbars(n)[4]);  // the editor's own
    EXPECT_EQ(WindowTable.toolbarWidths(n)[0], 0);
}

// Turned back into a plain window, the window's bar has one stretch part again and shows no
// editor position.
TEST_F(EditorWindowParts, RevertedTheWindowsStatusBarHasOneEmptyPart) {
    const int n = openChild();
    edit({});
    ASSERT_GT(statusBarOf(n)->partCount(), 1);
    ASSERT_EQ(statusText(n, 1), "Line:1   Col:1");
    WindowSelect(n);
    WindowRevert();
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(statusBarOf(n)->partCount(), 1);
    EXPECT_EQ(statusText(n, 1), "");
}

TEST_F(EditorWindowParts, TheCommandLineTakesTheEditorFontOnlyWhenAsked) {
    openChild();
    EditorRecord& own = edit({.flags = 8 | 2048, .fontName = "Courier New"});
    EXPECT_EQ(own.commandLine->fontFace(), "Liberation Mono");
    openChild();
    EditorRecord& shared = edit({.flags = 8, .fontName = "Courier New"});
    EXPECT_NE(shared.commandLine->fontFace(), "Liberation Mono");
}

// Qt reads no lock states portably: the status line follows the lock keys it sees.
TEST_F(EditorWindowParts, TheLockKeysShowInTheStatusLineAndInsertSwitchesWithoutOne) {
    const int n = openChild();
    EditorRecord& r = edit({.flags = 8});
    plat::postKey(*r.edit, plat::key::CapsLock);
    plat::postKey(*r.edit, plat::key::NumLock);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(n, 2), "\tCAPS");
    EXPECT_EQ(statusText(n, 3), "\tNUM");
    plat::postKey(*r.edit, plat::key::CapsLock);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(n, 2), "");
    // A read-only editor shows Caps Lock from its command line, not from its text.
    const int m = openChild();
    EditorRecord& view = edit({.flags = 8 | 4});
    editorCommandLineFocus(view);
    plat::processPendingEvents();
    plat::postKeyToFocus(plat::key::CapsLock);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(m, 2), "\tCAPS");
    plat::postKey(*view.edit, plat::key::CapsLock);
    plat::processPendingEvents();
    EXPECT_EQ(statusText(m, 2), "\tCAPS");
    // Without a status line Insert still switches the text to overwriting; the record's mode,
    // shown only in a status line, stays.
    openChild(7);
    EditorRecord& bare = edit({});
    bare.edit->setFocus();
    plat::postKey(*bare.edit, plat::key::Insert);
    plat::processPendingEvents();
    EXPECT_TRUE(bare.edit->isOverwrite());
    EXPECT_EQ(bare.insertMode, 1);
}

TEST_F(EditorWindowParts, AnEditorPaneShowsItsMenuOnTheSplitFrameAndTakesTheClipboardKeys) {
    int split = 0;
    WindowOpenChild(split, {.flags = 7, .width = 500, .height = 300, .title = "Split"});
    std::array<int, 2> panes{};
    WindowSplit(panes, {});
    ASSERT_GE(panes[0], 0);
    WindowSelect(panes[0]);
    EditorRecord& r = edit({.splitWindow = split});
    ASSERT_FALSE(r.clipboardKeys.empty());
    ASSERT_TRUE(BarTable.menus(split).bar);
    EXPECT_EQ(BarTable.menus(split).bar->titles(), (std::vector<std::string>{"&File", "&Edit", "&Search"}));
    // With the focus elsewhere, the clipboard keys reach the pane's editor through its frame.
    WEditPutText("copy me");
    r.edit->select(0, 4);
    WindowTable.frame(panes[1])->setFocus();
    plat::processPendingEvents();
    EXPECT_TRUE(windowRecord(panes[0])->ownKeys(panes[0], 'C', plat::key::ControlModifier));
    EXPECT_EQ(plat::clipboardText().value_or(""), "copy");
    EXPECT_TRUE(windowRecord(panes[0])->ownKeys(panes[0], 'A', plat::key::ControlModifier));
    EXPECT_EQ(r.edit->selectionEnd(), r.edit->length());
}

}  // namespace

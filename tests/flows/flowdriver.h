#pragma once
// The flow driver: runs the real program (its main program, message loop, resources and hook
// bindings, as `main` starts it) on the test's main thread, and plays an engineer's steps from a
// second thread as real Qt input: mouse clicks and key presses posted to the program's widgets.
// After every step the driver waits until the program is idle again, that is, waiting in its
// message loop (or in a modal dialog's) for the next input, with nothing pending; a step that
// opens a modal dialog returns once the dialog waits for input. On the desktop a step also waits
// until the program has taken in what the X server and the window manager did with it (keys and
// clicks given by hand, windows mapped, framed, raised and closed, the keyboard given), until the
// server shows the windows the program shows and gives the keyboard to the one it takes as
// active, and until a message box that the driver answers there has closed. Each wait has a
// generous limit and fails the flow naming what it waited for.
//
// A flow reads like the steps an engineer takes:
//
//     FLOW(Files, SaveAsKeepsTheProject) {
//         p.click(kStartDialog, kStartNew);
//         p.answers().answerFile(p.path("kept.grp"));
//         p.menu({"File", "Save As"});
//         EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("kept.grp") + "]");
//     }
//
// Each flow runs in its own process (CTest runs every test case alone) with the program's
// command line given to FLOW_ARGS, a fresh scratch folder as its current folder and HOME (its own
// settings folder under it), and scripted answers for every system dialog and message box. When
// the flow's body returns, the driver ends the program (answering No to a save question) unless
// the flow ended it itself.
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/answers.h"
#include "tests/harness/guiharness.h"

namespace flows {

// Keys for key(): Qt's key codes, named here so that flows need no Qt header.
enum Key : int {
    Tab = 0x01000001, Backtab = 0x01000002, Backspace = 0x01000003, Return = 0x01000004, Delete = 0x01000007,
    Escape = 0x01000000, Home = 0x01000010, End = 0x01000011, Left = 0x01000012, Up = 0x01000013,
    Right = 0x01000014, Down = 0x01000015, PageUp = 0x01000016, PageDown = 0x01000017, F1 = 0x01000030,
    F4Key = 0x01000033, F12 = 0x0100003b, MenuKey = 0x01000055,
};
enum Modifier : unsigned { NoModifier = 0, Shift = 0x02000000, Control = 0x04000000, Alt = 0x08000000 };

// Where a mouse step lands: a dialog's field, the client area of a toolkit window, or a widget
// found otherwise; points are in that widget's own pixels.
struct Target {
    int dialog = 0, field = 0;  // a dialog field (field 0: the dialog's client area)
    int window = -1;            // a toolkit window's client area (0 the main window)
    static Target dialogField(int dialog, int field) { return {dialog, field, -1}; }
    static Target dialogArea(int dialog) { return {dialog, 0, -1}; }
    static Target windowClient(int window) { return {0, 0, window}; }
};

class Program {
public:
    // ---- menus and bars
    // Chooses a menu entry of the active window's menu bar by its texts as shown, without "&"
    // and key hints: {"File", "Open..."}, {"File", "Recent Files", "1 /tmp/a.grp"}. The menu bar
    // is clicked open and the entry clicked, as a user does. Fails the test when an entry is
    // missing or greyed.
    void menu(const std::vector<std::string>& path);
    bool menuEnabled(const std::vector<std::string>& path);
    bool menuChecked(const std::vector<std::string>& path);
    // The texts of a menu's entries, separators left out: menuItems({"File", "Recent Files"}).
    std::vector<std::string> menuItems(const std::vector<std::string>& path);
    // What the status bar of the menu's window shows while the pointer rests on a menu entry
    // (opened as menu() opens it, the last entry hovered, not clicked); the menu is closed again
    // with Escape. {"Project"} rests on the title of the open Project menu.
    std::string menuPrompt(const std::vector<std::string>& path);
    // Clicks the toolbar button with this tool tip (any toolbar of the program).
    void toolbar(const std::string& toolTip);
    // The texts of the main window's status bar parts.
    std::vector<std::string> statusTexts();

    // ---- dialogs
    bool dialogShown(int dialog);
    // The dialogs on the screen now, in the order they were loaded.
    std::vector<int> shownDialogs();
    // Closes a dialog with its close box.
    void closeDialog(int dialog);
    // The dialog's caption.
    std::string dialogCaption(int dialog);
    // Clicks a field at its centre (buttons, check boxes, radio buttons, edits, tabs).
    void click(int dialog, int field);
    // Clicks at a point of a field or area (pictures, plans, tab headers).
    void click(const Target& at, int x, int y, int button = 1, unsigned modifiers = 0);
    void doubleClick(const Target& at, int x, int y);
    // Presses at one point, moves in steps to the other and lets go there.
    void drag(const Target& at, int x1, int y1, int x2, int y2, int button = 1);
    void wheel(const Target& at, int x, int y, int delta);
    // Gives a field the focus by a click, selects all its text (Ctrl+A) when asked, and types the
    // text character by character.
    void type(int dialog, int field, const std::string& text, bool replace = true);
    // Types into whatever has the keyboard focus.
    void typeText(const std::string& text);
    // Presses a key with modifiers on whatever has the keyboard focus.
    void key(int key, unsigned modifiers = 0);
    // Clicks an item of a list or a tab of a tab field by its text, as shown.
    void clickItem(int dialog, int field, const std::string& item);
    // Chooses an item of a combo box or list by its text (the list opened and the item clicked).
    void choose(int dialog, int field, const std::string& item);
    // What a field shows: an edit's or label's text, a combo box's current item, a button's
    // label; a check box or radio button reads "1" when ticked, "0" when not.
    std::string fieldText(int dialog, int field);
    bool fieldHasFocus(int dialog, int field);
    // The tool tip a field shows when the pointer rests on it, empty when none.
    std::string fieldToolTip(int dialog, int field);
    // The items of a combo box or list.
    std::vector<std::string> fieldItems(int dialog, int field);

    // ---- grids (rows and columns 1-based, as the program counts them)
    void clickCell(int dialog, int grid, int row, int column);
    void doubleClickCell(int dialog, int grid, int row, int column);
    // Clicks the cell, selects its whole text (Ctrl+A) and types over it.
    void typeCell(int dialog, int grid, int row, int column, const std::string& text);
    std::string cellText(int dialog, int grid, int row, int column);
    // Clicks a menu cell and chooses one of its options by its text with the keys.
    void chooseCell(int dialog, int grid, int row, int column, const std::string& option);

    // ---- windows
    std::string windowTitle(int window = 0);
    bool windowOpen(int window);
    // Closes a toolkit window with its close box.
    void closeWindow(int window);
    // The toolkit windows open now (0 the main window, then child windows and panes).
    std::vector<int> openWindows();
    // What a toolkit window's client area or a dialog shows now, in its own pixels.
    QImage grab(const Target& what);
    // The whole screen as the engineer sees it (every window in its place).
    QImage screen();
    // The image on the clipboard (null when it holds none).
    QImage clipboardImage();
    // The tool tip or balloon message shown now, empty when none.
    std::string toolTipText();

    // ---- the desktop (flows under a real X server and window manager: DESKTOP_FLOW)
    // A left click at a point of a target given through the X server as a hand gives it, so
    // that the window manager takes part (it raises and focuses the window clicked). Fails when
    // another window lies over the point.
    void clickOnScreen(const Target& at, int x, int y);
    // The same at a point of the target that no other window covers: the first of a scan from
    // its top left.
    void clickOnScreen(const Target& at);
    // A click on the title bar the window manager draws over a toolkit window (0 the main
    // window), where no other window covers it: the window manager raises the window, and the
    // program is given no click.
    void clickTitleBar(int window);
    // The toolbar button with this tool tip clicked through the X server (see toolbar()).
    void toolbarOnScreen(const std::string& toolTip);
    // Keys given through the X server to the window the window manager gives them to, in
    // xdotool's names: {"alt+f", "x"}, {"alt+F4"}.
    void keysOnScreen(const std::vector<std::string>& chords);
    // How many windows the X server holds once the program and the window manager are idle.
    int serverWindows();
    // Does the X server stack toolkit window `upper` above toolkit window `lower` (0 the main
    // window) once the window manager has done what it was asked?
    bool stackedAbove(int upper, int lower);
    // The same for the window of a dialog (a pop-up's own, a child dialog's that holds it).
    bool dialogStackedAbove(int dialog, int lower);
    // The message boxes shown on the desktop so far, in order: real ones there, answered by a
    // click on the button scripted once the window manager shows them; onTop tells whether the
    // box then lay above every other window of the program.
    struct ShownBox {
        std::string text;
        bool onTop = false;
    };
    std::vector<ShownBox> boxesShown();

    // ---- system dialogs and the end
    // The answers the flow scripts for the program's questions (file dialogs, message boxes,
    // printers, floating menus), read back with asked(). Script an answer before the step that
    // asks.
    plat::ScriptedAnswers& answers();
    // The next file dialog is the real one, not answered by the script: once it is on the screen,
    // what it shows is noted (fileDialogsShown) and the engineer, as at the keyboard, types `typed`
    // over its name (when not empty) and presses Return. The step that brought it up ends once the
    // dialog has closed.
    void fileDialogOnScreen(const std::string& typed = "");
    struct ShownFileDialog {
        std::string folder;               // the folder listed, as shown
        std::vector<std::string> listed;  // the names listed, as shown, folders first
        std::string proposed;             // the name field as shown
    };
    std::vector<ShownFileDialog> fileDialogsShown();
    // The texts of the message boxes asked so far, in order.
    std::vector<std::string> messages();
    // What the main window's status bar showed while each message box and file dialog asked so
    // far was up, in order: the texts of its parts, or the one text of its menu prompts.
    std::vector<std::vector<std::string>> statusWhileAsked();
    // Has the program ended (Exit, the close box)?
    bool ended() const;
    // Asks the main window to close, as its close box does.
    void closeMainWindow();

    // ---- files and state
    // A path in the flow's scratch folder.
    std::string path(const std::string& name) const;
    // Runs f on the program's thread while it waits for input, for reads of the program's state
    // that the screen cannot give (the model's numbers, a result); returns f's result.
    template <class F>
    auto read(F f) -> decltype(f()) {
        using R = decltype(f());
        if constexpr (std::is_void_v<R>) {
            onGui([&] { f(); });
        } else {
            R r{};
            onGui([&] { r = f(); });
            return r;
        }
    }
    // Waits until the program is idle (each step does so itself).
    void settle();

    void onGui(const std::function<void()>& job);

private:
    friend void runFlow(const std::vector<std::string>&, const std::function<void(Program&)>&);
    Program() = default;
};

// Runs the program with this command line (argv[0] excluded) and plays the flow against it.
void runFlow(const std::vector<std::string>& arguments, const std::function<void(Program&)>& flow);

// One flow, a test case of its own: FLOW(Suite, Name) { steps on `p` }, registered as
// FlowSuite.Name. FLOW_ARGS gives the program a command line.
#define FLOW_ARGS(suite, name, ...)                                                       \
    static void suite##_##name##_flow(::flows::Program& p);                              \
    TEST(Flow##suite, name) { ::flows::runFlow({__VA_ARGS__}, suite##_##name##_flow); }  \
    static void suite##_##name##_flow([[maybe_unused]] ::flows::Program& p)
#define FLOW(suite, name) FLOW_ARGS(suite, name)

// A flow on the desktop: the program under a private X server with a window manager
// (tests/harness/xdesktop; ctest runs FlowDesktopSuite.Name so, labelled "desktop"), for what
// only they show: which window stays above which, what a click on a window does, the desktop's
// applications. Its message boxes are real ones.
#define DESKTOP_FLOW(suite, name) FLOW_ARGS(Desktop##suite, name)

// A flow on a bare X server, as `xvfb-run` gives one, with no window manager (ctest runs
// FlowBareXSuite.Name so, labelled "desktop"): where nothing but the program keeps a window above
// its owner.
#define BARE_X_FLOW(suite, name) FLOW_ARGS(BareX##suite, name)

// A check of a fault that another open issue mends, named by that issue's title: it passes while
// the fault is there and fails once the fault is mended, so that the marker is then taken away
// and the check made an ordinary one.
#define EXPECT_KNOWN_FAULT(issue, correct) \
    EXPECT_FALSE(correct) << "mended (" issue "): make this an ordinary check"

}  // namespace flows

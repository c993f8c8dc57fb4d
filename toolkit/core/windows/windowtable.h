#pragma once
// The window table: every toolkit window by its number (0 the main window, 1 to 50 child windows
// and panes) with its parts, the record of a special window, and the current drawable that
// drawing and WindowUnits refer to.
#include <array>
#include <memory>

#include "platform/windows/client.h"
#include "platform/windows/frame.h"
#include "platform/windows/splitter.h"
#include "toolkit/base/fixedarray.h"
#include "toolkit/core/drawablekind.h"

namespace res {
struct AcceleratorTable;
}

constexpr int kMaxChildWindow = 50;

// Per-window members, indexed by window number 0 to 50 (checked in the test build).
template <class T>
struct PerWindow {
    T data[kMaxChildWindow + 1]{};
    T& operator()(int n) { vl::checkIndex(n, 0, kMaxChildWindow); return data[n]; }
    const T& operator()(int n) const { vl::checkIndex(n, 0, kMaxChildWindow); return data[n]; }
};

// WindowFlags, the options a window is opened with.
enum WindowFlag : int {
    FlagSystemMenu = 1, FlagMinimizeBox = 2, FlagMaximizeBox = 4, FlagMaximized = 8, FlagInsideParent = 16,
    FlagStatusBar = 32, FlagFixedSize = 64, FlagHidden = 128, FlagOwned = 256, FlagAlwaysOnTop = 512,
    FlagNoCaption = 1024, FlagToolWindow = 65536
};

// SplitFlags.
enum SplitFlag : int { SplitAbove = 1, SplitProportional = 2, SplitSizeIsPane2 = 4 };

enum WindowKind : int { KindPlain = 0, KindEditor = 1, KindBitmapViewer = 2, KindDialog = 3, KindGrid = 4, KindSplit = 5 };

// The record of a special window; a plain window has none. The owners of kinds 1, 2 and 4
// derive their records from it and answer, through its virtual functions, what the window core
// asks of their windows; the defaults are a window without parts of its own. `window` is the
// number of the window the record belongs to.
struct WindowRecord {
    int kind = KindPlain;
    plat::Widget* mainControl = nullptr;  // given the focus when the window is raised
    int modalUse = 0;                     // 3 while the window is used modally (kinds 1, 2, 4)
    virtual ~WindowRecord() = default;

    // The window's own key translation (a text editor's, its find dialog's; a grid window's);
    // true when the key was consumed.
    virtual bool ownKeys(int /*window*/, int /*key*/, unsigned /*modifiers*/) { return false; }
    // A popup of the menu shown for the window is about to open: the window updates its states.
    virtual void menuPopupOpening(int /*window*/, int /*popupId*/) {}
    // The window's own help for a menu item that has no prompt; false when it has none either.
    virtual bool menuHelp(int /*window*/, int /*commandId*/) { return false; }
    // The accelerators loaded with the window's menu.
    virtual void takeAccelerators(const res::AcceleratorTable* /*table*/) {}
    // A command of the window's menu, toolbar or keys carried out by the window itself; false
    // when it goes to the program.
    virtual bool command(int /*window*/, int /*commandId*/) { return false; }
    // Whether the window may close (1), asking about unsaved changes.
    virtual int queryClose(int /*window*/) { return 1; }
    // The stored text buffers dropped when the window closes.
    virtual void releaseBuffers() {}
    // The window is reverted or destroyed: its parts go. The record may already be out of the
    // window table (a revert takes it first).
    virtual void release(int /*window*/) {}
};

// Kind 3: a window combined with a dialog.
struct DialogWindowRecord : WindowRecord {
    int windowNumber = 0;
    int dialogId = 0;          // the number the dialog is loaded under
    int resourceId = 0;        // the dialog's resource id
    int minFrameWidth = 0;     // the frame size that holds the whole dialog
    int minFrameHeight = 0;
    DialogWindowRecord() { kind = KindDialog; }
};

// Kind 5: a split window.
struct SplitRecord : WindowRecord {
    int splitWindow = 0;
    int pane1 = 0, pane2 = 0;
    int splitFlags = 0;
    int paneFlags1 = 0, paneFlags2 = 0;
    int size1 = 1, size2 = 1;         // client extents of the panes across the split
    int dragAnchor = -999;            // the fixed coordinate of the bar while it moves
    int frameWidth = 0, frameHeight = 0;
    plat::Frame* commandPane = nullptr;  // receives commands (pane 1 at first)
    plat::Frame* menuPane = nullptr;     // the pane whose menu the split window shows
    bool resizing = false;
    std::unique_ptr<plat::Splitter> splitter;
    SplitRecord() { kind = KindSplit; }
    plat::Splitter* bar() const { return splitter.get(); }
};

// The deferred expose or resize of a window, and the message slot, have this layout.
struct SlotRecord {
    int type = 0;
    int value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    int x = 0, y = 0;
    int window = 0;
    int time = 0;
};

struct WindowTableType {
    int currentWindow = 0;
    int highestWindow = 0;
    int menuWindow = 0;
    PerWindow<std::unique_ptr<plat::Frame>> frame;     // a number is in use when its frame exists
    PerWindow<std::unique_ptr<plat::Client>> client;
    PerWindow<int> menuId;                             // the menu resource loaded into the window, 0 none
    PerWindow<std::array<std::unique_ptr<plat::Widget>, 5>> toolbars;  // top, left, right, bottom, own
    PerWindow<std::array<int, 5>> toolbarWidths;       // thickness of each toolbar in pixels
    PerWindow<std::unique_ptr<plat::Widget>> statusBar;
    PerWindow<int> backgroundColour;                   // -1: none (white shows)
    PerWindow<int> windowFlags;                        // -1 after a child was closed while current
    PerWindow<plat::Widget*> owner;                    // the frame re-enabled after a modal use
    PerWindow<int> mediaDevice;
    PerWindow<SlotRecord> pending;                     // deferred expose or resize
    PerWindow<std::unique_ptr<WindowRecord>> record;
    PerWindow<int> parentWindow;                       // the window whose client holds it, -1 none
    PerWindow<int> ownedBy;                            // the window owning a top-level child, -1 none
    plat::Frame* mainFrame = nullptr;                  // default owner of dialogs and children
};
extern WindowTableType WindowTable;

struct CurrentDrawableType {
    int windowNumber = 0;
    int kind = DrawableWindow;
    int number = 0;
    int width = 0, height = 0;     // pixels; the base of WindowUnits
    bool mainWindowOpen = false;
    int contextKind = 0;           // 0 none, 1 the current window's client image
    plat::Surface* context = nullptr;
};
extern CurrentDrawableType CurrentDrawable;

// The monitors, filled once at start-up.
struct MonitorEntry {
    int left = 0, top = 0, width = 0, height = 0;
};
struct MonitorTableType {
    int count = 1;
    std::array<MonitorEntry, 16> entries{};
    int primary = 0;
    MonitorEntry virtualDesktop;
};
extern MonitorTableType MonitorTable;

// The count of special windows in modal use; while above 0 new windows open disabled.
extern int ModalWindowCount;

// Window n's record, and its frame, client, bars and record, go out of the table at once; each is
// freed once no handler runs (the window's own handler may be the one closing it).
void releaseWindowRecord(int n);
void releaseWindowParts(int n);

// Helpers of the window core.
WindowRecord* windowRecord(int n);  // nullptr for a plain or unused window
SplitRecord* splitRecord(int n);    // nullptr unless window n is split
DialogWindowRecord* dialogRecord(int n);
// The window of a frame, client or splitter; -1 when none.
int windowOfWidget(const plat::Widget* w);
// The split window whose pane window n is; -1 when n is no pane.
int splitWindowOfPane(int n);
// The window whose client holds window n (windows inside a parent); -1 for top-level windows.
int containingWindow(int n);
// Window n made an editor or grid window: whether it lies inside another window, and whether it
// may then show a menu (only through split windows whose outermost one is top-level).
void specialWindowPlacement(int n, bool& inside, bool& menusPossible);
// Whether other windows lie inside window n's client.
bool hasWindowsInside(int n);
// Why window n cannot become a special window of kind `kept` (KindPlain: of any kind):
// NotChildWindow the main window or no window, AlreadyConverted a special window of another kind,
// InsideParentWindowsExist a plain window with windows inside; 0 when it can (a window of kind
// `kept` already takes new content).
int specialWindowRefusal(int n, int kept);

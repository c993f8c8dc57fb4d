/*
 * Opens the main window, number 0, and holds the steps that child windows share with it.
 * WindowOpen fills in defaults and calls YYMainWindowCreate, which builds the frame, menu, bars,
 * client and dialog in that order, shows the window and points drawing at the client's surface.
 * WindowOpen then records the window as the current drawable and sets up fonts, palette and
 * graphics state. Sizes are client sizes throughout; the frame's outer size is worked out from
 * them.
 */
#include "toolkit/core/windows/windowopen.h"

#include <string>

#include "platform/desktop/desktop.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopening.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"

int RichEditLevel = 0;
int WindowColourTable[18] = {};
int WindowColourIndex = 15;

// Reports the growth and leaves the resizing to the caller. A top toolbar of 27 and a status bar
// of 21 give height 48 and up 13 + 10 = 23, not 24.
FrameGrowth YYCreateWindowBars(int n, const std::array<int, 4>& toolbars, int flags, int& error) {
    FrameGrowth g;
    for (int slot = 0; slot < 4; ++slot) {
        if (toolbars[static_cast<std::size_t>(slot)] == 0) continue;
        // Each toolbar gets an error of its own, so that a later success does not wipe out an
        // earlier failure; of several failures the last one is returned.
        int e = 0;
        int toolbarWidth = 0, toolbarHeight = 0;
        YYToolbarCreate(toolbars[static_cast<std::size_t>(slot)], n, slot, toolbarWidth, toolbarHeight, 0, nullptr, e);
        if (e) error = e;
        // A toolbar that was not created takes no room in the frame.
        if (!WindowTable.toolbars(n)[static_cast<std::size_t>(slot)]) continue;
        const int t = WindowTable.toolbarWidths(n)[static_cast<std::size_t>(slot)];
        // Slots 0 and 3 are the top and bottom bars and add height; 1 and 2, left and right, add
        // width.
        if (slot == 0 || slot == 3) {
            g.height += t;
            g.up += t / 2;
        } else {
            g.width += t;
            g.left += t / 2;
        }
    }
    if (flags & FlagStatusBar) {
        YYStatusBarCreate(n, !(flags & FlagFixedSize));
        const int bar = YYStatusBarHeight(n);
        g.height += bar;
        g.up += bar / 2;
    }
    return g;
}

void YYCreateClient(int n) {
    WindowTable.client(n) = plat::Client::create(*WindowTable.frame(n));
    WindowTable.client(n)->setBackground(WindowTable.backgroundColour(n));
    // The surface starts as a single pixel, white when the window has no background colour of its
    // own (-1). The layout comes last because it needs the client in place.
    WindowTable.client(n)->surface().resize(1, 1, WindowTable.backgroundColour(n) < 0 ? 0xFFFFFF : WindowTable.backgroundColour(n));
    YYAttachProcedures(n);
    YYFrameLayout(n);
}

plat::FrameOptions frameOptionsOf(int flags, std::string_view title) {
    plat::FrameOptions o;
    o.title = std::string(vl::platformText(title));
    o.systemMenu = flags & FlagSystemMenu;
    o.minimizeBox = flags & FlagMinimizeBox;
    o.maximizeBox = flags & FlagMaximizeBox;
    // The one option with its sense reversed: without the flag the frame can be resized.
    o.sizable = !(flags & FlagFixedSize);
    o.alwaysOnTop = flags & FlagAlwaysOnTop;
    return o;
}

// Changes the flags as well as the size, so it must run before frameOptionsOf turns the flags into
// a frame.
void fitWindowToDialog(const DialogMeasure& m, int& width, int& height, int& flags) {
    width = m.width;
    height = m.height;
    if (!m.resizable) {
        flags |= FlagFixedSize;
        flags &= ~(FlagMaximizeBox | FlagMaximized);
    }
}

// Position and size go in as wishes and come back changed: a centred x or y as the real position,
// width and height as the client's size at the end. screenIndex counts from 0 and must lie within
// MonitorTable, as it is not checked here.
void YYMainWindowCreate(int& x, int& y, int& width, int& height, int flags, int menuId, const std::array<int, 4>& toolbars,
                        int paletteSize, int dialogId, int backgroundColour, int screenIndex, int& error,
                        std::string_view title) {
    (void)paletteSize;  // a palette matters only on displays of 256 colours
    error = 0;
    WindowTable.highestWindow = 0;
    YYMessageEnableDefaults();
    RichEditLevel = 3;

    // A dialog that fills the window decides the client size.
    bool withDialog = false;
    if (dialogId > 0) {
        const DialogMeasure m = measureDialogTemplate(dialogId);
        if (m.error) {
            // A dialog that cannot be used does not stop the opening: the error is kept and the
            // window comes up without it, at the size asked for.
            error = m.error;
        } else if (!m.styleFits) {
            error = ToolkitError::DialogStyleUnfit;
        } else {
            withDialog = true;
            fitWindowToDialog(m, width, height, flags);
        }
    }

    setWindowFrame(0, plat::Frame::createTopLevel(frameOptionsOf(flags, title)));
    plat::Frame& f = *WindowTable.frame(0);
    WindowTable.parentWindow(0) = -1;
    WindowTable.ownedBy(0) = -1;
    WindowTable.backgroundColour(0) = backgroundColour;
    WindowTable.owner(0) = nullptr;
    // Loaded before the margins are read below, so that they are measured on the frame with its
    // menu.
    if (menuId > 0) {
        int e = 0;
        YYMenuLoadBody(menuId, 0, e);
        if (e) error = e;
    }

    // Outer size: the client with the frame's own parts, toolbars and status bar around it.
    const plat::Margins m = f.nonClient();
    int outerW = width + m.left + m.right, outerH = height + m.top + m.bottom;
    const MonitorEntry& screen = MonitorTable.entries[static_cast<std::size_t>(screenIndex)];
    // -999999 asks for centring, on each axis separately. Both answers are kept because x and y
    // are overwritten next and the bars need to know later. A client of 800 x 600 with margins 8,
    // 8, 31 and 8 makes 816 x 639, which on a 1920 x 1080 monitor at 0, 0 starts at 552, 220.
    const bool centreX = x == -999999, centreY = y == -999999;
    if (centreX) x = screen.left + (screen.width - outerW) / 2;
    if (centreY) y = screen.top + (screen.height - outerH) / 2;
    f.setGeometry({x, y, outerW, outerH});
    const FrameGrowth grow = YYCreateWindowBars(0, toolbars, flags, error);
    // The bars grow the frame and leave the client its size. In the example above a top toolbar of
    // 28 makes the height 667 and moves y from 220 to 206, which is again the centre.
    if (grow.width || grow.height) {
        const bool maximised = flags & FlagMaximized;
        if (centreX && !maximised) x -= grow.left;
        if (centreY && !maximised) y -= grow.up;
        outerW += grow.width;
        outerH += grow.height;
        f.setGeometry({x, y, outerW, outerH});
    }
    YYCreateClient(0);
    if (withDialog) YYWindowAttachDialog(dialogId, dialogId, 0, flags & (FlagMaximized | FlagHidden), 1, 1, 0);

    if (flags & FlagHidden) {
        f.show(plat::ShowState::Hidden, false);
        if (flags & FlagMaximized) f.maximizeHidden();
    } else {
        f.show((flags & FlagMaximized) ? plat::ShowState::Maximized : plat::ShowState::Normal, true);
    }
    // Laid out again because showing the frame maximised changes its size after the layout in
    // YYCreateClient.
    YYFrameLayout(0);

    // Drawing goes to the client's image.
    const int basic[16] = {IGrRGB(0, 0, 0),       IGrRGB(191, 0, 0),   IGrRGB(191, 191, 0), IGrRGB(0, 191, 0),
                           IGrRGB(0, 191, 191),   IGrRGB(0, 0, 191),   IGrRGB(191, 0, 191), IGrRGB(191, 191, 191),
                           IGrRGB(64, 64, 64),    IGrRGB(255, 0, 0),   IGrRGB(255, 255, 0), IGrRGB(0, 255, 0),
                           IGrRGB(0, 255, 255),   IGrRGB(0, 0, 255),   IGrRGB(255, 0, 255), IGrRGB(255, 255, 255)};
    for (int k = 0; k < 16; ++k) WindowColourTable[k] = basic[k];
    WindowColourTable[16] = plat::systemColour(plat::SystemColour::Text);
    WindowColourTable[17] = plat::systemColour(plat::SystemColour::Base);
    WindowColourIndex = 15;
    CurrentDrawable.contextKind = 1;
    // A plain pointer into the client: it holds only as long as client 0 lives.
    CurrentDrawable.context = &WindowTable.client(0)->surface();
    GraphicsState.contextFlags = 0;
    graphicsHooks().scaleDashes();
    for (int n = 0; n <= kMaxChildWindow; ++n) WindowTable.pending(n) = SlotRecord{};

    if (!(flags & FlagHidden)) WindowTable.client(0)->setFocus();
    WindowTable.mainFrame = &f;
    WindowTable.currentWindow = 0;
    WindowTable.menuWindow = 0;
    // Read back because a maximised window's client differs from the size asked for; WindowOpen
    // stores these as the drawable's size.
    const plat::Rect c = WindowTable.client(0)->geometry();
    width = c.width;
    height = c.height;
}

void WindowOpen(const WindowOpenArgs& a) {
    if (CurrentDrawable.mainWindowOpen) return;
    // A first monitor of width 0 means that the monitor table has not been filled yet.
    if (MonitorTable.entries[0].width == 0) YYDisplayInit();  // opened without WInitialise
    int flags = a.flags.value_or(7);
    int x = a.x.value_or(-999999), y = a.y.value_or(-999999);
    int width = a.width.value_or(-1), height = a.height.value_or(-1);
    int screen = a.screen.value_or(1);
    // A number outside the table falls back to monitor 1, which also keeps the index below in
    // range.
    if (screen < 1 || screen > MonitorTable.count) screen = 1;
    const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(screen - 1)];
    // Zero and negative sizes count as not given: on a 1920 x 1080 monitor they become 1536 x 864.
    if (width < 1) width = m.width * 80 / 100;
    if (height < 1) height = m.height * 80 / 100;
    int palette = a.paletteSize.value_or(16);
    if (palette != 16 && palette != 32 && palette != 64 && palette != 128) palette = 16;
    std::string_view title = a.title.value_or(std::string_view{});
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    const int dialog = a.dialog.value_or(0);
    int error = 0;
    YYMainWindowCreate(x, y, width, height, flags, a.menu.value_or(0), a.toolbars.value_or(std::array<int, 4>{}),
                       palette, dialog, a.backgroundColour.value_or(-1), screen - 1, error, title);
    // The error is only reported. The frame exists by now, so the state below is set in either
    // case.
    if (error > 0) YYErrorReport(error, "WindowOpen");
    else if (dialog > 0) selectDialogOnBothSides(dialog);
    CurrentDrawable.mainWindowOpen = true;
    CurrentDrawable.windowNumber = 0;
    CurrentDrawable.kind = DrawableWindow;
    CurrentDrawable.number = 0;
    CurrentDrawable.width = width;
    CurrentDrawable.height = height;
    WindowTable.windowFlags(0) = flags;
    int cw = 0, ch = 0;
    graphicsHooks().createFonts(0, 0, 0, cw, ch);
    graphicsHooks().defaultPalette();
    graphicsHooks().initState();
}

#pragma once
// Frames: the outer window of every toolkit window, either a top-level window of the window
// system or a window inside another window's client area. The toolkit lays out what lies inside
// the frame's content rectangle (toolbars, status bar, client); the frame itself owns only its
// non-client parts. A top-level frame's title bar and borders belong to the window manager; a
// frame inside a parent draws its own caption bar and border, which can be dragged to move it,
// and reports button presses on them (CaptionDown and CaptionUp, with the part hit).
#include <memory>
#include <string>

#include "platform/windows/widget.h"
#include "resources/resourcedata.h"

namespace plat {

struct FrameOptions {
    std::string title;
    bool caption = true;      // frames inside a parent: a caption bar of their own
    bool systemMenu = true;   // the close box
    bool minimizeBox = true;
    bool maximizeBox = true;
    bool sizable = true;      // a sizing border (top-level: the user may resize it)
    bool alwaysOnTop = false;
    bool toolWindow = false;
    bool captionIsBorder = false;  // frames inside a parent: the caption neither drags nor maximises
    Widget* owner = nullptr;  // top-level frames: the frame that owns this one
};

// The part of a frame's non-client area a button press hit.
enum FramePart : int { FrameBorder = 0, FrameCaption = 1, FrameCloseBox = 2 };

struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Frame : public Widget {
public:
    static std::unique_ptr<Frame> createTopLevel(const FrameOptions& options);
    // Inside a parent's client area (or any platform widget), positioned in its pixels.
    static std::unique_ptr<Frame> createInside(Widget& parent, const FrameOptions& options);

    bool isTopLevel() const;
    const FrameOptions& options() const;
    void setSizable(bool sizable);
    void setMaximizeBox(bool box);

    void setTitle(const std::string& title);
    std::string title() const;
    void setIcon(const res::Icon* icon);  // nullptr: no icon of its own

    // The frame's non-client parts: caption bar and border (frames inside a parent) and the
    // menu bar. The content rectangle, in frame pixels, is what lies within them.
    Margins nonClient() const;
    Rect contentRect() const;
    // Room for a menu bar at the top of the content (0: none).
    void setMenuBarHeight(int height);
    int menuBarHeight() const;

    ShowState showState() const;
    // Shows, hides, minimises or maximises the frame; activate gives it the focus.
    void show(ShowState state, bool activate);
    // Maximises a hidden frame without showing it: inside a parent it fills the parent's area,
    // top-level it takes its screen's available area until the window system places it when
    // shown. A Resize follows as for any maximising.
    void maximizeHidden();
    // The state the frame keeps, hidden or not: what showing it as it is shows (never Hidden).
    ShowState heldState() const;
    // Lines up the minimised frames inside the widget along its bottom edge, left to right.
    static void arrangeIcons(Widget& parent);
    // The rectangle the frame has when it is neither minimised nor maximised.
    Rect normalGeometry() const;
    void setNormalGeometry(const Rect& r);

    // As a click on the close box: a Close event to the handler.
    void requestClose();
    // Makes it the active window and gives it the keyboard focus.
    void activate();
    // A top-level frame kept above another window as that window's own: the window system stacks
    // it, and the dialogs it owns, above the window that holds `owner`, whichever is clicked.
    // nullptr (or a widget of its own window) lets it go.
    void setOwner(const Widget* owner);
    bool isOwnedBy(const Widget& other) const;
    bool isActiveWindow() const;
    // Frames inside a parent: the caption drawn as the active or an inactive window's.
    void setActiveLook(bool active);
    bool activeLook() const;
    // Outer sizes the user may not go below or beyond (0: no limit).
    void setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);
    struct SizeLimits {
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    };
    SizeLimits sizeLimits() const;

    // The height of a caption bar, the width of a border, for the toolkit's size sums.
    static int captionHeight();
    static int borderWidth();

private:
    explicit Frame(std::unique_ptr<Private> d);
};

}  // namespace plat

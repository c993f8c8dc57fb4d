#pragma once
// Base of the platform's window-system objects (frames, clients, splitters, ...). The toolkit
// owns them through these classes; only the platform sees the window system behind them. Every
// event of a widget goes to the one handler the toolkit gives it.
#include <functional>
#include <memory>
#include <string>

namespace plat {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
    bool operator==(const Rect&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

enum class ShowState { Hidden, Normal, Minimized, Maximized };

enum class EventKind {
    Paint,             // x, y, width, height: the area the window system needs shown again
    Resize,            // width, height: the new size; state; visible
    Close,             // the user asks to close the window
    KeyDown,           // key, text, modifiers
    MouseMove,         // x, y, buttons, modifiers
    MouseDown,         // button, x, y, buttons, modifiers
    MouseUp,
    MouseDoubleClick,
    Wheel,             // delta (positive forward), x, y (widget pixels)
    FocusIn,
    FocusOut,
    Activate,          // the window became the active window
    Deactivate,        // visible: another window of the program is the active one now
    Timer,             // id
    CaptionDown,       // a button pressed on the caption or border of a frame: button; id the part
                       // hit (FramePart); x, y in the frame, globalX/Y on the screen
    CaptionUp,
    Command,           // id: a menu or toolbar command
    DragStart,         // splitter: the user starts dragging it
    DragMove,          // splitter: x, y the proposed position of the bar in its parent
    DragEnd,
    StateChange,       // state: the frame was minimised, maximised, restored by the user
    Clicked,           // dialog controls: a button pressed; delta +1 / -1 an up-down arrow
    Edited,            // text: the user changed a control's text
    SelectionChanged,  // x: the item, position or tab the user chose (0-based, -1 none)
    ContextMenu,       // dialog controls: x, y where it was asked for; toolbar, status bar (right
                       // click): id the button or part, globalX/Y, modifiers
    TextSelected,      // x, y: the start and end of the text the user selected in an edit
    ItemsChosen,       // text: one character per item of a list, '1' for a chosen one
    Expanded,          // x: the 0-based tree entry, y: 1 expanded, 0 collapsed
    KeyUp,             // key, modifiers: a key released over a control that asks for it
    MenuLoop,          // menu bar: visible true when a menu of it opened, false when the last one closed
    MenuHover,         // menu bar: id the item highlighted; button 1 when it opens a popup
    MenuPopup,         // menu bar: a popup is about to open; id its title's command id
    Scrolled,          // a grid's or bitmap view's scroll bar: id 0 vertical, 1 horizontal; x the scroll
                       // code (0 line up, 1 line down, 2 page up, 3 page down, 4 thumb let go (bitmap
                       // views), 5 thumb track), y the position
    ItemChecked,       // x: the 0-based tree entry whose check box the user ticked (y 1) or cleared (y 0)
    MouseActivate,     // a dialog that sits in another window: a button pressed on it or on one of its
                       // controls, before the press itself is handled
};

enum MouseButtons : unsigned { LeftHeld = 1, MiddleHeld = 2, RightHeld = 4 };

struct Event {
    EventKind kind = EventKind::Paint;
    int x = 0, y = 0, width = 0, height = 0;
    int button = 0;          // 1 left, 2 middle, 3 right
    unsigned buttons = 0;    // MouseButtons held
    unsigned modifiers = 0;  // key::Modifier
    int key = 0;
    std::string text;        // the text a key types (UTF-8)
    int delta = 0;
    int id = 0;
    ShowState state = ShowState::Normal;
    bool visible = true;
    int globalX = 0, globalY = 0;
};

class Widget;
using EventHandler = std::function<void(Widget& source, const Event& e)>;

class Widget {
public:
    struct Private;
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Position and size in the parent's pixels (on the screen for a top-level window). A size
    // change reaches the handler as a Resize event at once, also while the widget is hidden.
    Rect geometry() const;
    void setGeometry(const Rect& r);
    bool isVisible() const;        // shown, and its parents too (no longer while being hidden)
    bool isShownToParent() const;  // not hidden itself, whatever its parents
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    void raise();                  // to the top of its siblings, without activating it
    // Directly above a sibling in the stacking order, under the siblings that were above it (on
    // top of them all when the other is no sibling).
    void stackAbove(const Widget& below);
    bool contains(const Widget& other) const;  // other lies inside this widget (or is it)
    void setFocus();
    // Makes the window the widget lies in the active one, raised: where the input goes back to
    // when the dialog the user was in goes away.
    void activateWindow();
    bool hasFocus() const;         // this widget or one inside it has the keyboard focus
    // The keyboard focus is on this widget (or a part of it such as a control's text) and not on
    // another platform widget inside it; an active window with no focus inside holds it itself.
    bool hasFocusItself() const;
    Point mapToGlobal(Point p) const;
    Point mapFromGlobal(Point p) const;
    // Timers: a Timer event with the id every interval until stopped. False when the system
    // refused the timer (or the widget has no window): no event will come.
    bool startTimer(int id, int milliseconds);
    void stopTimer(int id);

    void setHandler(EventHandler handler);
    // Hidden, and no event reaches the handler any more (a widget let go of, kept until no
    // handler runs: releaseAfterHandlers).
    void cutOff();
    // The toolkit's tag for the widget (its window number, ...).
    int tag() const;
    void setTag(int tag);

    Private& priv() const { return *d_; }

protected:
    explicit Widget(std::unique_ptr<Private> d);

private:
    std::unique_ptr<Private> d_;
};

}  // namespace plat

namespace plat {

// A plain area inside another widget, for the toolkit's stand-ins of controls it does not draw
// itself (a placeholder status bar, an empty dialog).
class Panel : public Widget {
public:
    static std::unique_ptr<Panel> create(Widget& parent);
    void setColour(int colour);  // packed red + 256 x green + 65536 x blue; -1 the window colour
    void setText(const std::string& text);
    std::string text() const;

private:
    explicit Panel(std::unique_ptr<Private> d);
};

}  // namespace plat

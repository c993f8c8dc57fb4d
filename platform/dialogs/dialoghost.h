#pragma once
// Dialogs on the screen: a DialogHost is the dialog's window (top-level, or a child of a
// window's client or of another dialog) and holds one Control per field, placed at the pixels
// the toolkit computed from the template. Controls show what the toolkit tells them and report
// what the user does as events to their handler; the toolkit never reads a value back from
// them. The host reports Close (the close box) and the keys a dialog handles itself (Tab,
// Return, Escape, F1, arrows on radio buttons, Alt with a letter, Ctrl+A in edits, the
// selection keys of trackbars) as KeyDown events of the control that has the focus, swallowed.
// A key that no control takes comes as a KeyDown event of the host, x and y the pointer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/drawing/surface.h"
#include "platform/windows/widget.h"
#include "resources/resourcedata.h"

namespace plat {

class Control;
class DialogKeyFilter;

struct DialogSpec {
    std::string caption;
    FontSpec font;
    int x = 0, y = 0;                 // position in the parent's client (a pop-up: on the screen)
    int width = 0, height = 0;        // client area
    bool child = false;               // sits in its parent; else a pop-up window it owns
    bool closeBox = true;
};

class DialogHost : public Widget {
public:
    // A child dialog sits in parent; a pop-up is a window of its own, owned by parent when
    // there is one.
    static std::unique_ptr<DialogHost> create(Widget* parent, const DialogSpec& spec);
    ~DialogHost() override;

    Control& addControl(const struct ControlSpec& spec);
    void setCaption(const std::string& caption);
    void setIcon(const res::Icon* icon);  // a pop-up's window icon; nullptr none
    // A size grip in the bottom-right corner of the client area (resizable dialogs).
    void addSizeGrip();
    bool hasSizeGrip() const;
    bool sizeGripShown() const;  // a maximised pop-up hides its grip
    // A pop-up without a size grip keeps the size the program gives it (the user cannot change
    // it): the new client size, before the geometry is set.
    void setFixedClientSize(int width, int height);
    // A pop-up becomes the active window (a child dialog: nothing).
    void activate();
    // A pop-up minimised or maximised by the user comes back to its own size (a child: nothing).
    void restore();
    // Gives the host another parent (nullptr: top-level), hidden.
    void reparent(Widget* parent);
    // Makes a dialog part of another one: a plain child of parent, without a frame or caption
    // of its own, kept hidden, shown or placed as it was.
    void embed(Widget& parent);
    void removeSizeGrip();
    // The smallest client size the user can give a resizable pop-up.
    void setMinimumClientSize(int width, int height);
    // The client area in the host's own pixels (the frame's border and caption excluded).
    Rect clientRect() const;
    // The dialog with its controls as they look now, drawn into a new surface (tests, pictures).
    std::unique_ptr<Surface> render() const;
    // Drawn on by the toolkit: a backing image of the client size, made on the first call from
    // what the dialog shows, which the dialog paints under its controls. From then on the
    // dialog reports the mouse and asks for content (Paint) only where the window system needs
    // it. The image follows every size change, keeping its picture at the top left.
    Surface& drawingImage();
    Surface* drawnImage() const;  // that image, nullptr before it was made
    // The toolkit drew into the image there: the dialog shows it.
    void showDrawing(const Rect& area);

private:
    explicit DialogHost(std::unique_ptr<Private> d);
};

enum class ControlKind {
    Label, Picture, FrameLine, GroupBox, PushButton, CheckBox, RadioButton,
    Edit, MultiLineEdit, NumberEdit, SpinEdit, ListBox, DropDown, DropDownList, SimpleCombo,
    Trackbar, Progress, UpDown, TreeView, TabBar, Header, ScrollBar, Grid,
};

enum class Align { Left, Center, Right };

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    int id = -1;
    std::string text;
    Rect rect;
    FontSpec font;
    Align align = Align::Left;
    bool defaultButton = false;
    bool wrap = true;          // labels: word wrap
    bool password = false;
    bool upperCase = false, lowerCase = false;
    bool vertical = false;
    bool enableSelRange = false;
    // Trackbars: a tick at every tick step (autoTicks), none (noTicks), else at the two ends.
    bool autoTicks = false, noTicks = false;
    bool sunken = false;
    bool wantReturn = false;   // multi-line edits: Return types a line break
    bool verticalScroll = false;    // multi-line edits: a scroll bar when the text is taller
    bool horizontalScroll = false;  // multi-line edits: a scroll bar when a line is wider
    bool multipleChoice = false;  // list boxes: several items may be chosen
    int frameStyle = 0;        // FrameLine: 1 black, 2 gray, 3 white, 4 etched, 5 etched horizontal, 6 vertical
    bool vScroll = false, hScroll = false;  // grids: their scroll bars
    // The in-place editor of a grid: every key that moves between cells or works on blocks
    // (Tab, Return, Escape, arrows, Page Up and Down, Home, End, Insert, Delete, Ctrl with a
    // letter) comes as a swallowed KeyDown event, x the caret and y the text's length; the
    // grid hands back those the editor handles itself (passKey). A double click on its text
    // comes as a MouseDoubleClick event for the grid to decide.
    bool gridCell = false;
};
// The sunken edge a framed static (a label or picture with `sunken`) shows inside its rectangle,
// in pixels; 0 for other controls. Its client area lies inside the edge: a drawing on it has the
// inside's size, and mouse positions over it count from the inside's corner.
int clientEdge(const ControlSpec& spec);

struct TreeEntry {
    std::string text;
    int level = 1;
    bool expanded = false;
    int check = 0;  // 0 no check box, 1 an empty one, 2 a ticked one
};

// Event ids a control raises besides the widget events: Clicked (a button, an up-down arrow:
// delta +1 or -1), Edited (text), SelectionChanged (x the 0-based item, position or tab;
// -1 none; a trackbar's modifiers the keys held as it moved), TextSelected (x, y: the selection in an edit), ItemsChosen (list boxes of several
// choices), Expanded (tree entries), ItemChecked (a tree entry's check box), ContextMenu (x, y in the control, globalX, globalY on the
// screen; delta the 1-based list item, tree entry or tab under the pointer, 0 none; x and y
// -1 from the keyboard: the context-menu key or Shift+F10), MouseDoubleClick on a list, simple combo box or tree (delta the
// 1-based item, 0 none). An up-down arrow held down repeats,
// by 5 (delta +5 or -5) once it has been held two seconds. A push button let go outside itself
// raises MouseUp (x, y where). FocusOut tells where the focus
// goes: id the control of the same dialog (x 1; x 0 elsewhere); y 0 within the control's window,
// 1 for a moment only (to a popup while it is open, or to a window that takes no input, activated
// by the window system, which hands the activation back: the focus comes back with a FocusIn
// whose y is 1), 2 out of the program's windows (another program's window is active), 3 to
// another window of the program.
class Control : public Widget {
public:
    ControlKind kind() const;
    int id() const;
    void setText(const std::string& text);
    void setCheck(int state);
    void setItems(const std::vector<std::string>& items);
    void setCurrent(int index);              // 0-based item, tab, tree entry; -1 none
    void setChosen(const std::vector<int>& chosen);  // list boxes of several choices: 1 per chosen item
    void setTextSelection(int start, int end);
    void setRange(int minimum, int maximum);
    void setPosition(int position);
    void setSelectionRange(int minimum, int maximum);  // trackbars
    void setReadOnly(bool readOnly);
    void setColours(int foreground, int background);    // -1 the system colour
    void setImage(const res::Image* image);  // nullptr: none (the text shows)
    void setToolTip(const std::string& text, int maxWidth);
    void setTreeEntries(const std::vector<TreeEntry>& entries);
    void setFont(const FontSpec& font);
    // A tab bar's display area, where its pages lie, in the control's own pixels (other kinds:
    // the whole control).
    Rect displayArea() const;
    // A picture shown in place of an image (nullptr: none); the control keeps the pointer.
    void setPicture(const Surface* picture);
    // Tabs: 1 per tab that cannot be chosen (its label embossed; neither a click nor the arrows
    // reach it).
    void setDisabledItems(const std::vector<int>& disabled);
    // Trackbars: the arrow and page steps (0 keeps the platform's) and the values between two
    // ticks (below 1: 1), shown by a trackbar with ticks at every step.
    void setSteps(int line, int page, int tick);
    // Lists: the 0-based item scrolled to the top.
    void setFirstVisible(int index);
    // How long the tool tip stays shown, milliseconds (0 the platform's time).
    void setToolTipTime(int milliseconds);
    // The rectangle of an item's text (list item, tree entry, tab) in the control's pixels;
    // empty when there is no such item or it is not shown.
    Rect itemRect(int index) const;
    // The part of the control the focus goes to (the edit of a spin field or combo box).
    void focusInput();
    // A drawing field: as DialogHost::drawingImage, the image painted in place of the control's
    // own face.
    Surface& drawingImage();
    Surface* drawnImage() const;
    void showDrawing(const Rect& area);
    // Edits: asked for every character typed (a Unicode code point, no Ctrl or Alt held);
    // answers the character to type in its place, 0 to drop it.
    void setCharFilter(std::function<int(int ch)> filter);
    // Edits: the most bytes the user may bring the text to, counted in the form the program
    // keeps it (one-byte letters or UTF-8, as the text set), 0 no limit; a paste keeps only the
    // whole letters that fit. Text the program sets is not cut.
    void setTextLimit(int bytes);
    // Multi-line edits and list boxes: where a tab in a text goes on, in pixels from the
    // text's left edge; one stop repeats every so many pixels.
    void setTabStops(const std::vector<int>& pixels);

    // Grids: the scroll bar's range 0 ... maximum, page and position (shown when the control spec asked
    // for it); the one control hosted inside the grid (its in-place editor), replacing the one
    // before; the editor removed.
    void setScrollBar(bool vertical, int maximum, int page, int position);
    Control& hostEditor(const ControlSpec& spec);
    void removeEditor();
    Control* hostedEditor() const;
    // The mouse passes through the control and whatever it holds (a grid's editor too) to what
    // lies beneath, as if they were not there.
    void setMouseTransparent(bool transparent);
    // A key the grid left to its editor: the editor handles it as typed.
    void passKey(int key, unsigned modifiers, const std::string& text);
    // A drop-down list opens its list below its box (above only where the screen has no room
    // below), so that a grid's row value stays in sight.
    void openList();
    // Edits: the place between characters nearest a point of the control (its pixels), where a
    // click there puts the caret.
    int textPositionAt(int x, int y) const;
    // Edits: the top left of the caret in the control's pixels; (0, 0) for other controls.
    Point caretPoint() const;

private:
    friend class DialogHost;
    friend std::unique_ptr<Control> makeControl(const ControlSpec&, Widget&, DialogKeyFilter*);
    explicit Control(std::unique_ptr<Private> d);
};

// The height in pixels of a drop-down list box with this font, as the box sizes itself (a grid's
// rows are as high as one).
int dropDownListHeight(const FontSpec& font);

// Where a single-line edit of this font and size shows its text: the left edge of left-aligned
// text, the right edge of right-aligned text, and the baseline, in the edit's own pixels.
struct LineEditTextPlace {
    int left = 0, right = 0, baseline = 0;
};
LineEditTextPlace lineEditTextPlace(const FontSpec& font, int width, int height);
// The thickness of a scroll bar in the platform style.
int scrollBarExtent();

// The text of a control's tool tip, empty when it has none (tests).
std::string toolTipOf(const Control& c);
int toolTipTimeOf(const Control& c);
const Surface* pictureOf(const Control& c);
bool itemEnabledOf(const Control& c, int index);  // tabs as the control shows them
int toolTipWidthOf(const Control& c);
// A tree's entries as its items stand, expansion included.
std::vector<TreeEntry> treeEntriesOf(const Control& c);

}  // namespace plat

#pragma once
// A loaded dialog as the toolkit knows it: its DialogRecord and its fields in window order, each
// with its FieldRecord and everything its control shows. The field routines read and write
// these records only; the view (platform DialogHost and its controls) mirrors them and reports
// what the user does, and nothing is ever read back from a widget.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/fonts.h"
#include "platform/windows/frame.h"
#include "platform/windows/widget.h"
#include "resources/resourcedata.h"
#include "toolkit/dialogs/fields/fieldclass.h"

struct GridRecord;

// The record every field carries (numeric fields fill it with their own defaults).
struct FieldRecord {
    double value = 0;
    double minimum = 1000;   // a minimum above the maximum: no range
    double maximum = -1000;
    double smallStep = 0;
    double largeStep = 0;
    int stepOrigin = 0;
    int valueDefined = 0;
    int upDownBuddy = 0;     // 1 when the field has an up-down beside it
    int drawable = 0;        // the field is a drawing target
    int foreground = -1;     // red + 256 green + 65536 blue; -1 the system colour
    int background = -1;
    int leftByTab = 0;
    int textLimit = 0;
    int state = 0;           // last FieldState: 0 disabled, 1 enabled, 2 read-only, 3 hidden
    std::vector<int> tabStops;
    std::string format;      // empty: "(G15.5E2)"
    int changeReport = 0;
    int valueMayBeEmpty = 0;
    int rightMargin = 0, bottomMargin = 0, resizeAnchors = 0;
    int optionBits = 0;
    int cursorShape = -1;    // the field's own cursor (WCursorShape's codes), -1 none
    bool hasTooltip = false;  // an image button's tool tip
    std::string tooltipText;
    int tooltipMaxWidth = 0;  // 500 for a tip of several lines, else 0 (one line)
    int tooltipTime = 0;      // milliseconds a field's tip stays shown, 0 the platform's
};

struct TreeItem {
    std::string text;
    int level = 1;
    bool expanded = false;
    int value = 0;       // the item's data: its id for the tree-view routines
    int stateImage = 0;  // 1 an unchecked check box
};

struct TabItem {
    std::string text;
    int pageId = 0;  // the dialog shown as the page of this tab
    int disabled = 0;  // non-zero: the tab cannot be chosen
};

struct Field {
    FieldClass cls = FieldClass::Static;
    int id = -1;
    res::StyleSet style;      // after preparation (button styles normalised, image bits)
    FieldRecord record;
    plat::Rect geometry;      // pixels in the dialog's client area
    plat::FontSpec font;
    std::string text;         // caption or contents
    bool modified = false;
    int selectionStart = 0, selectionEnd = 0;  // characters, end exclusive
    int check = 0;            // check boxes and radio buttons
    std::vector<std::string> options;          // list and combo boxes, header items
    int current = 0;          // 1-based chosen option, tab or tree item; 0 none
    std::vector<int> chosen;  // list boxes with several selections: 1 per chosen option
    int firstVisible = 1;     // list and combo boxes: the option shown at the top
    std::vector<TreeItem> treeItems;
    std::vector<TabItem> tabItems;
    int position = 0, rangeMin = 0, rangeMax = 100;  // progress bars, trackbars, scroll bars
    int selectionMin = 0, selectionMax = 0;          // a trackbar's selection range
    int anchor = -1;                                  // trackbar selection anchor, -1 none
    int tickFrequency = 1, lineSize = 1, pageSize = 0;  // a trackbar's ticks and steps (0: its own)
    bool enabled = true, visible = true, readOnly = false;
    int imageKind = 0;        // 1 icon, 2 bitmap of the resources, 3 the picture below
    int imageId = 0;
    // The image with its background in the button-face colour: its own palette, empty none.
    std::vector<std::uint32_t> facePalette;
    res::Image facedImage{};
    // A picture put into the field (imageKind 3): a copy of a memory bitmap or a played picture.
    std::shared_ptr<plat::Surface> picture;
    bool captured = false;    // a drawing field holds the mouse
    plat::Control* control = nullptr;  // its view
    std::shared_ptr<GridRecord> grid;  // a grid field's record; none when it failed to build
};

struct DialogRecord {
    int dialogId = 0;
    int shown = 0;
    int currentField = 0;
    int previousField = 0;
    int selectedPage = 0;
    int pageLeft = 0;
    int showType = 0;
    plat::Widget* previousActive = nullptr;
    int previousModal = 0;
    plat::Widget* modalOwner = nullptr;  // the dialog or window made modal again when it is hidden
    // Shown modeless while a modal dialog was up (from it): takes input whenever that one does,
    // so that the engineer has both.
    plat::Widget* shownBeside = nullptr;
    int lastChangeValue = 0x40001;
    int drawnOn = 0;
    int mouseButton = 0;
    int wheel = 0;
    plat::Widget* combinedWindow = nullptr;
    int lastNotifyingField = 0;
    int lastNotifyingDialog = 0;  // the dialog (or page) that holds that field
    int stretchField = 0;
    int minWidth = 0, minHeight = 0;
    std::string caption;     // the caption a program gave it (WDialogTitle); empty: the template's
    int bigIcon = 0;         // the big icon's resource id (0 "icon1")
};

struct Dialog {
    DialogRecord record;
    int resourceId = 0;
    const res::Dialog* templ = nullptr;
    res::StyleSet style;          // the template's, until the dialog becomes a tab page
    int window = 0;               // the toolkit window that holds or owns it; -1 the owner chosen here
    Dialog* parent = nullptr;     // the dialog it sits in (child) or that owns it (pop-up)
    std::vector<Field> fields;    // window order
    // A child dialog with a caption in a window's client area lies in a frame that draws its
    // caption bar and border as the window core's child windows have them; none otherwise.
    std::unique_ptr<plat::Frame> frame;
    std::unique_ptr<plat::DialogHost> host;
    int x = 0, y = 0, width = 0, height = 0;  // template position and client size, pixels
    // Unloaded (releaseDialog): out of the table, its view hidden, kept only while a handler
    // that may still use it runs. Every event entry of its view checks this first.
    bool released = false;
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    ~Dialog();

    bool isChild() const { return style.has(res::Style::Child); }
    Field* field(int id);
};

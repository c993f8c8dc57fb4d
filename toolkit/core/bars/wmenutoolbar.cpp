/*
 * Builds, replaces and removes the toolbars in a window's slots and ties their buttons to the menu
 * items and tips of the same command ids. WMenuToolbar turns a position into a slot and calls
 * YYToolbarCreate, which fills the new bar through buttonsOf, hooks up YYToolbarProc and
 * YYToolbarTip and has the frame laid out again. WindowTable holds the bars and their thicknesses,
 * BarTable the resource ids and the tip entries. YYToolbarSetTip only fills entries that
 * YYToolbarAlloc has made room for, so a toolbar must exist before its tips are set.
 */
#include "toolkit/core/bars/wmenutoolbar.h"

#include <algorithm>

#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"

namespace {

bool hasButton(int n, int commandId) {
    for (int slot = 0; slot < 5; ++slot) {
        const plat::ToolBar* bar = toolbarOf(n, slot);
        for (int k = 0; bar && k < bar->buttonCount(); ++k)
            if (bar->buttonId(k) == commandId) return true;
    }
    return false;
}

// Window n carries at least one toolbar (its own editor or grid toolbar too).
bool hasToolbar(int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return false;
    for (int slot = 0; slot < 5; ++slot)
        if (toolbarOf(n, slot)) return true;
    return false;
}

// The buttons of toolbar resource tb, or of the ids given, in the states of the menu items.
std::vector<plat::ToolButtonSpec> buttonsOf(const res::Toolbar& tb, int n, int idCount, const int* ids, int& error) {
    // Separators take no image, so an id's index here is its image number: for the list 10, 0, 20
    // the id 20 has image 1.
    std::vector<int> images;  // the list's nonzero ids in image order
    for (int id : tb.ids())
        if (id != 0) images.push_back(id);
    // A window without a menu of its own takes the button states from the menu of window 0.
    plat::PopupMenu* menu = menuOf(n) ? menuOf(n) : menuOf(0);
    std::vector<plat::ToolButtonSpec> out;
    const int count = idCount > 0 ? idCount : tb.count;
    int imageOfList = 0;
    for (int k = 0; k < count; ++k) {
        plat::ToolButtonSpec b;
        b.id = idCount > 0 ? ids[k] : tb.buttons[k];
        if (b.id != 0) {
            if (idCount > 0) {
                const auto at = std::find(images.begin(), images.end(), b.id);
                // The index is then one past the last image, and the loop goes on: the caller gets
                // the error together with a full set of buttons.
                if (at == images.end()) error = ToolkitError::BadMenuItem;  // shown with no image
                b.image = static_cast<int>(at - images.begin());
            } else {
                // Counting instead of searching gives an id listed twice its own image at each
                // place.
                b.image = imageOfList++;
            }
            plat::PopupMenu* holder = nullptr;
            const int item = YYMenuFindItem(menu, b.id, holder);
            if (item >= 0) {
                b.pressed = holder->isChecked(item);
                b.enabled = holder->isEnabled(item);
            }
        }
        out.push_back(b);
    }
    return out;
}

int buttonTotal(int n) {
    int total = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (const plat::ToolBar* bar = toolbarOf(n, slot)) total += bar->buttonCount();
    return total;
}

}  // namespace

// The first call for a window takes the count given; later ones ignore it and grow the table to
// the buttons now on the window's bars, keeping the entries there. With 8 entries and bars of 8
// and 5 buttons it grows to 13; with enough entries it stays as it is.
void YYToolbarAlloc(int n, int buttonCount) {
    auto& table = BarTable.buttons(n);
    if (table.empty()) {
        table.resize(static_cast<std::size_t>(std::max(0, buttonCount)));
        return;
    }
    const int total = buttonTotal(n);
    if (static_cast<int>(table.size()) < total) table.resize(static_cast<std::size_t>(total));
}

void YYToolbarFree(int n) { BarTable.buttons(n).clear(); }

void YYToolbarCreate(int id, int n, int slot, int& width, int& height, int idCount, const int* ids, int& error) {
    width = height = -1;
    error = 0;
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    auto& place = WindowTable.toolbars(n)[static_cast<std::size_t>(slot)];
    int& thickness = WindowTable.toolbarWidths(n)[static_cast<std::size_t>(slot)];
    // No bar counts as thickness 0, so the comparison at the end also catches a bar that appears
    // or goes, while a replacement of equal thickness reports no new size.
    const int oldThickness = place ? thickness : 0;
    if (place) {
        place.reset();
        thickness = 0;
        BarTable.toolbarIds(n)[static_cast<std::size_t>(slot)] = 0;
        // Tips outlive the bar removed here as long as another of slots 0 to 3 is filled; slot 4
        // does not count.
        if (!toolbarOf(n, 0) && !toolbarOf(n, 1) && !toolbarOf(n, 2) && !toolbarOf(n, 3)) YYToolbarFree(n);
    }
    if (id != 0) {
        const res::Toolbar* tb = res::findToolbar(id);
        if (!tb) {
            error = ToolkitError::NoSuchMenuOrBar;
        } else {
            const bool vertical = slot == 1 || slot == 2;
            auto bar = plat::ToolBar::create(*WindowTable.frame(n), res::findBitmap(id), tb->imageWidth, tb->imageHeight,
                                             vertical);
            const std::vector<plat::ToolButtonSpec> buttons = buttonsOf(*tb, n, idCount, ids, error);
            bar->setButtons(buttons);
            bar->setTag(n);
            bar->setHandler(YYToolbarProc);
            // The tip source runs after this function has returned, so it holds n by value.
            bar->setTipSource([n](int commandId, std::string& text, int& ms) { return YYToolbarTip(n, commandId, text, ms); });
            // Images of 16 by 16 give 25 for an upright bar and 28 for a level one.
            thickness = vertical ? tb->imageWidth + 9 : tb->imageHeight + 12;
            place = std::move(bar);
            BarTable.toolbarIds(n)[static_cast<std::size_t>(slot)] = id;
            YYWindowRestack(n);
            YYToolbarAlloc(n, static_cast<int>(buttons.size()));
        }
    }
    // BadMenuItem does not stop here, since the bar was built all the same. With no client or a
    // minimized frame the sizes stay -1.
    if (error == ToolkitError::NoSuchMenuOrBar || !WindowTable.client(n) ||
        WindowTable.frame(n)->showState() == plat::ShowState::Minimized)
        return;
    YYFrameLayout(n);
    if (thickness != oldThickness) {
        const plat::Rect c = WindowTable.client(n)->geometry();
        width = c.width;
        height = c.height;
    }
}

void WMenuToolbar(int id, int n, int position, std::span<const int> ids) {
    int error = 0;
    if (n < 0 || n > kMaxChildWindow) {
        error = ToolkitError::BadWindowHandle;
    } else {
        const int slot = position >= 1 && position <= 4 ? position - 1 : 0;
        int width = -1, height = -1;
        YYToolbarCreate(id, n, slot, width, height, static_cast<int>(ids.size()), ids.data(), error);
        // A width other than -1 means the client area changed, which matters here only while the
        // current drawable is this very window.
        if ((error == 0 || error == ToolkitError::BadMenuItem) && width != -1 &&
            CurrentDrawable.kind == DrawableWindow && CurrentDrawable.windowNumber == n)
            YYDrawableResize(DrawableWindow, CurrentDrawable.number, width, height);
    }
    if (error) YYErrorReport(error, "WMenuToolbar");
}

void YYToolbarSetTip(int commandId, int milliseconds, int& error, std::string_view text) {
    if (FloatingMenu.prepared) return;
    error = 0;
    const int n = hasToolbar(WindowTable.menuWindow) ? WindowTable.menuWindow : 0;
    if (!hasButton(n, commandId)) {
        error = ToolkitError::BadMenuItem;
        return;
    }
    auto& table = BarTable.buttons(n);
    ToolButtonRecord* entry = nullptr;
    // An entry with the same id is reused, else the free one nearest the end is taken: with ids 5,
    // 0, 0 a new tip goes to index 2. In a full table the tip is not kept and error stays 0.
    for (auto& e : table)
        if (e.id == commandId) entry = &e;
    for (auto it = table.rbegin(); !entry && it != table.rend(); ++it)
        if (it->id == 0) entry = &*it;
    if (!entry) return;
    if (text.empty()) {
        *entry = ToolButtonRecord{};  // frees the entry
        return;
    }
    entry->id = commandId;
    entry->time = milliseconds;
    entry->tip = std::string(text.substr(0, kMaxTipLength));
    entry->hasTip = true;
}

bool YYToolbarTip(int n, int commandId, std::string& text, int& milliseconds) {
    milliseconds = -1;
    // A tip set for the window wins over the string table; one from the string table leaves the
    // time at -1.
    for (const ToolButtonRecord& e : BarTable.buttons(n))
        if (e.id == commandId && e.hasTip) {
            text = e.tip;
            milliseconds = e.time;
            return true;
        }
    const char* s = res::findString(commandId);
    if (!s) return false;
    text = std::string(s).substr(0, kMaxTipLength);
    return true;
}

void YYWindowRestack(int n) {
    // Each raise covers the bars raised before it, so the loop runs backwards to leave slot 0
    // above slot 4, and the status bar comes last.
    for (int slot = 4; slot >= 0; --slot)
        if (plat::ToolBar* bar = toolbarOf(n, slot)) bar->raise();
    if (plat::StatusBar* bar = statusBarOf(n)) bar->raise();
}

void YYToolbarProc(plat::Widget& toolbar, const plat::Event& e) {
    const int n = toolbar.tag();
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return;
    int slot = 0;
    while (slot < 5 && WindowTable.toolbars(n)[static_cast<std::size_t>(slot)].get() != &toolbar) ++slot;
    // A widget found in no slot is ignored; a match proves that it is a toolbar, which the cast
    // below relies on.
    if (slot == 5) return;
    if (e.kind == plat::EventKind::Command) {
        YYFrameCommand(n, e.id, &static_cast<plat::ToolBar&>(toolbar));
    } else if (e.kind == plat::EventKind::ContextMenu) {
        YYMessageTranslate(301, e.id, n, e.globalX, e.globalY, n, BarTable.toolbarIds(n)[static_cast<std::size_t>(slot)],
                           e.modifiers);
    }
}

// Tests the range but not the frame, so it also works once the frame is gone. The bars in
// WindowTable are not touched here.
void YYFrameBarsRelease(int n) {
    if (n < 0 || n > kMaxChildWindow) return;
    YYMenuRelease(n);
    YYToolbarFree(n);
    BarTable.toolbarIds(n) = {};
}

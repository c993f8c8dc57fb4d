#pragma once
// Menus. A PopupMenu is a list of items (commands, separators and popups that open a further
// menu) which the toolkit builds from a menu resource and changes by position; every item
// carries its command id, popup titles too once the toolkit gives them one, and may carry a
// status-bar prompt of its own. A MenuBar shows the top level of a menu at the top of a frame;
// a floating menu is tracked at a screen point through the answer source (answers.h).
//
// Item texts are kept as the toolkit gives them: "&" marks the mnemonic, and a tab or a
// character 8 starts the hint of the item's key, which the menu shows right-aligned.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/frame.h"
#include "platform/windows/widget.h"

namespace plat {

enum class MenuEntry { Item, Separator, Popup };

class PopupMenu {
public:
    struct Private;
    static std::unique_ptr<PopupMenu> create();
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Items by 0-based position; a position outside 0 to count - 1 reads as nothing and
    // changes nothing.
    int count() const;
    MenuEntry kind(int pos) const;
    int id(int pos) const;  // 0: none
    void setId(int pos, int id);
    std::string text(int pos) const;
    void setText(int pos, const std::string& text);
    bool isEnabled(int pos) const;
    void setEnabled(int pos, bool enabled);
    bool isChecked(int pos) const;
    void setChecked(int pos, bool checked);
    // The item's own prompt; false when it has none.
    bool prompt(int pos, std::string& text) const;
    void setPrompt(int pos, const std::string& text);
    void clearPrompt(int pos);
    PopupMenu* submenu(int pos) const;  // popups only
    // The item shown in bold, which a double click on the caption would choose; -1 none.
    void setDefaultItem(int pos);
    int defaultItem() const;

    // Insert before pos; a position past the end appends.
    void insertItem(int pos, int id, const std::string& text);
    void insertSeparator(int pos);
    PopupMenu& insertPopup(int pos, const std::string& text);
    void remove(int pos);

    // While the menu is tracked as a floating menu: the item highlighted (its id, and whether it
    // opens a popup).
    void setHoverHandler(std::function<void(int id, bool popup)> handler);
    // The item with the id is highlighted as the pointer passing over it would (the scripted
    // user does so before choosing it).
    void highlight(int id) const;

    Private& priv() const { return *d_; }

private:
    PopupMenu();
    std::unique_ptr<Private> d_;
};

// The menu bar of a frame. It takes the frame's menu-bar room (Frame::setMenuBarHeight) while it
// shows a menu and follows the frame's width. Events to its handler: Command (id) when an item
// is chosen; MenuLoop (visible) when its first menu opens and after the last one closed;
// MenuPopup (id of the popup's title) whenever one of its popups is about to open; MenuHover
// (id, button 1 for a popup title) for the item highlighted.
class MenuBar : public Widget {
public:
    static std::unique_ptr<MenuBar> create(Frame& frame);
    ~MenuBar() override;
    // nullptr: no menu, no room. The bar shows the menu's items, it does not own them.
    void setMenu(PopupMenu* menu);
    PopupMenu* menu() const;
    // Shows the top level again after it changed.
    void refresh();
    int height() const;
    // The titles the bar shows, as given, and which of them can be opened (tests).
    std::vector<std::string> titles() const;
    std::vector<bool> titlesEnabled() const;

private:
    explicit MenuBar(std::unique_ptr<Private> d);
};

// Posts a command to a widget: its handler receives a Command event with the id when the event
// loop next runs (the choice of a floating menu, which reaches its window after the menu closed).
void postCommand(Widget& target, int id);

}  // namespace plat

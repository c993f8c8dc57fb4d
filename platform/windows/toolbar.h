#pragma once
// Toolbars: a row (or, stacked, a column) of image buttons with separators between groups,
// placed by the toolkit at an edge of a frame's content. Each button shows one cell of an image
// strip and carries a command id. Events to its handler: Command (id) when a button is clicked;
// ContextMenu (id of the button under the pointer, 0 between buttons; globalX, globalY of the
// pointer; modifiers) for a right click or the context-menu key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/widget.h"
#include "resources/resourcedata.h"

namespace plat {

struct ToolButtonSpec {
    int id = 0;         // 0: a separator
    int image = 0;      // cell of the strip; a cell past its end shows an empty button
    bool enabled = true;
    bool pressed = false;
};

class ToolBar : public Widget {
public:
    // Cells of w x h pixels side by side in the strip (nullptr: no images); buttons measure
    // (w + 6) x (h + 6).
    static std::unique_ptr<ToolBar> create(Widget& parent, const res::Image* strip, int imageWidth, int imageHeight,
                                           bool vertical);
    void setButtons(const std::vector<ToolButtonSpec>& buttons);

    int buttonCount() const;  // separators included
    int buttonId(int k) const;
    Rect buttonRect(int k) const;  // in the toolbar's pixels
    void setButtonEnabled(int k, bool enabled);
    bool isButtonEnabled(int k) const;
    void setPressed(int k, bool pressed);
    bool isPressed(int k) const;
    // Neither on nor off: the button stays clickable and shows its image greyed, unpressed.
    void setIndeterminate(int k, bool indeterminate);
    bool isIndeterminate(int k) const;
    void repaintNow();

    // The tip of a button: its text and how long it stays (milliseconds, -1 the default); false:
    // no tip. Asked when the tip is about to show.
    using TipSource = std::function<bool(int id, std::string& text, int& milliseconds)>;
    void setTipSource(TipSource source);
    // What the tip of button k shows now (empty: none) and its time.
    std::string tipText(int k, int* milliseconds = nullptr) const;

private:
    explicit ToolBar(std::unique_ptr<Private> d);
};

}  // namespace plat

#pragma once
// A status bar along the bottom of a frame's content: parts with given right edges, each with a
// text and a border (flags 256 none, 0 sunken, 512 raised), or, in simple mode, one text across
// the whole bar without borders (menu prompts). A right click sends the handler a ContextMenu
// event: id the 1-based part under the pointer, globalX, globalY, modifiers.
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/widget.h"

namespace plat {

enum StatusBorder : int { StatusSunken = 0, StatusNoBorder = 256, StatusRaised = 512 };

class StatusBar : public Widget {
public:
    static std::unique_ptr<StatusBar> create(Widget& parent, bool sizeGrip);
    static int preferredHeight();

    // Right edges in the bar's pixels, one per part; -1 runs to the bar's right end. Texts of
    // the parts that stay are kept.
    void setParts(const std::vector<int>& rightEdges);
    int partCount() const;
    std::vector<int> rightEdges() const;
    // 0-based parts; a part past the last does nothing (and reads as empty).
    void setText(int part, const std::string& text, int border);
    std::string text(int part) const;
    int border(int part) const;
    Rect partRect(int part) const;
    // Whether the text shows whole in the part, as the bar draws it.
    bool fits(int part, const std::string& text) const;

    void setSimple(bool simple);
    bool isSimple() const;
    void setSimpleText(const std::string& text);
    std::string simpleText() const;

    void repaintNow();

private:
    explicit StatusBar(std::unique_ptr<Private> d);
};

}  // namespace plat

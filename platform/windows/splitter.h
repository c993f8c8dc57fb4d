#pragma once
// The bar between the two panes of a split window. Dragging it is the toolkit's business: the
// bar reports presses (CaptionDown), the start, every proposed position (DragMove, in its
// parent's pixels) and the end of a drag, and the toolkit moves the bar and the panes.
#include <memory>

#include "platform/windows/widget.h"

namespace plat {

class Splitter : public Widget {
public:
    // horizontalBar: the bar lies between panes above each other and moves up and down.
    static std::unique_ptr<Splitter> create(Widget& parent, bool horizontalBar);
    bool horizontalBar() const;
    // A bar that cannot be dragged shows the ordinary cursor and ignores drags.
    void setDraggable(bool draggable);
    bool draggable() const;
    // The bar's thickness.
    static int thickness();

private:
    explicit Splitter(std::unique_ptr<Private> d);
};

}  // namespace plat

#pragma once
// BitmapView: a scrolled view of a picture larger than the view, with a scroll bar along the
// right and the bottom side. The toolkit keeps the scroll state: it sets each bar (a bar shows
// while its page is smaller than its range) and draws the visible part of the picture into the
// view's image, which covers the viewport (the widget less the bars shown); the widget only
// shows the image. Keys, mouse, wheel, focus and the bars' actions go to the toolkit's handler;
// a bar moves only when the toolkit sets it, except for its thumb while the user drags it.
#include <memory>

#include "platform/drawing/surface.h"
#include "platform/windows/widget.h"

namespace plat {

// The bars' actions, as x of a Scrolled event (id 0 the vertical bar, 1 the horizontal one).
enum ScrollCode : int {
    ScrollLineUp = 0, ScrollLineDown = 1, ScrollPageUp = 2, ScrollPageDown = 3,
    ScrollThumbPosition = 4,  // the thumb was let go at position y
    ScrollThumbTrack = 5,     // the thumb is being dragged, now at y
};

class BitmapView : public Widget {
public:
    // A child of the parent, shown; it takes the keyboard focus when clicked.
    static std::unique_ptr<BitmapView> create(Widget& parent);

    // One bar: range 0 ... maximum, the page, the position (kept within 0 ... maximum - page + 1).
    void setScrollBar(bool vertical, int maximum, int page, int position);
    int scrollPosition(bool vertical) const;
    bool scrollBarShown(bool vertical) const;
    // The image of the viewport, as large as it.
    Surface& surface();
    void showAll();  // the toolkit drew the whole image

private:
    explicit BitmapView(std::unique_ptr<Private> d);
};

}  // namespace plat

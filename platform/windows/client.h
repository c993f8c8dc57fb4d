#pragma once
// Client: the drawing area of a toolkit window. It owns a backing image as large as itself:
// the toolkit draws into the image whenever it likes and then shows the area it changed; the
// widget only shows the image. A Paint event asks the toolkit for content only where the
// window system needs it (the window was shown or grew), never for areas the toolkit showed.
#include <memory>

#include "platform/drawing/surface.h"
#include "platform/windows/widget.h"

namespace plat {

class Client : public Widget {
public:
    static std::unique_ptr<Client> create(Widget& frame);

    // The colour of areas nothing was drawn on yet; -1 white.
    void setBackground(int colour);
    int background() const;
    Surface& surface();
    void showArea(const Rect& r);  // the toolkit drew there
    void showAll();

private:
    explicit Client(std::unique_ptr<Private> d);
};

}  // namespace plat

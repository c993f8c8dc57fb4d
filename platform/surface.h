#pragma once
// Surfaces are what the toolkit draws into: the backing image of every window client area (the
// widget only shows it), memory bitmaps, printer pages (platform/printer.h). A Canvas
// (platform/canvas.h) draws on one. Colours are packed as red + 256 x green + 65536 x blue, as
// the toolkit keeps them.
#include <memory>

#include "platform/canvas.h"
#include "platform/widget.h"

namespace plat {

class Surface {
public:
    struct Private;
    Surface(int width, int height, int fillColour = 0xFFFFFF);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const;
    int height() const;
    // New size; what was drawn stays at the top left, new area gets the fill colour. A printer
    // page keeps its size.
    void resize(int width, int height, int fillColour);
    int pixel(int x, int y) const;  // packed colour; -1 outside and on printer pages
    int fillColour() const;         // the colour the surface was made with
    bool isPage() const;            // a printer page: no pixels to read

    Private& priv() const { return *d_; }

private:
    std::unique_ptr<Private> d_;
};

}  // namespace plat

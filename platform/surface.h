#pragma once
// Surfaces are the images the toolkit draws into: the backing image of every window client
// area (the widget only shows it), memory bitmaps, later printer pages. A Canvas draws on one.
// Colours are packed as red + 256 x green + 65536 x blue, as the toolkit keeps them.
#include <memory>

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
    // New size; what was drawn stays at the top left, new area gets the fill colour.
    void resize(int width, int height, int fillColour);
    int pixel(int x, int y) const;  // packed colour

    Private& priv() const { return *d_; }

private:
    std::unique_ptr<Private> d_;
};

class Canvas {
public:
    explicit Canvas(Surface& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fill(const Rect& r, int colour);
    // Copies a part of another surface (or of the same one) to a point of this one.
    void blit(const Surface& source, const Rect& from, Point to);
    // Moves the whole content by (dx, dy); the uncovered strips get the colour.
    void scroll(int dx, int dy, int colour);

private:
    Surface& target_;
};

}  // namespace plat

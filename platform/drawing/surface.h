#pragma once
// Surfaces are what the toolkit draws into: the backing image of every window client area (the
// widget only shows it), memory bitmaps, printer pages (platform/drawing/printer.h). A Canvas
// (platform/drawing/canvas.h) draws on one. Colours are packed as red + 256 x green + 65536 x blue, as
// the toolkit keeps them. A surface's pixels are made when it is first drawn on or read: until
// then it is all its fill colour and holds no picture (one made by allocate has them at once).
#include <cstdint>
#include <memory>
#include <span>

#include "platform/drawing/canvas.h"
#include "platform/windows/widget.h"

namespace plat {

class Surface {
public:
    struct Private;
    Surface(int width, int height, int fillColour = 0xFFFFFF);
    // A surface whose pixels are made at once, all of the fill colour; nullptr (errno ENOMEM)
    // when they cannot be had: a size beyond what an image can address or beyond the machine's
    // memory is refused before trying, and a refused allocation is a refusal, not an abort.
    static std::unique_ptr<Surface> allocate(int width, int height, int fillColour);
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
    // The pixels of a rectangle, packed, row by row from its top row, into out (width x height
    // values); pixels of the rectangle outside the surface keep what out held. False on a
    // printer page or when out is too small.
    bool readPixels(const Rect& r, std::span<int> out) const;
    // Sets the pixels of a rectangle from packed values given row by row from its top row;
    // pixels outside the surface are left out. False on a printer page or when the values are
    // too few.
    bool writePixels(const Rect& r, std::span<const int> pixels);

    Private& priv() const { return *d_; }

private:
    std::unique_ptr<Private> d_;
};

// The most bytes the pixels of an allocated surface may take: the machine's physical memory, or
// less where a test stands in a smaller machine (0 gives the machine's back).
void setPixelMemoryLimit(std::int64_t bytes);

}  // namespace plat

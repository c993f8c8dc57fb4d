// Plain text lines in the window font, drawn straight on the current drawable with their own
// colours; the device font of the text elements is put back afterwards.
#include <array>

#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/text/textattributes.h"

namespace {

// Entries 0 to 17 are colours; entry 18 is the underline flag, which a colour defined there sets.
struct TextLineState {
    std::array<int, 19> colours{0x000000, 0xFFFFFF};
    int foreground = 0, background = 1;
    bool underline() const { return colours[18] != 0; }
};
TextLineState& lineState() {
    static TextLineState s;
    return s;
}

int colourAt(int i) {
    const TextLineState& s = lineState();
    return i >= 0 && i < static_cast<int>(s.colours.size()) ? s.colours[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

void YYGdiTextLine(int& x, int& y, std::string_view text) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    const TextLineState& s = lineState();
    const int fg = colourAt(s.foreground);
    c->setFont(WindowFont);
    c->setTextColour(fg);
    c->setBackColour(colourAt(s.background));
    c->setOpaqueText(true);
    c->text({x, y}, text, plat::TextAlign::Left);
    c->setOpaqueText(false);
    const int w = c->textWidth(text);
    if (s.underline() && w > 0) c->fill({x, y + 2, w, 1}, fg);
    const int h = c->textMetrics().height;
    c->setFont(GdiState.font);
    YYGdiShow({x, y - h, w, 2 * h});
    x += w;
}

void YYGdiTextLineExtent(int& width, std::string_view text) {
    width = 0;
    plat::Canvas* c = YYGdiCanvas();
    if (!c) return;
    c->setFont(WindowFont);
    width = c->textWidth(text);
    c->setFont(GdiState.font);
}

void YYGdiTextLineColours(int foreground, int background) {
    lineState().foreground = foreground;
    lineState().background = background;
}

void YYGdiTextLineColourDefine(int i, int r, int g, int b) {
    if (i < 0 || i > 18) return;
    lineState().colours[static_cast<std::size_t>(i)] = (r & 255) | (g & 255) << 8 | (b & 255) << 16;
}

void YYGdiTextLineUnderline(int flag) { lineState().colours[18] = flag; }

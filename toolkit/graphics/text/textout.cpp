// Text output: the screen and hardcopy passes of a text, device text with its clipping by
// characters, stroke text from the installed font, the fallback from one to the other, text
// widths and text boxes.
#include "toolkit/graphics/text/textout.h"

#include <algorithm>
#include <cmath>

#include "toolkit/base/textwidths.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/onlyoutput.h"
#include "toolkit/graphics/strokefonts/glyphdecoder.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/yygrfontsave.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

constexpr float kItalicSlant = 0.4663f;  // tan 25 degrees

int code(char c) { return static_cast<unsigned char>(c); }

// The code whose width a character takes: the codes the stroke fonts draw as blanks take the
// blank's.
int widthCode(int c) {
    if (c < 32 || c == 127 || (c >= 129 && c <= 160)) return 32;
    if (c == 128) return StrokeFont.code128Glyph ? 128 : 32;
    if (c >= 161 && StrokeFont.characterBits == 7) return 32;
    return c;
}

// The width of a character code of widthCode in cells, from the proportional width tables.
float proportionalWidth(int c) {
    const int k = vl::textWidthEntry(c);
    return k < 96 ? TextState.widths32[static_cast<std::size_t>(k)] : TextState.widths161[static_cast<std::size_t>(k - 96)];
}

// The slot of a character along the line, in cells.
float slotCells(char c) { return TextState.pitchState == 0 ? 1.0f : proportionalWidth(widthCode(code(c))); }

// A text sets the line type it needs and puts the caller's back, telling the outputs only of a
// change.
void lineType(int type) {
    if (GrState.lines.type != type) IGrLineType(type);
}

int openOutputs() {
    return (GraphicsState.outputCount > 0 ? 1 : 0) | (GraphicsState.hardcopyOpenCount > 0 ? 2 : 0);
}

// One pass of a text: the reference point, the cell and the unit vector along the line, all in
// device units.
struct Pass {
    float px = 0, py = 0;
    float w = 0, h = 0;
    float ux = 1, uy = 0;  // (cos, sin k)
    float dx = 0, dy = 0;  // one cell height towards the next line
};

Pass makePass(float px, float py, bool screenDeviceText) {
    const TextStateType& t = TextState;
    Pass p;
    p.px = px, p.py = py;
    if (screenDeviceText && t.cellsX > 0 && t.cellsY > 0) {
        p.w = GrState.area.textFrameWidth / t.cellsX;
        p.h = GrState.area.textFrameHeight / t.cellsY;
    } else {
        p.w = t.charWidth * GrState.area.textAreaWidth;
        p.h = t.charHeight * GrState.area.textAreaHeight;
    }
    p.ux = t.cos, p.uy = t.sinK;
    p.dx = p.h * t.sinByK, p.dy = -p.h * t.cos;
    TextState.advanceX = p.w * p.ux, TextState.advanceY = p.w * p.uy;
    TextState.downX = p.dx, TextState.downY = p.dy;
    return p;
}

// The width of a text along its line in cells: proportional text as the output measures it.
float lineCells(std::string_view text) {
    if (TextState.pitchState == 0 || text.empty()) return static_cast<float>(text.size());
    return YYGrTextWidth(text, 0, static_cast<int>(text.size()));
}

// The start of the text (direction 0) or the top of its column, and the current point after it;
// L the text's length along its line.
void place(const Pass& p, std::string_view text, bool setPoint, float& sx, float& sy, float& L) {
    const float f = static_cast<float>(TextState.alignment) * 0.5f;
    const float n = static_cast<float>(text.size());
    float ex = 0, ey = 0;
    L = 0;
    if (TextState.direction == 0) {
        L = lineCells(text) * p.w;
        sx = p.px - f * L * p.ux, sy = p.py - f * L * p.uy;
        const float along = L * (1 - f) + f * p.w;
        ex = p.px + along * p.ux, ey = p.py + along * p.uy;
    } else {
        sx = p.px - f * n * p.dx, sy = p.py - f * n * p.dy;
        ex = sx + n * p.dx, ey = sy + n * p.dy;
    }
    if (setPoint) YYGrDeviceToUnits(ex, ey, GrState.area.pointX, GrState.area.pointY);
}

// The underline of the drawn characters, `length` long: from the text's start, centred between
// its start and end, or up to its end, by the alignment.
void underline(float sx, float sy, float ex, float ey, float length, const Pass& p) {
    const float f = static_cast<float>(TextState.alignment) * 0.5f;
    const float x0 = sx + f * (ex - sx) - f * length * p.ux, y0 = sy + f * (ey - sy) - f * length * p.uy;
    const float x = x0 + 0.45f * p.dx, y = y0 + 0.45f * p.dy;
    YYGrLineOut(x, y, x + length * p.ux, y + length * p.uy, 1);
}

void strokePass(const Pass& p, std::string_view text, bool setPoint) {
    float sx = 0, sy = 0, L = 0;
    place(p, text, setPoint, sx, sy, L);
    const int n = static_cast<int>(text.size());
    if ((TextState.style & TextStyleBit::OpaqueBox) != 0) {
        YYGrTextBox(sx, sy, text, GraphicsState.outputCount > 0, GraphicsState.hardcopyOpenCount > 0, n);
    }
    YYGrStrokeGlyphs(sx, sy, text, p.w, p.h, n);
}

void sendScreen(float x, float y) {
    TextElement.x = x, TextElement.y = y;
    TextElement.done = 1;
    YYGraphicsOutput(GraphicsElementCode::Text);
}

// The hardcopy drivers read a text from the element cells: the position, the two end points,
// the count, the first/last flags and the cell, as the screen reads them from TextElement.
void textElementToCells() {
    ElementCellsType& c = ElementCells;
    const TextElementType& t = TextElement;
    c.fx[0] = t.x, c.fy[0] = t.y;
    c.fx[1] = t.end1X, c.fy[1] = t.end1Y;
    c.fx[2] = t.end2X, c.fy[2] = t.end2Y;
    c.x[0] = t.count, c.x[1] = t.firstLast, c.x[2] = t.cellWidth, c.x[3] = t.cellHeight;
    c.text = t.text;
}

void sendHardcopy(float x, float y) {
    TextElement.x = x, TextElement.y = y;
    TextElement.done = 1;
    textElementToCells();
    YYGrHardcopyElement(GraphicsElementCode::Text);
}

// The characters of a split string one by one, each stepped from the previous one.
void sendEach(int output, float x, float y, std::string_view text, const Pass& p, float yStep) {
    const std::string whole(text);
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        TextElement.text.assign(1, whole[static_cast<std::size_t>(i)]);
        TextElement.count = 1;
        TextElement.firstLast = (i == 0 ? 1 : 0) + (i == n - 1 ? 2 : 0);
        TextElement.end1X = TextElement.end2X = x + p.ux;
        TextElement.end1Y = TextElement.end2Y = y + p.uy;
        if (output == 0) sendScreen(x, y);
        else sendHardcopy(x, y);
        const float step = slotCells(whole[static_cast<std::size_t>(i)]) * p.w;
        x += step * p.ux, y += step * p.uy * yStep;
    }
}

// The device text of one output, along the line.
void deviceLine(int output, const Pass& p, std::string_view text, bool setPoint) {
    const TextStateType& t = TextState;
    const DeviceTextCapsType& caps = output == 0 ? ScreenTextCaps : HardcopyTextCaps;
    float sx = 0, sy = 0, L = 0;
    place(p, text, setPoint, sx, sy, L);
    if (text.empty()) return;
    float ex = sx + L * p.ux, ey = sy + L * p.uy;
    if (t.pitchState != 0) {
        const float head = 0.14f * slotCells(text.front()) * p.w, tail = 0.14f * slotCells(text.back()) * p.w;
        sx += head * p.ux, sy += head * p.uy;
        ex -= tail * p.ux, ey -= tail * p.uy;
    }
    // Whole characters only: those whose edge leaves the clip window are dropped.
    const float hx = p.dx / 2, hy = p.dy / 2;
    auto edgeInside = [&](float x, float y) { return YYGrInsideClip(x + hx, y + hy) && YYGrInsideClip(x - hx, y - hy); };
    std::size_t first = 0, last = text.size();
    while (first < last && !edgeInside(sx, sy)) {
        const float step = slotCells(text[first++]) * p.w;
        sx += step * p.ux, sy += step * p.uy;
    }
    while (last > first && !edgeInside(ex, ey)) {
        const float step = slotCells(text[--last]) * p.w;
        ex -= step * p.ux, ey -= step * p.uy;
    }
    if (first == last) return;
    const std::string_view drawn = text.substr(first, std::min<std::size_t>(last - first, kTextElementCapacity));

    const bool toolkitBox = t.pitchState == 1 || (output == 1 && (caps.optionFlags & 16) == 0);
    if ((t.style & TextStyleBit::OpaqueBox) != 0 && toolkitBox) {
        YYGrTextBox(sx, sy, drawn, output == 0, output == 1, static_cast<int>(drawn.size()));
    }
    TextElement.cellWidth = static_cast<int>(std::lround(p.w));
    TextElement.cellHeight = static_cast<int>(std::lround(p.h));
    const float cells = drawn.size() == text.size() ? L / p.w : lineCells(drawn);
    TextElement.end1X = sx + cells * p.w * p.ux, TextElement.end1Y = sy + cells * p.w * p.uy;
    const float whole = cells * static_cast<float>(TextElement.cellWidth);
    TextElement.end2X = sx + whole * p.ux, TextElement.end2Y = sy + whole * p.uy;
    TextElement.done = 1;
    const bool split = output == 0 ? t.pitchState == 1 : (t.pitchState == 1 || (t.pitchState == 2 && !caps.spacesProportional));
    if (split) {
        float yStep = 1;
        if (output == 1 && GrState.area.aspect > 0) yStep = caps.aspect / GrState.area.aspect;
        sendEach(output, sx, sy, drawn, p, yStep);
    } else {
        TextElement.text.assign(drawn);
        TextElement.count = static_cast<int>(drawn.size());
        TextElement.firstLast = 3;
        if (output == 0) sendScreen(sx, sy);
        else sendHardcopy(sx, sy);
    }
    if ((t.style & TextStyleBit::Underline) != 0 && TextElement.done == 1) underline(sx, sy, ex, ey, cells * p.w, p);
}

// The device text of one output, stacked down a column.
void deviceColumn(int output, const Pass& p, std::string_view text, bool setPoint) {
    TextStateType& t = TextState;
    const DeviceTextCapsType& caps = output == 0 ? ScreenTextCaps : HardcopyTextCaps;
    float sx = 0, sy = 0, L = 0;
    place(p, text, setPoint, sx, sy, L);
    const float hx = p.w * p.ux / 2, hy = p.w * p.uy / 2;
    auto cellInside = [&](std::size_t i) {
        const float x = sx + static_cast<float>(i) * p.dx, y = sy + static_cast<float>(i) * p.dy;
        return YYGrInsideClip(x + hx, y + hy) && YYGrInsideClip(x - hx, y - hy);
    };
    std::size_t first = 0, last = text.size();
    while (first < last && !cellInside(first)) ++first;
    while (last > first && !cellInside(last - 1)) --last;
    if (first == last) return;
    const std::string_view drawn = text.substr(first, std::min<std::size_t>(last - first, kTextElementCapacity));
    const float topX = sx + static_cast<float>(first) * p.dx, topY = sy + static_cast<float>(first) * p.dy;
    if ((t.style & TextStyleBit::OpaqueBox) != 0) {
        YYGrTextBox(topX - p.dx / 2, topY - p.dy / 2, drawn, output == 0, output == 1, static_cast<int>(drawn.size()));
    }
    TextElement.cellWidth = static_cast<int>(std::lround(p.w));
    TextElement.cellHeight = static_cast<int>(std::lround(p.h));
    if (output == 0) {
        TextElement.text.assign(drawn);
        TextElement.count = static_cast<int>(drawn.size());
        TextElement.firstLast = 3;
        const float n = static_cast<float>(drawn.size());
        TextElement.end1X = TextElement.end2X = topX + n * p.dx;
        TextElement.end1Y = TextElement.end2Y = topY + n * p.dy;
        sendScreen(topX, topY);
        return;
    }
    const bool driverSpaces = caps.spacesProportional && t.pitchState != 0;
    const int alignment = t.alignment, pitch = t.pitchState;
    if (driverSpaces) t.alignment = 1, t.pitchState = 2;
    const int n = static_cast<int>(drawn.size());
    for (int i = 0; i < n; ++i) {
        const char c = drawn[static_cast<std::size_t>(i)];
        float shift = 0;
        if (pitch != 0) shift = (driverSpaces ? 0.5f : (1 - slotCells(c)) / 2) * p.w;
        const float x = topX + static_cast<float>(i) * p.dx + shift * p.ux;
        const float y = topY + static_cast<float>(i) * p.dy + shift * p.uy;
        TextElement.text.assign(1, c);
        TextElement.count = 1;
        TextElement.firstLast = (i == 0 ? 1 : 0) + (i == n - 1 ? 2 : 0);
        TextElement.end1X = TextElement.end2X = x + p.ux;
        TextElement.end1Y = TextElement.end2Y = y + p.uy;
        sendHardcopy(x, y);
    }
    t.alignment = alignment, t.pitchState = pitch;
}

// A text the output's device font cannot draw as asked: drawn by this output alone with the
// stroke font of the device font's family.
void fallbackPass(int output, const Pass& p, std::string_view text, bool setPoint) {
    TextStateType& t = TextState;
    const bool borrow = t.fallbackKeepsFont == 0;
    const float slant = t.slant;
    const int strokeOn = t.strokeOn;
    if (borrow) {
        YYGrFontSave(1);
        YYGrFallbackFontLoad(t.fallbackFamily);
    }
    t.strokeOn = 1;
    t.slant = (t.style & TextStyleBit::Italic) != 0 ? kItalicSlant : 0;
    {
        vl::OnlyOutput only(output);
        strokePass(makePass(p.px, p.py, false), text, setPoint);
    }
    if (borrow) {
        YYGrFontSave(0);
        t.strokeOn = strokeOn;
        t.slant = slant;
    }
}

void devicePass(int output, float px, float py, std::string_view text) {
    const DeviceTextCapsType& caps = output == 0 ? ScreenTextCaps : HardcopyTextCaps;
    const Pass p = makePass(px, py, output == 0);
    // The screen's pass places the current point, the hardcopy's only without a screen.
    const bool setPoint = output == 0 || GraphicsState.outputCount <= 0;
    const bool trusted = caps.sizeLimit >= 1.7e38f && caps.rotation >= 360;
    if (!trusted && YYGrStrokeNeeded(output, p.w, p.h)) {
        const int type = GrState.lines.type;
        lineType(0);
        fallbackPass(output, p, text, setPoint);
        lineType(type);
        return;
    }
    vl::OnlyOutput only(output);
    if (TextState.direction == 0) deviceLine(output, p, text, setPoint);
    else deviceColumn(output, p, text, setPoint);
}

}  // namespace

void IGrTextOut(std::optional<float> x, std::optional<float> y, std::string_view text, std::optional<int> length) {
    if (length) text = text.substr(0, static_cast<std::size_t>(std::clamp(*length, 0, static_cast<int>(text.size()))));
    const bool screen = GraphicsState.outputCount > 0, hardcopy = GraphicsState.hardcopyOpenCount > 0;
    if (!screen && !hardcopy) return;  // no pass: nothing is drawn and the current point stays
    GrAreaGroup& a = GrState.area;
    // A position with either coordinate absent is the current point, both coordinates of it.
    const bool atPoint = !x || !y;
    float px = 0, py = 0;
    YYGrToDevice(atPoint ? a.pointX : *x, atPoint ? a.pointY : *y, px, py);
    const TextStateType& t = TextState;
    const int type = GrState.lines.type;
    if (t.strokeOn == 1 || ((t.style & TextStyleBit::Underline) != 0 && t.direction == 0)) lineType(0);

    if (t.strokeOn == 1) {
        strokePass(makePass(px, py, false), text, true);
    } else {
        if (screen) devicePass(0, px, py, text);
        if (hardcopy) devicePass(1, px, py, text);
    }
    lineType(type);
}

float YYGrTextWidth(std::string_view text, int mode, int n) {
    text = text.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size()))));
    const TextStateType& t = TextState;
    float cells = 0;
    for (char c : text) cells += proportionalWidth(widthCode(code(c)));
    if (t.pitchState == 1) return cells;
    if (t.strokeOn == 0 && mode != 1 && (GraphicsState.outputCount > 0 || GraphicsState.hardcopyOpenCount > 0)) {
        TextElement.text.assign(text.substr(0, kTextElementCapacity));
        TextElement.count = static_cast<int>(TextElement.text.size());
        TextElement.measured = 0;
        if (GraphicsState.outputCount > 0) {
            YYGraphicsOutput(GraphicsElementCode::TextWidth);
        } else {
            ElementCells.text = TextElement.text;
            ElementCells.countA = TextElement.count;  // a driver's element 25 reads the length here
            YYGrHardcopyElement(GraphicsElementCode::TextWidth);
        }
        if (TextElement.measured != 0) {
            if (mode == 2) return TextElement.measuredWidth;
            const float width = static_cast<float>(CurrentDrawable.width);
            return width > 0 ? TextElement.measuredWidth * t.cellsX / width : 0;
        }
    }
    return t.pitchState == 0 ? static_cast<float>(text.size()) : cells;
}

void YYGrStrokeGlyphs(float x, float y, std::string_view text, float w, float h, int n) {
    text = text.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size()))));
    const StrokeFontType& font = StrokeFont;
    TextStateType& t = TextState;
    if (font.cellWidth <= 0 || font.cellHeight <= 0 || h <= 0) return;
    float sx = w / font.cellWidth;
    const float sy = h / font.cellHeight;
    if (t.pitchState == 0 && font.designWidth < 8) sx *= 0.75f;  // the small-grid font is drawn narrower
    const float shear = t.slant * w / h;
    const float ux = t.cos, uy = t.sinK, upx = -t.sinByK, upy = t.cos;
    const float dx = h * t.sinByK, dy = -h * t.cos;
    const bool stacked = t.direction != 0;

    const int fillStyle = GrState.fill.style;
    const bool boldLines = font.lineFont && (t.style & TextStyleBit::Bold) != 0;
    if (!font.lineFont) GrState.fill.style = 4, GrState.fill.glyphEdge = 1;
    auto lineWidths = [](int factor, int divisor) {
        GrState.lines.screenWidth = GrState.lines.screenWidth * factor / divisor;
        GrState.lines.hardcopyWidth = GrState.lines.hardcopyWidth * factor / divisor;
        outputHooks().hardcopyLineWidth(GrState.lines.hardcopyWidth);
        if (GraphicsState.outputCount > 0) YYGraphicsOutput(GraphicsElementCode::LineWidth);
        YYGrHardcopyElement(GraphicsElementCode::LineWidth);
    };
    if (boldLines) lineWidths(2, 1);

    const int outputs = openOutputs();
    std::array<float, vl::kGlyphPolylineCapacity> X{}, Y{};
    vl::GlyphPolyline line;
    float along = 0;  // device units from the start to the current slot
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = code(text[i]);
        const float slot = slotCells(text[i]) * w;
        // The middle of the glyph's design box on the middle of its slot.
        float ox = x, oy = y, cx = 0;
        if (stacked) {
            const float k = static_cast<float>(i) + 0.5f;
            ox += k * dx, oy += k * dy;
        } else {
            cx = along + slot / 2;
        }
        vl::GlyphReader reader(vl::strokeGlyph(font, c));
        while (reader.next(line)) {
            for (int j = 0; j < line.count; ++j) {
                // Heights from the design box's bottom, half a cell below the reference line: an
                // italic glyph leans about its foot.
                const float above = static_cast<float>(line.y[static_cast<std::size_t>(j)]) * sy;
                const float ly = above - font.cellHeight / 2 * sy;
                const float lx =
                    cx + (static_cast<float>(line.x[static_cast<std::size_t>(j)]) - font.designWidth / 2) * sx + shear * above;
                X[static_cast<std::size_t>(j)] = ox + lx * ux + ly * upx;
                Y[static_cast<std::size_t>(j)] = oy + lx * uy + ly * upy;
            }
            if (line.count == 2) YYGrLineOut(X[0], Y[0], X[1], Y[1], 1);
            else if (line.count > 2 && font.lineFont) YYGrPolygonOut(outputs, X.data(), Y.data(), line.count, 1);
            else if (line.count > 2) YYGrPolygonComplex(X.data(), Y.data(), line.count, 1);
        }
        along += slot;
    }
    if (!stacked && (t.style & TextStyleBit::Underline) != 0) {
        const float ax = x + 0.45f * dx, ay = y + 0.45f * dy;
        YYGrLineOut(ax, ay, ax + along * ux, ay + along * uy, 1);
    }
    GrState.fill.style = fillStyle;
    GrState.fill.glyphEdge = 0;
    if (boldLines) lineWidths(1, 2);
}

void YYGrTextBox(float x, float y, std::string_view text, bool screen, bool hardcopy, int n) {
    text = text.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size()))));
    const TextStateType& t = TextState;
    const float w = t.charWidth * GrState.area.textAreaWidth, h = t.charHeight * GrState.area.textAreaHeight;
    const float ux = t.cos, uy = t.sinK, dx = h * t.sinByK, dy = -h * t.cos;
    float X[4], Y[4];
    if (t.direction == 0) {
        const float L = lineCells(text) * w;
        const float ex = x + L * ux, ey = y + L * uy;
        X[0] = x - dx / 2, Y[0] = y - dy / 2;
        X[1] = ex - dx / 2, Y[1] = ey - dy / 2;
        X[2] = ex + dx / 2, Y[2] = ey + dy / 2;
        X[3] = x + dx / 2, Y[3] = y + dy / 2;
    } else {
        float broadest = 1;
        if (t.pitchState != 0) {
            broadest = 0;
            for (char c : text) broadest = std::max(broadest, slotCells(c));
        }
        const float hx = broadest * w * ux / 2, hy = broadest * w * uy / 2;
        const float n = static_cast<float>(text.size());
        const float bx = x + n * dx, by = y + n * dy;
        X[0] = x - hx, Y[0] = y - hy;
        X[1] = x + hx, Y[1] = y + hy;
        X[2] = bx + hx, Y[2] = by + hy;
        X[3] = bx - hx, Y[3] = by - hy;
    }
    const int screenCount = GraphicsState.outputCount, hardcopyCount = GraphicsState.hardcopyOpenCount;
    if (!screen) GraphicsState.outputCount = 0;
    if (!hardcopy) GraphicsState.hardcopyOpenCount = 0;
    vl::textBackgroundFill(X, Y, 4);
    GraphicsState.outputCount = screenCount, GraphicsState.hardcopyOpenCount = hardcopyCount;
}

void YYTextElementToCells() { textElementToCells(); }

namespace vl {

void textBackgroundFill(const float* x, const float* y, int n) {
    // Selecting the previous colour makes the current one previous: the same call swaps back.
    auto swapColours = [] { YYGrColourSet(GrState.colours.previous, GrState.colours.previous.device, 0); };
    swapColours();
    const int style = GrState.fill.style;
    GrState.fill.style = 4;
    YYGrPolygonComplex(x, y, n, 1);
    GrState.fill.style = style;
    swapColours();
}

}  // namespace vl

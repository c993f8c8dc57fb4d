/*
 * Turns a string into model geometry. The glyph decoder yields the polylines of a character,
 * W3dText scales them from font units to text units and shifts them to the pen, and emit adds them
 * to the model as solids or lines. The starting position follows from the total width, measured
 * beforehand; the pen then moves on by the advance of each character. The stroke font in use is
 * saved first and put back last.
 */
#include "toolkit/graphics3d/text/w3dtext.h"

#include <array>
#include <span>

#include "toolkit/core/textstylebit.h"
#include "toolkit/graphics/strokefonts/glyphdecoder.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/yygrfontsave.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dextrudepolygon.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "toolkit/graphics3d/text/font3dtables.h"
#include "toolkit/graphics3d/text/w3dtextwidth.h"
#include "toolkit/graphics3d/text/yy3dstringwidth.h"

namespace {

constexpr int kPoints = vl::kGlyphPolylineCapacity;

// One polyline of a letter, in text units.
struct PointBuffer {
    std::array<float, kPoints> x{}, y{}, z{};
    std::array<int, kPoints> vertex{};
};

// Into the model: an extruded polygon (solid letters, flags 14 or 6) or a polyline.
void emit(PointBuffer& b, int n, int extrudeFlags) {
    Model3DType& m = Model3D;
    if (m.TextAsLines == 0) {
        // The buffer is reused and may hold points of a longer polyline beyond n, so the spans are
        // cut to n.
        W3dExtrudePolygon(std::span<const float>(b.x.data(), static_cast<std::size_t>(n)),
                          std::span<const float>(b.y.data(), static_cast<std::size_t>(n)), n, m.TextDepth, extrudeFlags);
        return;
    }
    // Model vertices are numbered from 1, and the count must be read before W3dVertices adds to
    // it: with 10 vertices present, the new ones are 11, 12 and so on.
    const int first = m.VertexCount + 1;
    W3dVertices(b.x, b.y, b.z, n);
    for (int i = 0; i < n; ++i) b.vertex[static_cast<std::size_t>(i)] = first + i;
    W3dLine(std::span<const int>(b.vertex.data(), static_cast<std::size_t>(n)), n);
}

// Takes the codes W3dTextFont stores in TextFont, not its arguments; another code leaves the
// current stroke font in place.
void installTextFont(int font) {
    switch (font) {
        case 1: YYFontFixed3d(); break;
        case 2: YYFontSwiss3d(); break;
        case 3: YYFontRoman3d(); break;
        case 4: YYFontSymbol3d(); break;
        case 201: YYFontSimplex(0); break;
        default: break;
    }
}

// The advance of code c in proportional spacing.
float proportionalAdvance(int c, bool code128Glyph) {
    const auto& widths = Model3D.TextWidth;
    // Codes without a width of their own advance like a blank; 128 uses the entry of 127 when the
    // font has a glyph for it.
    int own = 32;
    if ((c >= 33 && c <= 126) || (c >= 161 && c <= 255)) own = c;
    else if (c == 128 && code128Glyph) own = 127;
    return widths[static_cast<std::size_t>(vl::textWidthEntry(own))];
}

}  // namespace

void W3dText(std::string_view text) {
    const Model3DType& m = Model3D;
    YYGrFontSave(1);
    installTextFont(m.TextFont);
    // The cell and design sizes below belong to the font just installed, so they must be read
    // after it.
    const StrokeFontType& font = StrokeFont;
    const float cw = font.cellWidth, bw = font.designWidth, bh = font.designHeight;
    const float h = (bw > 7 && bh > 12) ? font.cellHeight : 1.5f * bh;
    const bool proportional = m.TextProportional != 0;
    // Centres the design height in the line, then lowers it by 0.2. With h = 1.5 * bh this gives
    // (1 - 2/3) / 2 - 0.2, about -0.033.
    const float yoff = (1.0f - bh / h) / 2.0f - 0.2f;
    float xoff = (1.0f - bw / cw) / 2.0f;

    // For a width of 4, justification 0, 1 and 2 start the text at 0, -2 and -4.
    const float x0 = -0.5f * static_cast<float>(m.TextJustify) * YY3dStringWidth(text);
    float pen = x0;
    PointBuffer b;
    vl::GlyphPolyline line;
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        const float advance = proportional ? proportionalAdvance(c, font.code128Glyph) : 1.0f;
        // Centres the design width in this character's own advance instead of in a full cell.
        if (proportional) xoff = (advance - bw / cw) / 2.0f;
        vl::GlyphReader reader(vl::strokeGlyph(font, c));
        while (reader.next(line)) {
            for (int i = 0; i < line.count; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const float y = static_cast<float>(line.y[k]) / h;
                // The slant shears x by the height before yoff is added, so points at glyph height
                // 0 do not move.
                b.x[k] = static_cast<float>(line.x[k]) / cw + m.TextSlant * y + pen + xoff;
                b.y[k] = y + yoff;
            }
            emit(b, line.count, 14);
        }
        pen += advance;
    }

    // The pen now stands at the end of the text, so the underline runs from x0 to there: a bar
    // 0.01 high for solid letters, a single line for the others.
    if ((m.TextFlags & TextStyleBit::Underline) != 0) {
        const float x1 = pen;
        if (m.TextAsLines == 0) {
            b.x[0] = x1, b.y[0] = 0.0f;
            b.x[1] = x0, b.y[1] = 0.0f;
            b.x[2] = x0, b.y[2] = -0.01f;
            b.x[3] = x1, b.y[3] = -0.01f;
            emit(b, 4, 6);
        } else {
            b.x[0] = x0, b.y[0] = -0.04f;
            b.x[1] = x1, b.y[1] = -0.04f;
            emit(b, 2, 0);
        }
    }
    // Must be reached on every path after the save above, or the text font would remain the
    // current stroke font.
    YYGrFontSave(0);
}

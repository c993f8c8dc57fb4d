/*
 * Cuts the characters of one glyph into polylines, each call of GlyphReader::next going on where
 * the last one stopped.
 */
#include "toolkit/graphics/strokefonts/glyphdecoder.h"

namespace vl {

int glyphValue(char c) {
    const std::size_t k = kGlyphAlphabet.find(c);
    return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

bool GlyphReader::next(GlyphPolyline& line) {
    // A polyline needs its two opening points within the glyph.
    if (pos_ + 4 > glyph_.size()) return false;
    line.count = 0;
    auto add = [&](std::size_t at) {
        if (line.count == kGlyphPolylineCapacity) return;
        line.x[static_cast<std::size_t>(line.count)] = glyphValue(glyph_[at]);
        line.y[static_cast<std::size_t>(line.count)] = glyphValue(glyph_[at + 1]);
        ++line.count;
    };
    add(pos_);
    add(pos_ + 2);
    pos_ += 4;
    while (pos_ + 1 < glyph_.size()) {
        // Only the first character of a point can end the line: "0011 2233" gives (0,0), (1,1),
        // and the next call starts at "2233".
        if (glyphValue(glyph_[pos_]) < 0) {
            ++pos_;
            return true;
        }
        add(pos_);
        pos_ += 2;
    }
    pos_ = glyph_.size();
    return true;
}

}  // namespace vl

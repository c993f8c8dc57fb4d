#pragma once
// Platform-internal: text drawn without smoothing, each glyph placed by the pixels it inks.
//
// Without smoothing a glyph is drawn hinted at a whole pixel, while the line's layout places it
// at its face's fractional advance: in a small or narrowed face neighbours run together ("fl"
// reads as a "1") or drift apart ("NewFile" reads as two words), and a point can fall between
// the pixels' centres and leave none. So every glyph keeps a blank column from the one before,
// a gap inside a word stays no wider than the face makes it, a word's gap stays wider than any
// gap inside a word of the line, and a glyph too small to leave a pixel gets the one at its
// middle. The width measured is the width drawn. On a printer's page the glyphs stay where the
// face puts them.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <vector>

namespace plat {

// A line of text laid out once, to be measured and drawn.
class AliasedLine {
public:
    AliasedLine(const QFont& f, QPaintDevice* device, const QString& text);
    // The width drawn, in pixels.
    int width() const { return width_; }
    // Draws the line with its left end at `left` on the baseline at 0 of the painter.
    void draw(QPainter& p, int left) const;

private:
    QList<QGlyphRun> runs_;
    std::vector<QPoint> dots_;  // pixels of glyphs too small to leave one, from the left end on the baseline
    qreal ascent_ = 0;
    int width_ = 0;
};

// The width of the text drawn as one line (the last text measured is remembered: a text is often
// measured again right after it is drawn).
int aliasedTextWidth(const QFont& f, QPaintDevice* device, const QString& text);

}  // namespace plat

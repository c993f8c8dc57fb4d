/*
 * Lays out one line of text and, for an image device, moves its glyphs to whole pixels by the ink
 * they leave. The constructor does the work: it takes the glyph runs from a QTextLayout, looks up
 * each glyph's ink in a store of scratch renderings, and shifts the rest of the line wherever a
 * gap must change. Drawing only replays the placed runs and the single-pixel dots. The ink store
 * and the last measured width are static and have no lock, so calls must not overlap between
 * threads.
 */
#include "platform/qt/aliasedtext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

namespace plat {

namespace {

// The pixel columns a glyph inks, drawn at a whole pixel, from its pen position.
struct Ink {
    // While any is false the columns mean nothing. Both are inclusive, and left is negative where
    // the ink starts before the pen.
    bool any = false;
    int left = 0, right = 0;
};

// Drawn once alone into a scratch image, and kept for its face, size and stretch.
Ink renderedInk(const QFont& f, const QRawFont& face, quint32 glyph) {
    static QHash<QString, Ink> drawn;
    // Family and pixel size come from the raw face, so a substitute face used for some letters, or
    // another resolution, gets its own entry.
    const QString key = f.key() + QLatin1Char('|') + face.familyName() + QLatin1Char('|') +
                        QString::number(face.pixelSize()) + QLatin1Char('|') + QString::number(glyph);
    if (const auto it = drawn.constFind(key); it != drawn.constEnd()) return *it;
    Ink ink;
    const QRectF box = face.boundingRect(glyph);
    if (!box.isEmpty()) {
        const int pad = static_cast<int>(std::ceil(face.pixelSize())) + 4;
        const int width = static_cast<int>(std::ceil(std::max<qreal>(box.right(), 0))) + 2 * pad;
        const int height = static_cast<int>(std::ceil(box.height())) + 2 * pad;
        QImage scratch(width, height, QImage::Format_RGB32);
        scratch.fill(Qt::white);
        {
            QPainter p(&scratch);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setPen(Qt::black);
            QGlyphRun run;
            run.setRawFont(face);
            run.setGlyphIndexes({glyph});
            // Puts the pen at column pad and the box's top at row pad. With pad 16 and ink in
            // columns 17 to 21, the result is left 1, right 5.
            run.setPositions({QPointF(pad, pad - box.top())});
            p.drawGlyphRun(QPointF(0, 0), run);
        }
        int lo = INT_MAX, hi = INT_MIN;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (qRed(row[x]) < 128) lo = std::min(lo, x), hi = std::max(hi, x);
        }
        if (lo <= hi) ink = {true, lo - pad, hi - pad};
    }
    // Sizes come and go with the windows: the store is emptied now and then rather than grow.
    if (drawn.size() > 20000) drawn.clear();
    drawn.insert(key, ink);
    return ink;
}

// The widest gap the face puts between two glyphs of a word in this line, rounded, at least 1.
int widestGapInWord(const QList<QGlyphRun>& runs) {
    int widest = 1;
    // These carry over from run to run, so a word split between two faces is still measured as
    // one.
    bool inked = false, blank = false;
    qreal right = 0;
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
            const QRectF box = face.boundingRect(glyphs[i]);
            if (box.isEmpty()) {
                blank = true;
                continue;
            }
            if (inked && !blank)
                widest = std::max(widest, static_cast<int>(std::lround(places[i].x() + box.left() - right)));
            right = places[i].x() + box.right();
            inked = true, blank = false;
        }
    }
    return widest;
}

}  // namespace

AliasedLine::AliasedLine(const QFont& f, QPaintDevice* device, const QString& text) {
    if (text.isEmpty()) return;
    QTextLayout layout(text, f, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;
    ascent_ = line.ascent();
    runs_ = layout.glyphRuns();
    width_ = QFontMetrics(f, device).horizontalAdvance(text);
    // A printer's page takes the glyphs where the face puts them: it draws them smooth.
    if (!device || device->devType() != QInternal::Image) return;
    const int wordGap = widestGapInWord(runs_) + 1;

    // The sum of the moves so far, added to every later glyph, so that correcting one gap does not
    // spoil the next.
    int shift = 0;
    bool inked = false, blank = false;
    int inkRight = 0;     // the last inked glyph's right column, as placed
    qreal faceRight = 0;  // and as the face places it
    for (QGlyphRun& run : runs_) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> faced = run.positions();
        QList<QPointF> places = faced;
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
            const QRectF box = face.boundingRect(glyphs[i]);
            int pen = static_cast<int>(std::lround(faced[i].x())) + shift;
            places[i].setX(pen);
            if (box.isEmpty()) {
                blank = true;
                continue;
            }
            Ink ink = renderedInk(f, face, glyphs[i]);
            const bool dot = !ink.any;
            if (dot) {
                // Counted from the pen, so the dot moves with its glyph: a face place of 20.4 with
                // no shift and a centre of 1.3 give column 21, which is 1 from a pen at 20.
                const int middle = static_cast<int>(std::floor(faced[i].x() + shift + box.center().x())) - pen;
                ink = {true, middle, middle};
            }
            if (inked) {
                const int blanks = pen + ink.left - inkRight - 1;
                const int faceGap = static_cast<int>(std::lround(faced[i].x() + box.left() - faceRight));
                // The upper limit never falls below the lower, as std::clamp requires. Inside a
                // word, ink ending at column 14 and starting again at 15 leaves 0 blanks, so the
                // glyph moves right by 1; 3 blanks where the face has 1 move it left by 2.
                const int least = blank ? wordGap : 1, most = blank ? INT_MAX : std::max(1, faceGap);
                const int move = std::clamp(blanks, least, most) - blanks;
                shift += move;
                pen += move;
                places[i].setX(pen);
            }
            if (dot)
                dots_.push_back({pen + ink.left, static_cast<int>(std::floor(faced[i].y() - ascent_ + box.center().y()))});
            inkRight = pen + ink.right;
            // Stays in the face's own places, without the shift, because faceGap compares it with
            // the next unshifted glyph.
            faceRight = faced[i].x() + box.right();
            inked = true, blank = false;
        }
        run.setPositions(places);
    }
    width_ += shift;
}

void AliasedLine::draw(QPainter& p, int left) const {
    // The runs are placed from the line's top, so lifting them by the ascent puts the baseline at
    // 0; the dots had it taken off when they were made.
    const QPointF origin(left, -ascent_);
    for (const QGlyphRun& run : runs_) p.drawGlyphRun(origin, run);
    for (const QPoint& d : dots_) p.fillRect(QRect(QPoint(left, 0) + d, QSize(1, 1)), p.pen().color());
}

int aliasedTextWidth(const QFont& f, QPaintDevice* device, const QString& text) {
    static QString lastFont, lastText;
    static int lastWidth = 0;
    // The resolution is part of the key because one point size gives different pixel widths on
    // different devices.
    const QString font = f.key() + QLatin1Char('@') + QString::number(device ? device->logicalDpiX() : 0);
    if (font != lastFont || text != lastText) {
        lastWidth = AliasedLine(f, device, text).width();
        lastFont = font, lastText = text;
    }
    return lastWidth;
}

}  // namespace plat

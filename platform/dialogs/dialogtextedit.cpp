// The multi-line edit of a dialog: a read-only one shows a new text that differs from the last
// only in its last words (the progress of a long command, written as it goes) by laying out and
// drawing only what changed.
#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include "platform/qt/qtdialogcontrols.h"

namespace plat {

namespace {

// Text of the Latin scripts, which runs left to right and whose words are shaped apart from what
// follows them, within one paragraph.
bool latinParagraph(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return c.unicode() < 0x300 && c != '\n' && c != '\r' && c != QChar::Nbsp;
    });
}

}  // namespace

bool DialogTextEdit::replaceTail(const QString& text) {
    QTextDocument& document = *this->document();
    if (!isReadOnly() || textCursor().hasSelection() || !extraSelections().isEmpty()) return false;
    const QTextBlock block = document.lastBlock();
    QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) return false;  // not laid out: nothing drawn to keep
    const QString shown = block.text();
    const qsizetype start = block.position();
    if (text.size() < start || (start > 0 && QStringView(text).first(start) != QStringView(document.toPlainText()).first(start)))
        return false;
    const QStringView was(shown), now = QStringView(text).sliced(start);
    if (!latinParagraph(was) || !latinParagraph(now)) return false;
    qsizetype kept = 0;
    while (kept < was.size() && kept < now.size() && was[kept] == now[kept]) ++kept;
    while (kept > 0 && was[kept - 1] != ' ' && was[kept - 1] != '\t') --kept;  // back to its word's start
    if (kept == 0) return false;
    // The lines before the first changed word, and that word's line's start, stay where they were.
    struct Place {
        int lines, line, lineStart;
        bool operator==(const Place&) const = default;
    };
    const auto place = [&] {
        const QTextLine line = layout->lineForTextPosition(static_cast<int>(kept));
        return Place{layout->lineCount(), line.lineNumber(), line.textStart()};
    };
    const Place before = place();
    QAbstractTextDocumentLayout* paragraphs = document.documentLayout();
    const QSizeF size = paragraphs->documentSize();
    {
        // The edit's repaint of the whole paragraph, asked for by its layout, is left out.
        const QSignalBlocker quiet(paragraphs);
        const bool undo = document.isUndoRedoEnabled();
        document.setUndoRedoEnabled(false);
        QTextCursor tail(&document);
        tail.beginEditBlock();  // where the cursor moves, nothing is laid out for it
        tail.setPosition(static_cast<int>(start + kept));
        tail.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
        tail.insertText(now.sliced(kept).toString());
        tail.endEditBlock();
        document.setUndoRedoEnabled(undo);
        paragraphs->blockBoundingRect(block);  // laid out now
    }
    if (paragraphs->documentSize() != size) emit paragraphs->documentSizeChanged(paragraphs->documentSize());
    tail_ = {};
    if (layout->lineCount() == 0 || place() != before) {
        viewport()->update();
        return true;
    }
    // From the first changed word (and a glyph's overhang left of it, a line's height) to the
    // paragraph's end, a pixel more above and below, as the lines' places are not whole pixels.
    const QPointF at = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLine line = layout->lineForTextPosition(static_cast<int>(kept));
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    const qreal from = line.cursorToX(static_cast<int>(kept)) - line.height();
    const int top = qFloor(at.y() + line.y()) - 1, bottom = qCeil(at.y() + line.y() + line.height()) + 1;
    const int foot = qCeil(at.y() + last.y() + last.height()) + 1;
    const int right = viewport()->width();
    const QRect first(QPoint(qFloor(at.x() + from), top), QPoint(right, bottom));
    if (foot > bottom) {
        viewport()->update(QRegion(first) + QRect(QPoint(0, bottom), QPoint(right, foot)));
        return true;
    }
    if (document.blockCount() == 1 && layout->lineCount() == 1) tail_ = first, tailFrom_ = from, tailStart_ = static_cast<int>(kept);
    viewport()->update(first);
    return true;
}

// The area replaceTail left, alone: the glyphs that reach into it, over the background the
// viewport was filled with, as the whole paint draws them there.
void DialogTextEdit::paintEvent(QPaintEvent* e) {
    const QRect tail = std::exchange(tail_, QRect());
    const QTextBlock block = document()->firstBlock();
    if (tail.isEmpty() || !tail.contains(e->rect()) || textCursor().hasSelection() || !block.layout() ||
        block.layout()->lineCount() != 1) {
        QPlainTextEdit::paintEvent(e);
        return;
    }
    QPainter painter(viewport());
    painter.setClipRegion(e->region());
    painter.setPen(palette().text().color());
    const QPointF at = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLine line = block.layout()->lineAt(0);
    // A glyph that starts a line's height or more before the area does not reach into it. Those
    // of the characters shortly before it are placed; where even the first of them is within
    // reach, those of the whole line.
    const qreal reach = tailFrom_ - line.height();
    constexpr int before = 16;
    QList<QGlyphRun> runs = line.glyphRuns(std::max(line.textStart(), tailStart_ - before));
    if (tailStart_ - before > line.textStart() &&
        (runs.isEmpty() || runs.front().positions().isEmpty() || runs.front().positions().front().x() >= reach))
        runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        const auto first = std::find_if(places.begin(), places.end(), [&](const QPointF& p) { return p.x() >= reach; });
        const qsizetype skipped = first - places.begin();
        if (skipped == places.size()) continue;
        run.setRawData(glyphs.constData() + skipped, places.constData() + skipped, static_cast<int>(places.size() - skipped));
        painter.drawGlyphRun(at, run);
    }
}

}  // namespace plat

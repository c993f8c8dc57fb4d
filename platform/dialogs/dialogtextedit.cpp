// The multi-line edit of a dialog: a read-only one shows a new text that differs from the last
// only in its last words (the progress of a long command, written as it goes) by laying out and
// drawing only what changed.
#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include "platform/qt/paintnow.h"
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

// The glyphs of the line's characters from `from` on (count of them; -1 to the line's end) that
// stand at reach or further right. A glyph that starts a line's height or more before an area does
// not reach into it, so those of some characters before it are enough; where even the first of
// them stands within reach, those from the line's start are taken.
QList<QGlyphRun> glyphsReaching(const QTextLine& line, int from, int count, qreal reach) {
    QList<QGlyphRun> runs = line.glyphRuns(from, count);
    if (from > line.textStart() &&
        (runs.isEmpty() || runs.front().positions().isEmpty() || runs.front().positions().front().x() >= reach))
        runs = line.glyphRuns(line.textStart(), count < 0 ? -1 : from + count - line.textStart());
    QList<QGlyphRun> reaching;
    for (QGlyphRun& run : runs) {
        const QList<QPointF> places = run.positions();
        const qsizetype skipped =
            std::find_if(places.begin(), places.end(), [&](const QPointF& p) { return p.x() >= reach; }) - places.begin();
        if (skipped == places.size()) continue;
        run.setGlyphIndexes(run.glyphIndexes().sliced(skipped));
        run.setPositions(places.sliced(skipped));
        reaching.append(run);
    }
    return reaching;
}

constexpr int kCharactersBefore = 16;  // whose glyphs are looked at before an area drawn again

}  // namespace

void replaceTextFrom(QTextDocument& document, int position, const QString& text) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor tail(&document);
    tail.beginEditBlock();  // where the cursor moves, nothing is laid out for it
    tail.setPosition(position);
    tail.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
    tail.insertText(text);
    tail.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

DialogTextEdit::DialogTextEdit(QWidget* parent) : QPlainTextEdit(parent), words_(std::make_unique<QTextLayout>()) {
    words_->setCacheEnabled(true);
}

DialogTextEdit::~DialogTextEdit() = default;

void DialogTextEdit::forgetPlaces() { dropSplit(); }

void DialogTextEdit::dropSplit() {
    settle();
    split_.reset();
}

bool DialogTextEdit::shows(const QString& text) const { return pending_ ? *pending_ == text : toPlainText() == text; }

// As the write that showed the words would have done it: without the edit's signals, and
// without the layout's repaint of the whole paragraph.
void DialogTextEdit::settle() {
    if (!pending_) return;
    const QString text = *std::exchange(pending_, std::nullopt);
    const QSignalBlocker quietEdit(this);
    const QSignalBlocker quiet(document()->documentLayout());
    replaceTextFrom(*document(), split_->at - 1, text.sliced(split_->at - 1));
}

bool DialogTextEdit::event(QEvent* e) {
    settle();
    return QPlainTextEdit::event(e);
}

bool DialogTextEdit::viewportEvent(QEvent* e) {
    settle();
    return QPlainTextEdit::viewportEvent(e);
}

void DialogTextEdit::resizeEvent(QResizeEvent* e) {
    dropSplit();
    QPlainTextEdit::resizeEvent(e);
}

void DialogTextEdit::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) dropSplit();
    QPlainTextEdit::changeEvent(e);
}

void DialogTextEdit::scrollContentsBy(int dx, int dy) {
    dropSplit();
    QPlainTextEdit::scrollContentsBy(dx, dy);
}

bool DialogTextEdit::replaceTail(const QString& text) {
    QTextDocument& document = *this->document();
    if (!isReadOnly() || textCursor().hasSelection() || !extraSelections().isEmpty()) {
        dropSplit();
        return false;
    }
    if (replaceWordsAfterSplit(text)) return true;
    dropSplit();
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
        replaceTextFrom(document, static_cast<int>(start + kept), now.sliced(kept).toString());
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
    if (document.blockCount() == 1 && layout->lineCount() == 1) {
        tail_ = first, tailFrom_ = from, tailStart_ = static_cast<int>(kept), repaint_ = Repaint::Line;
        keepSplit(line, static_cast<int>(kept), at);
    }
    viewport()->update(first);
    return true;
}

// The split at the start of the word just changed in a one-line text laid out, for the next
// texts: where the blank before it stands and the glyphs shortly before it, as laid out.
void DialogTextEdit::keepSplit(const QTextLine& line, int at, QPointF origin) {
    const QString text = document()->firstBlock().text();
    if (at < 1 || text[at - 1] != ' ' || lineWrapMode() == NoWrap) return;
    Split split;
    split.at = at;
    split.lead = text.first(at);
    split.origin = origin;
    split.x = line.cursorToX(at - 1);
    split.y = line.y();
    split.right = line.x() + line.width();
    split.height = line.height();
    // Reaching the area drawn again: from two lines' heights before the blank.
    const int from = std::max(0, at - 1 - kCharactersBefore);
    split.before = glyphsReaching(line, from, at - 1 - from, split.x - 2 * split.height);
    split_ = std::move(split);
    shown_ = nullptr;
}

DialogTextEdit::Written& DialogTextEdit::written(const QString& text, QStringView words) {
    const QFont font = document()->defaultFont();
    if (font != writtenFont_ || written_.size() >= 4096) {
        shown_ = nullptr;
        written_.clear();
        pictureBytes_ = 0;
        writtenFont_ = font;
    }
    Written& w = written_[text];
    // A text is shaped again where it is written after a split elsewhere in it.
    if (w.at == split_->at) return w;
    pictureBytes_ -= w.picture.image.sizeInBytes();
    w = Written{};
    w.at = split_->at;
    words_->setFont(font);
    words_->setText(words.toString());
    words_->beginLayout();
    QTextLine line = words_->createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    words_->endLayout();
    w.runs = line.glyphRuns();
    w.width = w.reach = line.naturalTextWidth();
    for (const QGlyphRun& run : w.runs) w.reach = std::max(w.reach, run.boundingRect().right());
    return w;
}

// A text that keeps the one-line text's words up to the split: the words after it shaped alone
// from its blank, which ends the words before it as it did (their glyphs and places stay), and
// the paragraph's text replaced without laying it out. False where the text does not keep them,
// or would not end on the line.
bool DialogTextEdit::replaceWordsAfterSplit(const QString& text) {
    if (!split_ || text.size() <= split_->at || !text.startsWith(split_->lead)) return false;
    const QStringView now(text);
    if (!latinParagraph(now)) return false;
    // A change that starts a word or more past the split goes the longer way once, which splits
    // the text again before the word that changed: its next steps shape and draw that word alone.
    const QString shownText = pending_ ? *pending_ : document()->firstBlock().text();
    qsizetype same = split_->at;
    while (same < text.size() && same < shownText.size() && text[same] == shownText[same]) ++same;
    if (now.sliced(split_->at, same - split_->at).contains(' ')) return false;
    const QStringView words = now.sliced(split_->at - 1);
    if (words.contains('\t')) return false;
    Written& shaped = written(text, words);
    if (split_->x + shaped.width >= split_->right - 1) return false;
    shown_ = &shaped;
    // Into the document when something asks for it, replaced there from their blank on: a change
    // that reaches past the paragraph's end is not laid out at once by the edit's layout, as a
    // change within it is. The document is told once the program goes back to its events, for
    // what reads it without an event to the edit.
    pending_ = text;
    if (!settlePosted_) {
        settlePosted_ = true;
        QMetaObject::invokeMethod(this, [this] { settlePosted_ = false; }, Qt::QueuedConnection);
    }
    // From the blank (and a glyph's overhang left of it, a line's height) to the line's end.
    const QPointF at = split_->origin;
    const qreal from = split_->x - split_->height;
    tail_ = QRect(QPoint(qFloor(at.x() + from), qFloor(at.y() + split_->y) - 1),
                  QPoint(viewport()->width(), qCeil(at.y() + split_->y + split_->height) + 1));
    tailFrom_ = from;
    repaint_ = Repaint::AfterSplit;
    if (!paintAfterSplitNow()) viewport()->update(tail_);
    return true;
}

// The glyphs kept before the split that reach the area, and the words after it.
void DialogTextEdit::paintAfterSplit(QPainter& painter) {
    for (const QGlyphRun& run : split_->before) painter.drawGlyphRun(split_->origin, run);
    paintWordsAfterSplit(painter);
}

void DialogTextEdit::paintWordsAfterSplit(QPainter& painter) {
    const QPointF words = split_->origin + QPointF(split_->x, split_->y);
    for (const QGlyphRun& run : shown_->runs) painter.drawGlyphRun(words, run);
}

// The area replaceWordsAfterSplit left, painted straight into the window as the paint event
// would paint it there: the text's picture (the split's face, the background and the glyphs
// before the blank over it, in whole pixels, with the words drawn over it) copied in, and the face
// again where the words before reached further. False where the viewport must be repainted
// instead.
bool DialogTextEdit::paintAfterSplitNow() {
    QWidget& view = *viewport();
    // Glyphs moved by whole pixels of a scaled window would not fall on the same parts of them.
    if (view.devicePixelRatioF() != 1.0) return false;
    const QRect area = tail_ & view.rect();
    if (area.isEmpty()) return false;
    Split& split = *split_;
    const QPointF words = split.origin + QPointF(split.x, split.y);
    // A pixel past the words' reach, for the edge of a glyph smoothed into the next pixel.
    const int right = std::clamp(qCeil(words.x() + shown_->reach) + 1, area.left() + 1, area.right() + 1);
    const QRect place(area.topLeft(), QPoint(right - 1, area.bottom()));
    const QRect left(QPoint(right, area.top()), QPoint(std::min(split.shownTo, area.right() + 1) - 1, area.bottom()));
    PaintNow now(view, QRegion(place) + left);
    if (!now) return false;
    const QColor pen = palette().text().color();
    if (split.face.size() != area.size() || split.face.format() != now.format() ||
        split.faceBackground != now.background() || split.facePen != pen) {
        split.face = QImage(area.size(), now.format());
        split.face.fill(now.background());
        QPainter on(&split.face);
        on.translate(-area.topLeft());
        on.setPen(pen);
        for (const QGlyphRun& run : split.before) on.drawGlyphRun(split.origin, run);
        split.faceBackground = now.background();
        split.facePen = pen;
    }
    const QImage& picture = pictureOf(*shown_, place, words, pen);
    now.copy(picture, picture.rect(), place.topLeft());
    if (!left.isEmpty()) now.copy(split.face, left.translated(-area.topLeft()), left.topLeft());
    split.shownTo = right;
    tail_ = {};
    repaint_ = Repaint::Whole;
    return true;
}

const QImage& DialogTextEdit::pictureOf(Written& w, const QRect& place, QPointF words, const QColor& pen) {
    constexpr qsizetype kPictureBytes = 8 << 20;
    const Split& split = *split_;
    Picture& kept = w.picture;
    if (kept.place == place && kept.words == words && kept.image.format() == split.face.format() &&
        kept.background == split.faceBackground && kept.pen == pen)
        return kept.image;
    if (pictureBytes_ > kPictureBytes) {
        for (auto& [text, other] : written_) other.picture = {};
        pictureBytes_ = 0;
    }
    pictureBytes_ -= kept.image.sizeInBytes();
    kept = Picture{split.face.copy(QRect(QPoint(0, 0), place.size())), place, words, split.faceBackground, pen};
    QPainter on(&kept.image);
    on.translate(-place.topLeft());
    on.setPen(pen);
    paintWordsAfterSplit(on);
    pictureBytes_ += kept.image.sizeInBytes();
    return kept.image;
}

void DialogTextEdit::hideEvent(QHideEvent* e) {
    for (auto& [text, w] : written_) w.picture = {};
    pictureBytes_ = 0;
    QPlainTextEdit::hideEvent(e);
}

// The area replaceTail left, alone: the glyphs that reach into it, over the background the
// viewport was filled with, as the whole paint draws them there.
void DialogTextEdit::paintEvent(QPaintEvent* e) {
    if (split_) split_->shownTo = std::numeric_limits<int>::max();
    const QRect tail = std::exchange(tail_, QRect());
    const Repaint repaint = std::exchange(repaint_, Repaint::Whole);
    const QTextBlock block = document()->firstBlock();
    const bool alone = !tail.isEmpty() && tail.contains(e->rect()) && !textCursor().hasSelection();
    if (alone && repaint == Repaint::AfterSplit && split_ && shown_) {
        QPainter painter(viewport());
        painter.setClipRegion(e->region());
        painter.setPen(palette().text().color());
        paintAfterSplit(painter);
        return;
    }
    if (!alone || repaint != Repaint::Line || !block.layout() || block.layout()->lineCount() != 1) {
        QPlainTextEdit::paintEvent(e);
        return;
    }
    QPainter painter(viewport());
    painter.setClipRegion(e->region());
    painter.setPen(palette().text().color());
    const QPointF at = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLine line = block.layout()->lineAt(0);
    const int from = std::max(line.textStart(), tailStart_ - kCharactersBefore);
    for (const QGlyphRun& run : glyphsReaching(line, from, -1, tailFrom_ - line.height())) painter.drawGlyphRun(at, run);
}

}  // namespace plat

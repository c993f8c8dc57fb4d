// The viewer kind of the editor control (platform/qt/qteditor.h): a read-only text of any length
// held as TextLines, its formats as runs over positions, laid out and painted a paragraph at a
// time where it shows, with the caret, the selection, the keys, the mouse and the scrolling of
// Qt's plain text editor.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <limits>
#include <cmath>

#include "platform/qt/qteditor.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qtkeys.h"

namespace plat {

namespace {

// Horizontally the margin is part of each laid-out line's position; vertically topOffset adds it
// above the first line and paragraphHeight below the last paragraph, so paragraph heights in
// between carry none.
constexpr double Margin = 4;  // around the text, as a document has it
constexpr int kProtect = QTextFormat::UserProperty + 1;
// The mask BulletBit - 1 = 3 leaves room for the four alignments, 0 to 3. A justified paragraph
// with a bullet is stored as 3 | 4 = 7.
constexpr unsigned char BulletBit = 4;  // of a paragraph style; the alignment in the bits below
constexpr double ListIndent = 40;      // a bulleted paragraph's, a rich document's indent step

// A selection copied: its text, and the same as rich text when a reader asks for it.
class SelectionData : public QMimeData {
public:
    // Holds its own copy of the paragraphs, so the clipboard can still give the rich text after
    // the viewer's text has changed. The plain text is stored at once; the HTML waits for a
    // reader.
    SelectionData(std::vector<Paragraph> paragraphs, const QFont& font, QString text)
        : paragraphs_(std::move(paragraphs)), font_(font) {
        setText(text);
    }
    QStringList formats() const override { return {"text/plain", "text/html"}; }

protected:
    // Builds a document from the paragraphs each time HTML is asked for, which spares an ordinary
    // copy that work. Anything else goes to the base class, which finds the text set in the
    // constructor.
    QVariant retrieveData(const QString& mime, QMetaType type) const override {
        if (mime != "text/html") return QMimeData::retrieveData(mime, type);
        QTextDocument doc;
        doc.setDefaultFont(font_);
        fillDocument(doc, paragraphs_);
        return doc.toHtml();
    }

private:
    std::vector<Paragraph> paragraphs_;
    QFont font_;
};

// The standard text-editing keys a text control keeps from the program's shortcuts.
bool commonEditKey(const QKeyEvent* k) {
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m == Qt::NoModifier || m == Qt::ShiftModifier || m == Qt::KeypadModifier) {
        if (k->key() < Qt::Key_Escape) return true;
        switch (k->key()) {
            case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Delete: case Qt::Key_Home: case Qt::Key_End:
            case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
            case Qt::Key_Tab:
                return true;
            default: return false;
        }
    }
    for (QKeySequence::StandardKey s :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Undo,
          QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
          QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
          QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectAll})
        if (k->matches(s)) return true;
    return false;
}

}  // namespace

// formats_ starts with one default format at index 0. runFormat gives that index wherever no run
// reaches, so entry 0 must stay the default.
TextViewer::TextViewer(EditorPrivate* d, QWidget* parent) : QAbstractScrollArea(parent), d_(d), formats_(1) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setRichTextTabs(option_);
    // settingBars_ is set while the viewer moves the bar itself. Without the test, each of those
    // moves would come back here as a request to scroll.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingBars_) setTopLine(value);
    });
    // A page of the bar pages as the page keys do, without the caret.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        // Qt emits actionTriggered after moving the slider position but before taking it as the
        // value, so the value that setTop gives the bar during pageUpDown replaces the bar's own
        // page step.
        if (action == QAbstractSlider::SliderPageStepAdd || action == QAbstractSlider::SliderPageStepSub)
            pageUpDown(action == QAbstractSlider::SliderPageStepAdd, false, false);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { viewport()->update(); });
    // The counts must have their size before the bars are worked out, since updateScrollBars lays
    // out paragraphs and every layout notes its lines in them.
    resetLineCounts();
    updateScrollBars();
}

TextViewer::~TextViewer() = default;

// ---- the text

QString TextViewer::paragraphText(int paragraph) const {
    const std::string_view s = text_.stored(paragraph);
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    q.append(QString(text_.endBlanks(paragraph), QChar(' ')));
    return q;
}

// Ends every reference layout() has given out. The line counts stay: where a caller does not reset
// them, noteLines corrects each by the difference when its paragraph is laid out again.
void TextViewer::forgetLayouts() { layouts_.clear(); }

// Takes over a whole new text and drops all that was tied to the old one: runs, formats, styles,
// layouts, caret and scroll position. The line counts are sized anew before updateScrollBars,
// which needs them, and listeners are told last, when the state is consistent again.
void TextViewer::setLines(TextLines text) {
    text_ = std::move(text);
    runs_.clear();
    formats_.assign(1, QTextCharFormat());
    styles_.clear();
    typing_.reset();
    forgetLayouts();
    resetLineCounts();
    widest_ = 0;
    modified_ = false;
    top_ = topLine_ = 0;
    anchor_ = caret_ = 0;
    caretX_ = -1;
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    edited();
    selectionMoved();
}

// The runs from `from` on move by `inserted - (to - from)`; the new text takes `format`.
void TextViewer::shiftRuns(int from, int to, int inserted, int format) {
    const int after = runFormat(to);
    const int delta = inserted - (to - from);
    std::map<int, int> shifted;
    for (const auto& [at, f] : runs_) {
        if (at < from) shifted.emplace_hint(shifted.end(), at, f);
        else if (at > to) shifted.emplace_hint(shifted.end(), at + delta, f);
    }
    shifted[from + inserted] = after;
    runs_ = std::move(shifted);
    setRunFormat(from, from + inserted, format);
}

// The edit behind removeSelection. The format, the touched paragraphs and the old length are all
// read before text_ changes, because runs and styles are still numbered by the old text.
// Afterwards the caret stands behind the new text with nothing selected.
void TextViewer::replace(int from, int to, std::string_view utf8) {
    const int n = length();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, 0, n);
    if (from > to) std::swap(from, to);
    // The format a cursor at `to` has, as typing over a selection takes it.
    const int format = formatIndex(cursorFormat(to));
    const int first = text_.lineOf(from), last = text_.lineOf(to);
    const int before = text_.lineCount();
    text_.replace(from, to, utf8);
    // Counted from the lengths, not from utf8.size(): positions are UTF-16 characters and "\r" is
    // dropped. With 10 positions, 3 of them replaced and 12 afterwards, 12 - (10 - 3) = 5 were
    // inserted.
    const int inserted = text_.length() - (n - (to - from));
    shiftRuns(from, to, inserted, format);
    if (!styles_.empty()) {
        // The new paragraphs take the style of the first one touched.
        const unsigned char style = styles_[static_cast<std::size_t>(first)];
        styles_.erase(styles_.begin() + first, styles_.begin() + last + 1);
        // The count is the touched paragraphs plus the change in the total. Two touched paragraphs
        // of five, replaced by text with one line end between them, leave five: 5 - 5 + 2 = 2
        // styles go in for the 2 taken out.
        styles_.insert(styles_.begin() + first, static_cast<std::size_t>(text_.lineCount() - before + last - first + 1), style);
    }
    forgetLayouts();
    resetLineCounts();
    modified_ = true;
    typing_.reset();
    anchor_ = caret_ = from + inserted;
    caretX_ = -1;
    // The text may have become shorter, and updateScrollBars reads the top paragraph, so top_ has
    // to be in range first.
    top_ = std::min(top_, text_.lineCount() - 1), topLine_ = 0;
    updateScrollBars();
    viewport()->update();
    edited();
    selectionMoved();
}

// Adds at the end without disturbing the view: the scroll position and the other paragraphs'
// layouts stay. It clears modified_ and sends neither Edited nor TextSelected, even when the caret
// moves along with the end. New text takes the format a caret at the old end has, new paragraphs
// the last one's style.
void TextViewer::append(std::string_view utf8) {
    const int n = length();
    const int format = formatIndex(cursorFormat(n));
    const int before = text_.lineCount();
    text_.append(utf8);
    shiftRuns(n, n, text_.length() - n, format);
    if (!styles_.empty())
        styles_.resize(static_cast<std::size_t>(text_.lineCount()), styles_[static_cast<std::size_t>(before - 1)]);
    layouts_.erase(before - 1);  // the last paragraph may have grown
    resetLineCounts();
    // A caret at the very end goes on with the text.
    if (anchor_ == n) anchor_ = length();
    if (caret_ == n) caret_ = length();
    modified_ = false;
    updateScrollBars();
    viewport()->update();
}

void TextViewer::removeSelection() {
    if (anchor_ != caret_) replace(anchor_, caret_, {});
}

// ---- formats

int TextViewer::formatIndex(const QTextCharFormat& f) {
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == f) return static_cast<int>(i);
    formats_.push_back(f);
    return static_cast<int>(formats_.size() - 1);
}

// A run is stored by its start alone and reaches to the next one, so the format is that of the
// last run starting at or before the position. Position -1 is a valid question: cursorFormat asks
// it for an empty first paragraph.
int TextViewer::runFormat(int position) const {
    auto it = runs_.upper_bound(position);
    if (it == runs_.begin()) return 0;
    return std::prev(it)->second;
}

// Gives `from` up to but not including `to` one format. With runs {0:1, 10:0}, setting 4 to 6 to
// format 2 gives {0:1, 4:2, 6:1, 10:0}. An empty range changes nothing.
void TextViewer::setRunFormat(int from, int to, int format) {
    if (to <= from) return;
    // Read before the runs are erased: it is what must hold again from `to` on, and the run that
    // gives it may start inside the range.
    const int after = runFormat(to);
    runs_.erase(runs_.lower_bound(from), runs_.upper_bound(to));
    runs_[from] = format;
    runs_[to] = after;
    // No run starts where the one before has its format.
    const auto redundant = [this](std::map<int, int>::iterator it) {
        const int before = it == runs_.begin() ? 0 : std::prev(it)->second;
        return before == it->second;
    };
    auto at = runs_.find(to);
    if (redundant(at)) runs_.erase(at);
    at = runs_.find(from);
    if (redundant(at)) runs_.erase(at);
}

QTextCharFormat TextViewer::formatOf(int position) const { return formats_[static_cast<std::size_t>(runFormat(position))]; }

// The format of the character before the caret, as typing goes on from it, but at the start of a
// paragraph with text that of its first character. In an empty paragraph the position before is
// the preceding paragraph's end, so that line end carries the empty paragraph's format.
QTextCharFormat TextViewer::cursorFormat(int position) const {
    position = std::clamp(position, 0, length());
    const int p = text_.lineOf(position);
    if (position == text_.lineStart(p) && text_.lineLength(p) > 0) return formatOf(position);
    return formatOf(position - 1);
}

// Merges each range's format into what the text has there, so properties the range does not set
// survive. Ranges are applied in order, a later one on top of the result of an earlier one, and
// may be given backwards.
void TextViewer::format(const std::vector<FormatRange>& ranges) {
    const int n = length();
    for (const FormatRange& r : ranges) {
        QTextCharFormat q = qtFormat(r.format);
        clearAutomaticColours(q, r.format);
        // A range past the text also gives its format to the start of the last paragraph, which
        // text put into it while it is empty takes.
        const int lastStart = text_.lineStart(text_.lineCount() - 1) - 1;
        const int from = std::clamp(std::min(r.from, r.to), 0, n), to = std::clamp(std::max(r.from, r.to), 0, n);
        std::vector<std::pair<int, int>> stretches;
        if (from < to) stretches.emplace_back(from, to);
        if (std::max(r.from, r.to) > n) stretches.emplace_back(lastStart, lastStart + 1);
        for (const auto& [a, b] : stretches) {
            // Each run inside keeps what the change does not set.
            std::vector<std::pair<int, int>> parts;  // start, format
            for (int at = a; at < b;) {
                const auto next = runs_.upper_bound(at);
                const int end = next == runs_.end() ? b : std::min(next->first, b);
                parts.emplace_back(at, runFormat(at));
                at = end;
            }
            for (std::size_t k = 0; k < parts.size(); ++k) {
                QTextCharFormat g = formats_[static_cast<std::size_t>(parts[k].second)];
                g.merge(q);
                clearAutomaticColours(g, r.format);
                const int end = k + 1 < parts.size() ? parts[k + 1].first : b;
                setRunFormat(parts[k].first, end, formatIndex(g));
            }
        }
    }
    forgetLayouts();
    modified_ = true;
    viewport()->update();
    edited();
}

// A format set by setCaretFormat holds until the caret moves or the text is replaced; then the
// text around the caret decides again.
QTextCharFormat TextViewer::caretFormat() const { return typing_ ? *typing_ : cursorFormat(caret_); }

void TextViewer::setCaretFormat(const QTextCharFormat& f) { typing_ = f; }

// Goes run by run, and in a protected run paragraph by paragraph, until it meets a character.
bool TextViewer::rangeProtected(int from, int to) const {
    // Paragraph ends carry no text: only characters count.
    const int end = std::min(to, length());
    for (int at = std::max(from, 0); at < end;) {
        const auto next = runs_.upper_bound(at);
        const int stop = next == runs_.end() ? end : std::min(next->first, end);
        if (formatOf(at).boolProperty(kProtect))
            for (int p = text_.lineOf(at); p < text_.lineCount() && text_.lineStart(p) < stop; ++p) {
                // In "ab", line end, "cd" with only the line end at 2 protected, a = 2 and b =
                // min(3, 0 + 2) = 2, so nothing counts and the range is not protected.
                const int a = std::max(at, text_.lineStart(p)), b = std::min(stop, text_.lineStart(p) + text_.lineLength(p));
                if (a < b) return true;
            }
        at = stop;
    }
    return false;
}

// styles_ stays empty until a paragraph differs from left-aligned without bullet; from then on it
// has one byte per paragraph. Whoever changes the number of paragraphs must keep it in step, as
// replace and append do.
Alignment TextViewer::alignment(int paragraph) const {
    if (styles_.empty()) return Alignment::Left;
    return static_cast<Alignment>(styles_[static_cast<std::size_t>(paragraph)] & (BulletBit - 1));
}

bool TextViewer::bullet(int paragraph) const {
    return !styles_.empty() && (styles_[static_cast<std::size_t>(paragraph)] & BulletBit);
}

// A default style on a text without styles is dropped at once, so that a plain text needs no byte
// per paragraph. Only this paragraph's layout is discarded; its next one corrects the line count
// if the indent breaks it differently.
void TextViewer::setParagraphStyle(int paragraph, Alignment a, bool bullet) {
    const auto style = static_cast<unsigned char>(static_cast<unsigned char>(a) | (bullet ? BulletBit : 0));
    if (styles_.empty() && style == 0) return;
    styles_.resize(static_cast<std::size_t>(text_.lineCount()), 0);
    styles_[static_cast<std::size_t>(paragraph)] = style;
    layouts_.erase(paragraph);
    viewport()->update();
}

// Gives every paragraph the range touches, its runs cut to the range. A range that ends just after
// a line end therefore closes with a paragraph without runs: 0 to 3 of "ab", line end, "cd" gives
// "ab" and an empty one. With `to` before `from` the range is empty.
std::vector<Paragraph> TextViewer::paragraphs(int from, int to) const {
    std::vector<Paragraph> out;
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    for (int p = text_.lineOf(from), last = text_.lineOf(to); p <= last; ++p) {
        Paragraph q;
        q.alignment = alignment(p);
        q.bullet = bullet(p);
        const int start = text_.lineStart(p);
        const int end = std::min(to, start + text_.lineLength(p));
        for (int at = std::max(from, start); at < end;) {
            const auto next = runs_.upper_bound(at);
            const int stop = next == runs_.end() ? end : std::min(next->first, end);
            q.runs.push_back(runOf(formatOf(at), QString::fromStdString(text_.text(at, stop))));
            at = stop;
        }
        out.push_back(std::move(q));
    }
    return out;
}

// Works out text, run starts and styles first, then installs the text through setLines and lays
// the formats over it, because setLines clears runs, formats and styles. Listeners are thus told
// by setLines before the formats and styles are in place.
void TextViewer::setParagraphs(const std::vector<Paragraph>& paragraphs) {
    TextLines text;
    std::vector<std::pair<int, int>> runs;  // start, format
    std::vector<unsigned char> styles;
    int at = 0;
    formats_.assign(1, QTextCharFormat());
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        if (i > 0) {
            text.append("\n");
            ++at;
        }
        for (const TextRun& r : p.runs) {
            CharFormat f;
            f.face = r.face, f.points = r.points;
            f.bold = r.bold, f.italic = r.italic, f.underline = r.underline, f.protect = r.protect;
            f.colour = r.colour, f.background = r.background;
            runs.emplace_back(at, formatIndex(qtFormat(f)));
            text.append(r.text);
            at = text.length();
        }
        styles.push_back(static_cast<unsigned char>(static_cast<unsigned char>(p.alignment) | (p.bullet ? BulletBit : 0)));
    }
    // formatIndex has filled the table that setLines is about to reset, and the run list holds
    // indexes into it, so the table is carried across.
    const std::vector<QTextCharFormat> formats = formats_;
    setLines(std::move(text));
    formats_ = formats;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // Each run reaches to the start of the next, over any line end between them; the last one
        // also covers the position after the text. A run with empty text has the same start as its
        // successor, and setRunFormat then leaves it out.
        const int end = k + 1 < runs.size() ? runs[k + 1].first : length() + 1;
        // A paragraph end takes the format of what stands before it.
        setRunFormat(runs[k].first, end, runs[k].second);
    }
    if (std::any_of(styles.begin(), styles.end(), [](unsigned char s) { return s != 0; })) {
        styles.resize(static_cast<std::size_t>(text_.lineCount()), 0);
        styles_ = std::move(styles);
    }
    layOutAnew();  // the lines laid out meanwhile had neither their formats nor their styles
}

// ---- caret and selection

void TextViewer::select(int anchor, int caret) {
    const int n = length();
    anchor = std::clamp(anchor, 0, n);
    caret = std::clamp(caret, 0, n);
    if (anchor == anchor_ && caret == caret_) return;
    if (caret != caret_) typing_.reset();
    // The height kept for a run of page keys ends with any other selection change; pageUpDown sets
    // paging_ to keep it through its own.
    if (!paging_) pageCaretY_.reset();
    anchor_ = anchor;
    caret_ = caret;
    restartBlink();
    viewport()->update();
    selectionMoved();
}

// Clearing caretX_ makes the next vertical move start from the caret's new column. lineMove calls
// select directly for that reason.
void TextViewer::moveCaret(int position, bool keepAnchor) {
    caretX_ = -1;
    select(keepAnchor ? anchor_ : position, position);
}

void TextViewer::setWrap(bool wrap) {
    wrap_ = wrap;
    option_.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    layOutAnew();
}

// For changes that alter how every paragraph breaks, such as font or wrapping. The top paragraph
// stays, but the line within it goes back to 0, as the old line number means nothing in a new
// layout.
void TextViewer::layOutAnew() {
    forgetLayouts();
    resetLineCounts();
    widest_ = 0;
    topLine_ = 0;
    updateScrollBars();
    viewport()->update();
}

// The caller hands the result on to the clipboard or a drag, which takes ownership. No-break
// spaces become ordinary blanks in the plain text; the paragraphs for the rich text keep them.
QMimeData* TextViewer::selectionData() const {
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    QString plain = QString::fromStdString(text_.text(from, to));
    plain.replace(QChar::Nbsp, QChar(' '));
    return new SelectionData(paragraphs(from, to), font(), plain);
}

void TextViewer::copy() const {
    if (anchor_ != caret_) QGuiApplication::clipboard()->setMimeData(selectionData());
}

// Setting the font raises FontChange, and changeEvent lays the text out anew. A step that would
// bring the size to 0 or below leaves the font as it is.
void TextViewer::zoom(int steps) {
    QFont f = font();
    const double size = f.pointSizeF() + steps;
    if (size <= 0) return;
    f.setPointSizeF(size);
    setFont(f);
}

// TextSelected carries the selection's smaller position in x and its larger in y, whichever end
// the caret is at; they are equal when nothing is selected.
void TextViewer::tell(EventKind kind) {
    if (!d_) return;
    Event e;
    e.kind = kind;
    if (kind == EventKind::TextSelected) {
        e.x = std::min(anchor_, caret_);
        e.y = std::max(anchor_, caret_);
    }
    d_->send(e);
}

// `quiet` holds back Edited alone; the selection is reported regardless.
void TextViewer::edited() {
    if (d_ && !d_->quiet) tell(EventKind::Edited);
}

void TextViewer::selectionMoved() { tell(EventKind::TextSelected); }

// Shows the caret at once so that it can be followed while it moves. The flash time covers one
// showing and one hiding, so 1000 ms gives a timer of 500. At 0 or less the caret stays on without
// blinking.
void TextViewer::restartBlink() {
    if (!hasFocus()) return;
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) blink_.start(flash / 2, this);
    else blink_.stop();
}

// ---- layout and view

QTextLayout& TextViewer::layout(int paragraph) const {
    std::unique_ptr<QTextLayout>& slot = layouts_[paragraph];
    if (slot) return *slot;
    slot = std::make_unique<QTextLayout>(paragraphText(paragraph), font());
    // The paragraph's alignment, and a bullet's indent, as the rich control lays them out.
    const Alignment align = alignment(paragraph);
    QTextOption option = option_;
    if (align != Alignment::Left) option.setAlignment(qtAlignment(align));
    slot->setTextOption(option);
    const double indent = bullet(paragraph) ? ListIndent : 0;
    QList<QTextLayout::FormatRange> formats;
    const int start = text_.lineStart(paragraph), end = start + text_.lineLength(paragraph);
    // Turns the runs that cross the paragraph into ranges counted from its start. Stretches with
    // format 0 are left out, since the layout's own font already gives them.
    for (int at = start; at < end;) {
        const auto next = runs_.upper_bound(at);
        const int stop = next == runs_.end() ? end : std::min(next->first, end);
        if (const int f = runFormat(at); f != 0)
            formats.append({at - start, stop - at, formats_[static_cast<std::size_t>(f)]});
        at = stop;
    }
    slot->setFormats(formats);
    // Unwrapped, a line aligned other than left lines up within the view's width.
    const double room = std::max(viewport()->width() - 2 * Margin - indent, 0.0);
    const double width = wrap_ || align != Alignment::Left ? room : double(INT_MAX);
    slot->beginLayout();
    double y = 0;
    for (QTextLine line = slot->createLine(); line.isValid(); line = slot->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(Margin + indent, y));
        y += line.height();
        // A negative leading draws the next line up by whole units: for -1.5 the amount is
        // ceil(-1.5) = -1.
        if (line.leading() < 0) y += std::ceil(line.leading());
        widest_ = std::max(widest_, line.naturalTextWidth() + indent + 2 * Margin);
    }
    slot->endLayout();
    noteLines(paragraph, slot->lineCount());
    return *slot;
}

// The last paragraph has the text's bottom margin below it.
double TextViewer::paragraphHeight(int paragraph) const {
    const QTextLayout& l = layout(paragraph);
    const double height = l.lineCount() > 0 ? l.boundingRect().bottom() : 0;
    return paragraph == text_.lineCount() - 1 ? height + Margin : height;
}

double TextViewer::topOffset() const {
    const double margin = top_ == 0 && topLine_ == 0 ? Margin : 0;
    return margin - (topLine_ > 0 ? layout(top_).lineAt(topLine_ - 1).naturalTextRect().bottom() : 0);
}

// Calls f with each paragraph in view and the y of its top, until f returns false. Painting, hit
// testing and the choice of layouts to keep share this walk, so they agree on where paragraphs
// lie.
template <class F>
void TextViewer::forShown(F f) const {
    double y = topOffset();
    for (int p = top_; p < text_.lineCount() && y < viewport()->height(); ++p) {
        if (!f(p, y)) return;
        y += paragraphHeight(p);
    }
}

// A count of 0 means not laid out yet and is taken as one line. extraLines_ is a Fenwick tree,
// numbered from 1, over the lines each paragraph has beyond its first; it answers sums over many
// paragraphs in few steps. Both must match the number of paragraphs before anything is laid out.
void TextViewer::resetLineCounts() {
    lineCounts_.assign(static_cast<std::size_t>(text_.lineCount()), 0);
    extraLines_.assign(static_cast<std::size_t>(text_.lineCount()) + 1, 0);
    allExtra_ = 0;
}

// Records the difference from what was assumed. When paragraph 2 of 8 turns out to have 3 lines,
// delta is 2 and entries 3, 4 and 8 of the tree grow by 2.
void TextViewer::noteLines(int paragraph, int lines) const {
    auto& known = lineCounts_[static_cast<std::size_t>(paragraph)];
    const int delta = std::max(lines, 1) - std::max<int>(known, 1);
    known = static_cast<unsigned short>(std::min(lines, 65535));
    if (delta == 0) return;
    // i & (~i + 1) is the lowest set bit of i, the step from one tree entry to the next one that
    // covers it: 3, then 4, then 8.
    for (std::size_t i = static_cast<std::size_t>(paragraph) + 1; i < extraLines_.size(); i += i & (~i + 1))
        extraLines_[i] += delta;
    allExtra_ += delta;
    barsStale_ = true;
}

// One line per paragraph before this one, plus their extra lines from the tree. If only paragraph
// 2 has 3 lines, paragraph 5 starts at 5 + entry 5 (0) + entry 4 (2) = 7.
int TextViewer::firstLineOf(int paragraph) const {
    int line = paragraph;
    for (std::size_t i = static_cast<std::size_t>(paragraph); i > 0; i -= i & (~i + 1)) line += extraLines_[i];
    return line;
}

// The last paragraph whose first line is at or before `line`; a line past the end gives the last
// paragraph. The middle is rounded up because `lo = mid` would otherwise stay put when two
// paragraphs are left.
int TextViewer::paragraphOfLine(int line) const {
    int lo = 0, hi = text_.lineCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (firstLineOf(mid) <= line) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// As Qt's plain text editor has its bar: in lines (a paragraph not laid out counting one), up to
// where the last lines fill the view.
void TextViewer::updateScrollBars() const {
    settingBars_ = true;
    const double visible = viewport()->height() - Margin - 1;
    double y = 0;
    int fromBottom = 0;
    for (int p = text_.lineCount() - 1; p >= 0; --p) {
        y += static_cast<int>(paragraphHeight(p));
        const QTextLayout& l = layout(p);
        if (y > visible) {
            // The paragraph that no longer fits gives up lines from its top until the rest fits;
            // what remains of it still counts to the last view.
            int line = 0;
            while (y > visible && line < l.lineCount()) y -= static_cast<int>(l.lineAt(line++).height());
            if (line < l.lineCount()) fromBottom += l.lineCount() - line;
            break;
        }
        fromBottom += l.lineCount();
    }
    QScrollBar* v = verticalScrollBar();
    // allExtra_ is read after the loop, because the layouts made there may have changed it.
    v->setRange(0, std::max(0, text_.lineCount() + allExtra_ - fromBottom));
    v->setPageStep(fromBottom);
    v->setSingleStep(1);
    v->setValue(firstLineOf(top_) + topLine_);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, wrap_ ? 0 : std::max(0, static_cast<int>(std::ceil(widest_)) - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(20);
    // Cleared at the end, since the layouts made on the way may have set it again.
    barsStale_ = false;
    settingBars_ = false;
}

// Every scroll ends here. Laying out paragraphs can change the line counts and so the bar's range
// and value, which is why the bars are brought up to date both before the limit is tested and
// after the shown paragraphs are laid out.
void TextViewer::setTop(int paragraph, int line) {
    paragraph = std::clamp(paragraph, 0, text_.lineCount() - 1);
    line = std::clamp(line, 0, std::max(layout(paragraph).lineCount() - 1, 0));
    // No further than the bar goes.
    if (barsStale_) updateScrollBars();
    // A top beyond the bar's maximum is replaced by the line at the maximum, so that the last
    // lines fill the view instead of leaving it partly empty.
    if (const int most = verticalScrollBar()->maximum(); firstLineOf(paragraph) + line > most) {
        paragraph = paragraphOfLine(most);
        line = most - firstLineOf(paragraph);
    }
    const bool moved = paragraph != top_ || line != topLine_;
    top_ = paragraph;
    topLine_ = line;
    keepShownLayouts();
    if (barsStale_) updateScrollBars();
    settingBars_ = true;
    verticalScrollBar()->setValue(firstLineOf(top_) + topLine_);
    settingBars_ = false;
    if (moved) viewport()->update();
}

void TextViewer::setTopLine(int line) {
    const int p = paragraphOfLine(std::max(line, 0));
    setTop(p, line - firstLineOf(p));
}

// Keeps the layouts in view, one paragraph on either side and the caret's, and drops the rest, so
// that scrolling through a long text does not gather them all.
void TextViewer::keepShownLayouts() const {
    int last = top_;
    forShown([&](int p, double) {
        last = p;
        return true;
    });
    const int caret = text_.lineOf(caret_);
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        const int p = it->first;
        it = (p >= top_ - 1 && p <= last + 1) || p == caret ? std::next(it) : layouts_.erase(it);
    }
}

int TextViewer::pageLines() const { return std::max(verticalScrollBar()->pageStep(), 1); }

// Goes through the bar, which cuts the value to its range; its valueChanged then leads to
// setTopLine.
void TextViewer::scrollByLines(int lines) {
    QScrollBar* v = verticalScrollBar();
    v->setValue(v->value() + lines);
}

void TextViewer::scrollToParagraph(int paragraph) {
    verticalScrollBar()->setValue(firstLineOf(std::clamp(paragraph, 0, text_.lineCount() - 1)));
}

// The paragraph and the line within it. A position the layout finds no line for goes to the
// paragraph's last line.
std::pair<int, int> TextViewer::lineOf(int position) const {
    const int p = text_.lineOf(position);
    const QTextLayout& l = layout(p);
    const QTextLine line = l.lineForTextPosition(position - text_.lineStart(p));
    return {p, line.isValid() ? line.lineNumber() : l.lineCount() - 1};
}

// Where a paragraph's top lies in the view. On the way there from the top paragraph, those up to
// two views away are laid out; one further off is put just past them, as Qt's plain text editor
// places it.
double TextViewer::paragraphTop(int paragraph) const {
    const double reach = 2.0 * viewport()->height();
    int p = top_;
    double offset = 0, h = paragraphHeight(p);
    const double first = h;
    while (p < paragraph && offset - first <= reach) {
        offset += h;
        h = paragraphHeight(++p);
    }
    while (p > paragraph && offset + first >= -reach / 2) {
        h = paragraphHeight(--p);
        offset -= h;
    }
    // The walk upwards gave up before the paragraph was reached. Its own height is taken off so
    // that it lies wholly above those already passed.
    if (p > paragraph) offset -= paragraphHeight(paragraph);
    return offset + topOffset();
}

// Scrolls just as far as needed to bring the caret's line in, then, in unwrapped text, sideways.
void TextViewer::ensureCaretVisible() {
    const QRect c = caretRect();
    const QRect visible = viewport()->rect();
    if (c.top() < visible.top() || c.bottom() > visible.bottom()) {
        // As Qt's plain text editor: a line below the view becomes its last line, one above it
        // its first.
        const auto [p, line] = lineOf(caret_);
        const double height = visible.height(), offset = -topOffset();
        const QRectF lr = layout(p).lineAt(line).naturalTextRect().translated(0, paragraphTop(p) + offset);
        if (lr.bottom() >= offset + height) {
            // Adds up heights from the caret's line upwards until a view is filled, then skips
            // lines that do not fit. With a view of 100 and one-line paragraphs of 16, the sum
            // reaches 112 at p - 6; its one line is skipped, so p - 5 goes on top and the caret's
            // line ends at 96.
            double h = layout(p).lineAt(line).naturalTextRect().bottom();
            int b = p, before = p;
            while (h < height && b > 0) {
                before = b;
                h += paragraphHeight(--b);
            }
            // When the first paragraph may come on top, the text's top margin takes its part of
            // the view as well.
            const double top = b == 0 ? -Margin : 0;
            int l = 0;
            const int lines = layout(b).lineCount();
            while (l < lines && h - top - layout(b).lineAt(l).naturalTextRect().top() > height) ++l;
            if (l >= lines) b = before, l = 0;
            setTop(b, l);
        } else if (lr.top() < offset) {
            setTop(p, line);
        }
    }
    if (!wrap_) {
        const QRect now = caretRect();
        if (now.left() < visible.left() || now.right() > visible.right()) {
            // widest_ may have grown through layouts made since, which does not mark the bars
            // stale, so the range is renewed before the caret is centred.
            updateScrollBars();
            horizontalScrollBar()->setValue(now.center().x() + horizontalScrollBar()->value() - visible.width() / 2);
        }
    }
}

// x is in view coordinates. The margin and any bullet indent are already in the line's position,
// so only the horizontal scroll is added.
int TextViewer::positionInLine(int paragraph, int line, double x) const {
    const QTextLine l = layout(paragraph).lineAt(line);
    return text_.lineStart(paragraph) + l.xToCursor(x + horizontalScrollBar()->value());
}

// The first shown line whose lower edge is below the point. A point above the view therefore gives
// the first line shown, and one beside the text the nearest end of its line.
int TextViewer::positionAt(QPoint point) const {
    int found = -1;
    int lastShown = top_;
    forShown([&](int p, double y) {
        lastShown = p;
        const QTextLayout& l = layout(p);
        for (int i = p == top_ ? topLine_ : 0; i < l.lineCount(); ++i) {
            const QTextLine line = l.lineAt(i);
            if (point.y() < y + line.y() + line.height()) {
                found = positionInLine(p, i, point.x());
                return false;
            }
        }
        return true;
    });
    if (found >= 0) return found;
    // Below the text shown: the last line of the last paragraph shown.
    return positionInLine(lastShown, layout(lastShown).lineCount() - 1, point.x());
}

// In view coordinates and possibly outside the view. For a caret far off, its height is the
// placement paragraphTop gives.
QRect TextViewer::caretRect() const {
    const auto [p, line] = lineOf(caret_);
    return QRect(characterTopLeft(caret_), QSize(1, qRound(layout(p).lineAt(line).height())));
}

QPoint TextViewer::characterTopLeft(int position) const {
    const auto [p, line] = lineOf(std::clamp(position, 0, length()));
    const QTextLine l = layout(p).lineAt(line);
    const double x = l.cursorToX(position - text_.lineStart(p)) - horizontalScrollBar()->value();
    return QPoint(qRound(x), qRound(paragraphTop(p) + l.y()));
}

// ---- painting

void TextViewer::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    const QRect area = e->rect();
    painter.setClipRect(area);
    painter.setPen(palette().text().color());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    forShown([&](int p, double y) {
        const QTextLayout& l = layout(p);
        // The line end counts as one more place, so a caret behind the last character is drawn and
        // a selected line end is part of the selection.
        const int start = text_.lineStart(p), size = text_.lineLength(p) + 1;  // with its end
        const QPointF at(-horizontalScrollBar()->value(), y);
        // With line colours the paragraph is painted by that function alone; the selection, bullet
        // and caret steps below are passed over.
        if (d_ && d_->lineColours) {
            paintColouredParagraph(painter, l, paragraphText(p), at, p, std::clamp(from - start, 0, size),
                                   std::clamp(to - start, 0, size), d_->lineColours, palette());
            return true;
        }
        QList<QTextLayout::FormatRange> selections;
        // Counted from the paragraph's start, so a selection that began earlier has a negative
        // one: 3 to 12 in a paragraph starting at 10 becomes start -7, length 9.
        if (from < to && from - start < size && to - start > 0) selections.append({from - start, to - from, selected});
        l.draw(&painter, at, selections, area);
        if (bullet(p)) drawBullet(painter, p, at, from <= start && to > start ? &selected : nullptr);
        if (caretShown_ && caret_ >= start && caret_ < start + size) l.drawCursor(&painter, at, caret_ - start, 1);
        return true;
    });
    if (layouts_.size() > static_cast<std::size_t>(2 * pageLines() + 8)) keepShownLayouts();
    if (barsStale_) updateScrollBars();
}

// The disc before a bulleted paragraph's first line, where the rich control draws it: a third of
// a line high, a blank's width before the text, in the text's own colour and font (a paragraph's
// own, which its runs leave as they are; in the selection's colours where its start is selected).
void TextViewer::drawBullet(QPainter& p, int paragraph, QPointF at, const QTextCharFormat* selected) const {
    const QTextLayout& l = layout(paragraph);
    if (l.lineCount() == 0) return;
    const QFontMetrics metrics(font(), viewport());
    const QPointF pos = at.toPoint() + l.lineAt(0).naturalTextRect().topLeft().toPoint();
    const double size = metrics.lineSpacing() / 3;
    QRectF r(pos, QSizeF(size, size));
    r.translate(-metrics.horizontalAdvance(QChar(' ')) - size, metrics.height() / 2 - size / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (selected) p.fillRect(r, selected->background());
    p.setBrush(selected ? selected->foreground() : palette().text());
    p.setPen(Qt::NoPen);
    p.drawEllipse(r);
    p.restore();
}

void TextViewer::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // Wrapped lines break at the view's width, so all layouts and counts are void. The top line is
    // then cut to the new layout's lines, because topOffset reads the line before it.
    if (wrap_) {
        forgetLayouts();
        resetLineCounts();
        topLine_ = std::min(topLine_, layout(top_).lineCount() - 1);
    }
    updateScrollBars();
}

void TextViewer::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) layOutAnew();
}

// ---- keys and mouse

int TextViewer::nextPosition(int position, bool forward, QTextLayout::CursorMode mode) const {
    const int p = text_.lineOf(position);
    const int at = position - text_.lineStart(p);
    // Across a paragraph's end to the next or the one before.
    if (forward && at == text_.lineLength(p)) return std::min(position + 1, length());
    if (!forward && at == 0) return std::max(position - 1, 0);
    const QTextLayout& l = layout(p);
    return text_.lineStart(p) + (forward ? l.nextCursorPosition(at, mode) : l.previousCursorPosition(at, mode));
}

// The end of the paragraph counts to its last character. In "ab cd" both 4 and 5 give 3 to 5, and
// 2, the blank, gives 2 to 3. An empty paragraph gives an empty range.
std::pair<int, int> TextViewer::wordAt(int position) const {
    const int p = text_.lineOf(position);
    const int start = text_.lineStart(p);
    const QString s = layout(p).text();
    if (s.isEmpty()) return {start, start};
    const int at = std::min(position - start, static_cast<int>(s.size()) - 1);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, s);
    words.setPosition(at);
    const int from = words.isAtBoundary() ? at : std::max(static_cast<int>(words.toPreviousBoundary()), 0);
    words.setPosition(from);
    const int to = static_cast<int>(words.toNextBoundary());
    return {start + from, start + (to < 0 ? static_cast<int>(s.size()) : to)};
}

// Moves one laid-out line up or down, into the neighbouring paragraph where needed. The x where a
// run of vertical moves began is kept in caretX_, so the caret returns to its column after passing
// a short line. False at the first or last line, which ends pageUpDown's loop.
bool TextViewer::lineMove(bool down, bool keepAnchor) {
    auto [p, line] = lineOf(caret_);
    if (caretX_ < 0) caretX_ = layout(p).lineAt(line).cursorToX(caret_ - text_.lineStart(p));
    if (down ? line + 1 < layout(p).lineCount() : line > 0) line += down ? 1 : -1;
    else if (down ? p + 1 < text_.lineCount() : p > 0) p += down ? 1 : -1, line = down ? 0 : layout(p).lineCount() - 1;
    else return false;
    const double x = caretX_;
    const int target = text_.lineStart(p) + layout(p).lineAt(line).xToCursor(x);
    select(keepAnchor ? anchor_ : target, target);
    caretX_ = x;
    return true;
}

void TextViewer::pageUpDown(bool down, bool keepAnchor, bool moveCaret) {
    // As Qt's plain text editor pages. Down: the line the view's bottom edge cuts becomes the top
    // one (at the end of the text nothing moves and a caret goes to the last line). Up: the view
    // goes back by its height, to a whole line. A caret goes with it to the first line at or past
    // the height on the view where it stood when a run of page keys began.
    const bool wasPaging = paging_;
    // Keeps select from clearing pageCaretY_ while the caret is moved below.
    paging_ = true;
    if (moveCaret) {
        ensureCaretVisible();
        if (!pageCaretY_) pageCaretY_ = caretRect().top();
    }
    double target = pageCaretY_.value_or(0);
    const double height = viewport()->height(), offset = -topOffset();
    int p = top_, line = 0;
    if (down) {
        // Heights here are measured from the top paragraph's top, `offset` being the part of it
        // scrolled out. With offset 0, a view of 100 and one-line paragraphs of 16, six fit whole
        // (96); the seventh is cut by the edge and becomes the top.
        const double bottom = offset + height;
        double h = 0, below = paragraphHeight(p);
        bool atEnd = false;
        while (h + below <= bottom) {
            if (p + 1 >= text_.lineCount()) {
                atEnd = true;
                // No caret reaches this height, so the loop below runs until lineMove fails on the
                // last line.
                target = std::numeric_limits<double>::max();
                break;
            }
            h += below;
            below = paragraphHeight(++p);
        }
        if (!atEnd) {
            const QTextLayout& l = layout(p);
            while (line < l.lineCount() - 1 && l.lineAt(line).naturalTextRect().bottom() <= bottom - h) ++line;
            setTop(p, line);
        }
    } else {
        // With offset 0 and a view of 100, the goal is -100. One-line paragraphs of 16 are passed
        // until -112, whose line starts above the goal; the next paragraph, at -96, becomes the
        // top, so no line is skipped.
        const double top = offset - height;
        double h = 0;
        while (h >= top) {
            if (p == 0) {
                // Already at the start of the text: the caret has the view's top edge as its goal
                // and so ends on the first line.
                if (top_ == 0 && topLine_ == 0) target = 0;
                break;
            }
            h -= paragraphHeight(--p);
        }
        const QTextLayout& l = layout(p);
        while (line < l.lineCount() && l.lineAt(line).naturalTextRect().top() < top - h) ++line;
        if (line == l.lineCount()) {
            if (p + 1 < text_.lineCount() && p + 1 != top_) ++p, line = 0;
            else --line;
        }
        setTop(p, line);
    }
    if (moveCaret) {
        while ((down ? caretRect().top() < target : caretRect().top() > target) && lineMove(down, keepAnchor)) {
        }
        ensureCaretVisible();
    }
    paging_ = wasPaging;
}

// The program's key hook comes first and can swallow the key. Then come select all, copy, the
// table of caret moves and the space bar; what is left goes to the base class.
void TextViewer::keyPressEvent(QKeyEvent* e) {
    if (d_ && d_->keyHook) {
        HandlerScope running;
        if (d_->keyHook(keyFromQt(e->key()), modifiersFromQt(e->modifiers()))) return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    // Plain names, not a structured binding: the key table's lambdas capture them.
    const std::pair<int, int> at = lineOf(caret_);
    const int p = at.first, line = at.second;
    const QTextLayout& here = layout(p);
    const QTextLine l = here.lineAt(line);
    const int start = text_.lineStart(p);
    // In "aa bb" broken after the blank, the first line holds 3 characters and would end at 3,
    // which is already the start of the second line. Stepping back to 2 keeps the caret on the
    // line it was on.
    int lineEnd = start + l.textStart() + l.textLength();
    // A wrapped line ends before the blank it broke at.
    if (line + 1 < here.lineCount() && l.textLength() > 0 && here.text().at(l.textStart() + l.textLength() - 1).isSpace())
        --lineEnd;
    struct Move {
        QKeySequence::StandardKey move, select;
        std::function<void(bool)> go;
    };
    // Each entry pairs the key that moves with the one that selects; `go` gets true for selecting
    // and then keeps the anchor. The lambdas read the line found above, so they must run before
    // the view scrolls and may drop its layout; ensureCaretVisible follows them.
    const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         [&](bool k) { moveCaret(nextPosition(caret_, true, QTextLayout::SkipCharacters), k); }},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         [&](bool k) { moveCaret(nextPosition(caret_, false, QTextLayout::SkipCharacters), k); }},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
         [&](bool k) { moveCaret(nextPosition(caret_, true, QTextLayout::SkipWords), k); }},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
         [&](bool k) { moveCaret(nextPosition(caret_, false, QTextLayout::SkipWords), k); }},
        // Selecting on from the last line takes the rest of the text; from the first, the start.
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
         [&](bool k) {
             if (!lineMove(true, k) && k) moveCaret(length(), true);
         }},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
         [&](bool k) {
             if (!lineMove(false, k) && k) moveCaret(0, true);
         }},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
         [&](bool k) { moveCaret(start + l.textStart(), k); }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, [&](bool k) { moveCaret(lineEnd, k); }},
        {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, [&](bool k) { moveCaret(start, k); }},
        {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock,
         [&](bool k) { moveCaret(start + text_.lineLength(p), k); }},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, [&](bool k) { moveCaret(0, k); }},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, [&](bool k) { moveCaret(length(), k); }},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, [&](bool k) { pageUpDown(true, k, true); }},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, [&](bool k) { pageUpDown(false, k, true); }},
    };
    for (const Move& m : moves) {
        const bool select = e->matches(m.select);
        if (!select && !e->matches(m.move)) continue;
        m.go(select);
        ensureCaretVisible();
        // Where the platform has a separate mouse selection, as X11 does, it follows the selected
        // text.
        if (select && anchor_ != caret_ && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setMimeData(selectionData(), QClipboard::Selection);
        return;
    }
    // A read-only text pages on with the space bar, back with Shift.
    if (e->key() == Qt::Key_Space && (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // Goes through the bar's action, whose handler set up in the constructor calls pageUpDown
        // without the caret.
        verticalScrollBar()->triggerAction(e->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                                               : QAbstractSlider::SliderPageStepAdd);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void TextViewer::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint at = e->position().toPoint();
    // Qt sends the third click as an ordinary press. It counts when it comes while the timer from
    // the double click runs and close to where that was.
    if (tripleClick_.isActive() && (at - tripleAt_).manhattanLength() < QApplication::startDragDistance()) {
        // A third click takes the paragraph with its end.
        tripleClick_.stop();
        const int p = text_.lineOf(positionAt(at));
        caretX_ = -1;
        // The line end is taken too, so copied text keeps its break; the last paragraph has none,
        // hence the cut to the length.
        select(text_.lineStart(p), std::min(text_.lineStart(p) + text_.lineLength(p) + 1, length()));
        return;
    }
    const int position = positionAt(at);
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    pressAt_ = at;
    mayDrag_ = false;
    selecting_ = true;
    if (e->modifiers() & Qt::ShiftModifier) {
        moveCaret(position, true);
    } else if (from < to && position >= from && position < to) {
        mayDrag_ = true;  // the selection may be dragged away
        selecting_ = false;
    } else {
        moveCaret(position, false);
    }
}

void TextViewer::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint at = e->position().toPoint();
    if (mayDrag_) {
        if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
        mayDrag_ = false;
        auto* drag = new QDrag(this);
        drag->setMimeData(selectionData());
        drag->exec(Qt::CopyAction);
        return;
    }
    if (!selecting_) return;
    // Outside the view the timer goes on scrolling while the pointer rests and sends no more
    // moves; back inside it stops.
    scrollFollowingPointer(at);
    if (viewport()->rect().contains(at)) autoScroll_.stop();
    else autoScroll_.start(100, this);
}

void TextViewer::scrollFollowingPointer(QPoint at) {
    if (at.y() < 0) scrollByLines(-1);
    else if (at.y() > viewport()->height()) scrollByLines(1);
    // The point is brought back into the view, so the selection reaches to the first or last line
    // shown after the scroll and not beyond.
    const QPoint inside(at.x(), std::clamp(at.y(), 0, std::max(viewport()->height() - 1, 0)));
    caretX_ = -1;
    select(anchor_, positionAt(inside));
}

// As Qt's text controls: a press or double click of another button than the left goes on to the
// window below, its release not.
void TextViewer::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    autoScroll_.stop();
    if (mayDrag_) moveCaret(positionAt(e->position().toPoint()), false);  // a click in the selection
    mayDrag_ = selecting_ = false;
    if (anchor_ != caret_ && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setMimeData(selectionData(), QClipboard::Selection);
}

// Selects the word under the pointer and starts the time in which another press counts as the
// third click.
void TextViewer::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const auto [from, to] = wordAt(positionAt(e->position().toPoint()));
    caretX_ = -1;
    select(from, to);
    tripleAt_ = e->position().toPoint();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    if (from < to && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setMimeData(selectionData(), QClipboard::Selection);
}

void TextViewer::wheelEvent(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        // Zoom: the first line shown stays.
        const int steps = e->angleDelta().y() / 120;
        if (steps == 0 || !d_) return;
        // Kept because the new font lays everything out again with fresh line counts; the
        // paragraph is then looked up by its new first line.
        const int first = top_;
        zoom(steps);
        d_->zoom += steps;
        scrollToParagraph(first);
        e->accept();
        return;
    }
    if (e->angleDelta().x() != 0 && e->angleDelta().y() == 0) {
        QScrollBar* h = horizontalScrollBar();
        h->setValue(h->value() - e->angleDelta().x() * h->singleStep() / 120);
        return;
    }
    // Fine wheels and touchpads send less than a notch of 120 at a time, so the rest is carried
    // over: three turns of 50 make 150, one notch, and leave 30. Turning down gives negative
    // values, and the rest keeps its sign.
    wheelRest_ += e->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    scrollByLines(-notches * QApplication::wheelScrollLines());
    e->accept();
}

void TextViewer::contextMenuEvent(QContextMenuEvent* e) {
    if (d_) d_->send(contextMenuRequest(*e));
}

void TextViewer::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    viewport()->update();
    tell(EventKind::FocusIn);
}

// Stops the timer as well as hiding the caret, or the next tick would show it again.
void TextViewer::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
}

void TextViewer::timerEvent(QTimerEvent* e) {
    if (e->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Only the caret's surroundings are painted again, with 2 pixels to spare on each side.
        viewport()->update(caretRect().adjusted(-2, -2, 2, 2));
    } else if (e->timerId() == autoScroll_.timerId()) {
        scrollFollowingPointer(viewport()->mapFromGlobal(QCursor::pos()));
    } else if (e->timerId() == tripleClick_.timerId()) {
        // The time for a third click is over, and the next press is an ordinary one.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

bool TextViewer::event(QEvent* e) {
    // A Ctrl wheel turn sent to the control itself rather than its viewport zooms too.
    if (e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    // Accepting a ShortcutOverride tells Qt to deliver the key to this control as a key press
    // instead of setting off a shortcut of the program.
    if (e->type() == QEvent::ShortcutOverride && commonEditKey(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QAbstractScrollArea::event(e);
}

}  // namespace plat

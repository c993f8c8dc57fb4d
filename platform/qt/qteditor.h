#pragma once
// Platform-internal: the Qt side of the editor control (editorcontrol.h). A rich control is a
// QTextEdit; a viewer is a TextViewer, a read-only text of any length kept as TextLines with its
// character formats as runs over positions, laid out only where it is shown.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dialogs/editorcontrol.h"
#include "platform/dialogs/textlines.h"
#include "platform/qt/qtwidget.h"

class QContextMenuEvent;
class QMimeData;
class QTextDocument;

namespace plat {

class TextViewer;

struct EditorPrivate : Widget::Private {
    bool quiet = false;  // while set, a change of the text is not told
    bool viewer = false;
    QTextDocument* doc = nullptr;  // the rich control's
    bool enforce = true;
    bool rich = true;
    std::function<bool(int, unsigned)> keyHook;
    LineColours lineColours;
    int zoom = 0;
    int textLimit = std::numeric_limits<int>::max();
    void cutOffWidget() override;
};

// The Qt format of a change: only what it sets.
QTextCharFormat qtFormat(const CharFormat& f);
// Automatic colours are no property of a format: a change to them takes the property away.
void clearAutomaticColours(QTextCharFormat& g, const CharFormat& f);
TextRun runOf(const QTextCharFormat& q, const QString& text);
// Paragraphs put into an empty document, each run in its format.
void fillDocument(QTextDocument& doc, const std::vector<Paragraph>& paragraphs);
// The control's event for a context menu asked for with the mouse (x 0) or the keyboard (x 1).
Event contextMenuRequest(const QContextMenuEvent& e);
Qt::Alignment qtAlignment(Alignment a);
// Tab stops every half inch, as rich text has them where it sets none.
void setRichTextTabs(QTextOption& option);
// One paragraph painted in the colours of a LineColours function: `at` is the layout's origin in
// the painter, the selection's part in it runs from selFrom to selTo (paragraph positions).
void paintColouredParagraph(QPainter& p, const QTextLayout& layout, const QString& line, QPointF at, int paragraph,
                            int selFrom, int selTo, const LineColours& colours, const QPalette& palette);

class TextViewer : public QAbstractScrollArea {
public:
    TextViewer(EditorPrivate* d, QWidget* parent);
    ~TextViewer() override;
    void detach() { d_ = nullptr; }

    // The text. setLines drops every format and paragraph style, puts the caret and the view at
    // the start and leaves the text not modified; replace puts the caret after the new text, which
    // takes the format a cursor at `to` has, and leaves it modified; append leaves caret and view
    // where they are (a caret at the very end goes on with the text), takes the format of the last
    // character and leaves the text not modified. All but append tell the edit.
    const TextLines& lines() const { return text_; }
    int length() const { return text_.length(); }
    void setLines(TextLines text);
    void append(std::string_view utf8);
    void replace(int from, int to, std::string_view utf8);
    void removeSelection();

    // Formats: every character has one, a paragraph's end too; position -1 stands before the
    // first paragraph (what text put into an empty first paragraph takes). cursorFormat is what a
    // cursor at a position has: that of the character before it, or at the start of a paragraph
    // that holds text, its first character's.
    QTextCharFormat formatOf(int position) const;
    QTextCharFormat cursorFormat(int position) const;
    // Each range's format merged in over positions from to to (exclusive) as a rich control
    // merges it (a range past the text gives it to the last paragraph's start too); the text is
    // then modified, and the edit told once.
    void format(const std::vector<FormatRange>& ranges);
    // The format text typed at the caret takes, until the caret moves.
    QTextCharFormat caretFormat() const;
    void setCaretFormat(const QTextCharFormat& f);
    bool rangeProtected(int from, int to) const;

    Alignment alignment(int paragraph) const;
    bool bullet(int paragraph) const;
    void setParagraphStyle(int paragraph, Alignment a, bool bullet);

    std::vector<Paragraph> paragraphs(int from, int to) const;  // the paragraphs positions from to to touch, cut to them
    void setParagraphs(const std::vector<Paragraph>& paragraphs);

    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    void select(int anchor, int caret);

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    void setOverwrite(bool overwrite) { overwrite_ = overwrite; }
    bool isOverwrite() const { return overwrite_; }
    void setWrap(bool wrap);
    void copy() const;
    void selectAll() { select(0, length()); }
    void zoom(int steps);

    // The view, in the viewport's pixels.
    void ensureCaretVisible();
    int firstVisibleParagraph() const { return top_; }
    int positionAt(QPoint p) const;
    QRect caretRect() const;
    QPoint characterTopLeft(int position) const;
    void scrollToParagraph(int paragraph);
    void scrollByLines(int lines);
    int pageLines() const;
    // How many paragraphs have a layout now (only those shown keep one).
    int laidOutParagraphs() const { return static_cast<int>(layouts_.size()); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    bool event(QEvent* e) override;

private:
    QString paragraphText(int paragraph) const;
    QTextLayout& layout(int paragraph) const;
    double paragraphHeight(int paragraph) const;
    void drawBullet(QPainter& p, int paragraph, QPointF at, const QTextCharFormat* selected) const;
    void forgetLayouts();
    void layOutAnew();  // after a change of font or wrap: every line laid out again as it shows
    void keepShownLayouts() const;  // only the paragraphs shown (and the caret's) keep a layout
    double paragraphTop(int paragraph) const;
    // Lines per paragraph as far as laid out (one for the others), for the scroll bar, which
    // counts lines.
    void resetLineCounts();
    void noteLines(int paragraph, int lines) const;
    int firstLineOf(int paragraph) const;
    int paragraphOfLine(int line) const;
    void setTopLine(int line);
    // Visible paragraphs with the y of their tops, until f returns false or the view ends.
    template <class F>
    void forShown(F f) const;
    double topOffset() const;  // the y of the top paragraph's top
    // The paragraph and the line in it of a position.
    std::pair<int, int> lineOf(int position) const;
    int positionInLine(int paragraph, int line, double x) const;
    void moveCaret(int position, bool keepAnchor);
    // One line down or up, keeping the caret's x; false on the last or first line.
    bool lineMove(bool down, bool keepAnchor);
    void pageUpDown(bool down, bool keepAnchor, bool moveCaret);
    // The next (or previous) caret place by characters or words, across paragraph ends.
    int nextPosition(int position, bool forward, QTextLayout::CursorMode mode) const;
    std::pair<int, int> wordAt(int position) const;
    void updateScrollBars() const;
    void setTop(int paragraph, int line);
    void tell(EventKind kind);
    void edited();
    void selectionMoved();
    void restartBlink();
    void setRunFormat(int from, int to, int format);
    int formatIndex(const QTextCharFormat& f);
    int runFormat(int position) const;
    void shiftRuns(int from, int to, int inserted, int format);
    QMimeData* selectionData() const;
    void scrollFollowingPointer(QPoint p);

    EditorPrivate* d_;
    TextLines text_;
    // Runs of one format: each key a position where a run starts, its value an index of formats_
    // (0 the empty format); positions before the first key have format 0. Key -1 is the place
    // before the first paragraph.
    std::map<int, int> runs_;
    std::vector<QTextCharFormat> formats_;
    std::vector<unsigned char> styles_;  // per paragraph: alignment, bullet (empty: all plain)
    int anchor_ = 0, caret_ = 0;
    double caretX_ = -1;  // where up and down keep the caret; -1 at the caret
    std::optional<QTextCharFormat> typing_;
    std::optional<double> pageCaretY_;  // where a run of page keys found the caret on the view
    bool paging_ = false;
    bool modified_ = false, readOnly_ = true, overwrite_ = false, wrap_ = true;
    int top_ = 0, topLine_ = 0;
    mutable bool settingBars_ = false, barsStale_ = false;
    mutable std::vector<unsigned short> lineCounts_;  // 0: not laid out
    mutable std::vector<int> extraLines_;  // a Fenwick tree of the lines past each paragraph's first
    mutable int allExtra_ = 0;
    mutable double widest_ = 0;  // the widest line laid out so far, for the sideways bar
    QTextOption option_;
    mutable std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
    // The mouse: where a press began, a drag of the selection, a double click's word.
    QPoint pressAt_;
    bool selecting_ = false, mayDrag_ = false;
    QBasicTimer blink_, autoScroll_, tripleClick_;
    QPoint tripleAt_;
    bool caretShown_ = false;
    int wheelRest_ = 0;
};

}  // namespace plat

/*
 * Puts a text editor control and a command line on Qt widgets. An EditorControl wraps either a
 * RichEdit over a QTextDocument or a TextViewer, and methods that differ between the two settle
 * which one it is before they touch the widget. The control and its widget share one
 * EditorPrivate: the program sets flags, limit and hooks in it, the widget reads them when keys,
 * pastes and paint events arrive, and events go back through it. In the rich control positions
 * count Qt characters, with one for each paragraph end. Styles cross the border as CharFormat or
 * TextRun and are turned into QTextCharFormat and back here.
 */
#include "platform/dialogs/editorcontrol.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QWheelEvent>
#include <QTextLayout>

#include <algorithm>
#include <limits>

#include "platform/drawing/fonts.h"
#include "platform/drawing/printer.h"
#include "platform/qt/qteditor.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qtimages.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/keys.h"
#include "platform/windows/largepages.h"

namespace plat {

namespace {

// The mark of a protected character is a property in its text format, so it moves with the text
// through edits and into copies of the document. qtFormat writes it; runOf and rangeProtected read
// it.
constexpr int kProtect = QTextFormat::UserProperty + 1;

// Carriage returns are dropped so that "a\r\nb" becomes "a\nb": one character, and so one
// position, for each line end.
QString fromUtf8(const std::string& s) {
    QString q = QString::fromStdString(s);
    q.remove(QChar('\r'));
    return q;
}

// Qt ends paragraphs with U+2029 and forced lines with U+2028; both leave here as a newline. Each
// is one character before and after, so the number of characters stays the same.
std::string toUtf8(QString q) {
    q.replace(QChar::ParagraphSeparator, QChar('\n'));
    q.replace(QChar::LineSeparator, QChar('\n'));
    return q.toStdString();
}

// The box layout of a widget that an editor control fills with a command line beside it.
QBoxLayout* fillLayout(QWidget* parent) {
    // The layout is shared: whichever of an editor and a command line is made first in a parent
    // creates it, and the later one finds it here and joins it.
    if (auto* l = qobject_cast<QBoxLayout*>(parent->layout())) return l;
    auto* l = new QVBoxLayout(parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// Tells whether a key would change the text, for the protection test in keyPressEvent. Cursor
// keys, Page Up and the like must give false, or the user could not move through protected text.
bool keyEdits(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo) || e->matches(QKeySequence::DeleteStartOfWord) ||
        e->matches(QKeySequence::DeleteEndOfWord))
        return true;
    switch (e->key()) {
        case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Tab:
            return true;
        default: break;
    }
    // A printable character counts as typing unless Ctrl is held; the Ctrl combinations that do
    // edit were already caught by the key sequences above.
    return !e->text().isEmpty() && e->text()[0].isPrint() && !(e->modifiers() & Qt::ControlModifier);
}

// The rich control: Qt's rich text editor, which lays out the whole document (tables of
// alignments and bullets need it).
class RichEdit : public QTextEdit {
public:
    // The quiet flag holds back Edited alone; selection events are still sent while the program
    // fills the document.
    explicit RichEdit(EditorPrivate* d, QWidget* parent) : QTextEdit(parent), d_(d) {
        connect(this, &QTextEdit::textChanged, this, [this] {
            if (!d_ || !d_->quiet) send(EventKind::Edited);
        });
        // Both signals are needed: moving a bare caret changes no selection, and a selection can
        // change while the caret stays where it is. A step that changes both sends TextSelected
        // twice, so a receiver must bear repeats.
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] { sendSelection(); });
        connect(this, &QTextEdit::selectionChanged, this, [this] { sendSelection(); });
    }
    // The widget belongs to its Qt parent and can outlive the EditorPrivate. After this call hooks
    // and limits no longer apply and events are dropped, which is why each use of d_ is preceded
    // by a test of it, here or in the caller.
    void detach() { d_ = nullptr; }

    // The top-left corner of a block in the viewport's pixels.
    QPointF blockTopLeft(const QTextBlock& b) const {
        // The layout answers in document coordinates; taking off the scroll bars' values turns
        // them into viewport pixels.
        const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        return document()->documentLayout()->blockBoundingRect(b).topLeft() + offset;
    }
    // Scrolls so that the block is the first one shown.
    void scrollToBlock(const QTextBlock& b) {
        // The scroll bar holds the value within its range, so a block on the last page comes into
        // view but not up to the top.
        verticalScrollBar()->setValue(static_cast<int>(document()->documentLayout()->blockBoundingRect(b).top()));
    }

    // Whether positions from to to (exclusive) hold a protected character.
    bool rangeProtected(int from, int to) const {
        // The character count includes the final paragraph separator, which is not text: "abc"
        // counts 4, so end is at most 3. A caret at 0 asks for -1 to 0, which gives an empty loop
        // and false.
        const int end = std::min(to, document()->characterCount() - 1);
        for (QTextBlock b = document()->findBlock(std::max(from, 0)); b.isValid() && b.position() < end; b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Fragments are stretches of one format; those that end at or before from, or
                // start at or after end, lie outside. With from 5, a fragment at 2 of length 3
                // ends at 5 and is skipped. Paragraph separators are in no fragment and so never
                // count as protected.
                if (f.position() + f.length() <= from || f.position() >= end) continue;
                if (f.charFormat().boolProperty(kProtect)) return true;
            }
        return false;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The program's hook comes before all the other tests, so it also sees keys that
        // protection or the limit would refuse. When it returns true the key goes no further.
        if (d_ && d_->keyHook) {
            HandlerScope running;
            if (d_->keyHook(keyFromQt(e->key()), modifiersFromQt(e->modifiers()))) return;
        }
        if (d_ && d_->enforce && !isReadOnly() && keyEdits(e) && !e->matches(QKeySequence::Copy) &&
            selectionTouchesProtected(*this, e->key()))
            return;  // protected text is not changed by the user
        // Keys that add nothing give a length of 0, and room is never below 0, so moving and
        // deleting still work in a full text.
        if (d_ && !isReadOnly() && typedLength(e) > room()) return;  // the text is at its limit
        QTextEdit::keyPressEvent(e);
    }
    // Qt sends both pastes and drops through here, past keyPressEvent, so protection and the limit
    // have to be tested again.
    void insertFromMimeData(const QMimeData* source) override {
        if (d_ && d_->enforce && selectionTouchesProtected(*this, 0)) return;
        // What passes the limit is left off the end; what fits goes in as text.
        const int fits = d_ ? room() : std::numeric_limits<int>::max();
        // Styled content goes to Qt only when the control is rich and the whole of it fits, since
        // cutting it short is done on plain text. With room for 10 characters and 25 on the
        // clipboard, the first 10 go in unstyled. Content without text, such as a picture, is
        // ignored on this path.
        if (d_ && (!d_->rich || source->text().size() > fits)) {
            if (source->hasText() && fits > 0) textCursor().insertText(source->text().left(fits));
            return;
        }
        QTextEdit::insertFromMimeData(source);
    }
    void focusInEvent(QFocusEvent* e) override {
        QTextEdit::focusInEvent(e);
        send(EventKind::FocusIn);
    }
    void paintEvent(QPaintEvent* e) override {
        // The two ways of painting exclude each other: once line colours are set, Qt's own
        // painting is not called at all and paintLines must fill the whole viewport.
        if (!d_ || !d_->lineColours) {
            QTextEdit::paintEvent(e);
            return;
        }
        paintLines();
    }
    bool event(QEvent* e) override {
        // A Ctrl wheel turn sent to the control itself rather than its viewport zooms too.
        if (e->type() == QEvent::Wheel && (static_cast<QWheelEvent*>(e)->modifiers() & Qt::ControlModifier)) {
            wheelEvent(static_cast<QWheelEvent*>(e));
            return true;
        }
        return QTextEdit::event(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        // Without Ctrl, or after detach, the wheel scrolls as usual.
        if (!(e->modifiers() & Qt::ControlModifier) || !d_) {
            QTextEdit::wheelEvent(e);
            return;
        }
        // One notch of a common wheel reports 120, so 240 gives two steps and -120 one step back.
        // The division drops what is left over: a turn of 60 does nothing.
        const int steps = e->angleDelta().y() / 120;
        if (steps == 0) return;
        // The paragraph at the top is noted before the zoom, because new font sizes change all
        // heights and the old scroll value would then show a different place. The point lies 2
        // pixels inside the viewport's corner.
        const int first = cursorForPosition(QPoint(2, 2)).blockNumber();
        zoomIn(steps);
        // The running total that zoomSteps returns; it goes below 0 when the user zooms out past
        // the starting size.
        d_->zoom += steps;
        scrollToBlock(document()->findBlockByNumber(first));
        e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        // Qt's own menu is not called up; the program gets the request and decides what to show.
        if (d_) d_->send(contextMenuRequest(*e));
    }

public:
    // How many characters the user may still put in place of the selection.
    int room() const {
        // The selected characters will be replaced, so they are not counted as kept. With a limit
        // of 100, a text of 98 and 5 selected, 93 are kept and 7 may come. A text the program made
        // longer than the limit gives 0. The caller must have tested d_.
        const QTextCursor c = textCursor();
        const qsizetype kept = document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
        return static_cast<int>(std::max<qsizetype>(0, d_->textLimit - kept));
    }
    // How many characters a key adds to the text in place of the selection: a typed character
    // in overwrite mode takes the place of the one after the caret inside a paragraph.
    int typedLength(QKeyEvent* e) const {
        // These keys are counted before the test for printable text, which a carriage return or a
        // tab would not pass.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab) return 1;
        if (e->text().isEmpty() || !e->text()[0].isPrint() || (e->modifiers() & Qt::ControlModifier)) return 0;
        const QTextCursor c = textCursor();
        if (overwriteMode() && !c.hasSelection() && !c.atBlockEnd()) return 0;
        return static_cast<int>(e->text().size());
    }
    // Whether the selection (for an empty one: the character a key would change) is protected.
    static bool selectionTouchesProtected(const RichEdit& e, int keyForEmpty) {
        // With a selection the key plays no part: one protected character anywhere in it is
        // enough. Public and static because EditorControl applies the same rule to its own cut and
        // selectionProtected.
        const QTextCursor c = e.textCursor();
        if (c.hasSelection()) return e.rangeProtected(c.selectionStart(), c.selectionEnd());
        const int p = c.position();
        if (keyForEmpty == Qt::Key_Backspace) return e.rangeProtected(p - 1, p);
        if (keyForEmpty == Qt::Key_Delete) return e.rangeProtected(p, p + 1);
        // Typing is refused only between two protected characters. With 3, 4 and 5 protected, a
        // caret at 4 or 5 is refused, while one at 3 or 6 stands at the edge and may type.
        return e.rangeProtected(p - 1, p) && e.rangeProtected(p, p + 1);  // inside a protected stretch
    }

private:
    void send(EventKind kind) {
        Event e;
        e.kind = kind;
        if (d_) d_->send(e);
    }
    // The lines painted by the control itself: ranges in their colours, then the selection.
    void paintLines() {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
        const QTextCursor c = textCursor();
        // Starts at the paragraph under the top corner and stops at the first one below the
        // viewport, so the cost follows what is visible and not the length of the document.
        for (QTextBlock b = cursorForPosition(QPoint(2, 2)).block(); b.isValid(); b = b.next()) {
            const QPointF at = blockTopLeft(b);
            if (at.y() > viewport()->height()) break;
            // One more than the text, so that a selection running over the paragraph's end can be
            // told from one that stops at it. A paragraph at 10 with 5 characters and a selection
            // from 12 to 30 gives 2 to 6, where 6 means past the end. A selection wholly outside
            // clamps to an empty range.
            const int size = static_cast<int>(b.text().size()) + 1;
            paintColouredParagraph(p, *b.layout(), b.text(), at, b.blockNumber(),
                                   std::clamp(c.selectionStart() - b.position(), 0, size),
                                   std::clamp(c.selectionEnd() - b.position(), 0, size), d_->lineColours, palette());
        }
    }
    // The event carries the ends in ascending order, so it does not say on which side the caret
    // is.
    void sendSelection() {
        Event e;
        e.kind = EventKind::TextSelected;
        e.x = textCursor().selectionStart();
        e.y = textCursor().selectionEnd();
        if (d_) d_->send(e);
    }
    // Not owned; nullptr after detach.
    EditorPrivate* d_;
};

// The cast is unchecked and holds because create gives every control made there an EditorPrivate.
EditorPrivate& ep(const Widget& w) { return static_cast<EditorPrivate&>(w.priv()); }
// The control's viewer, or nullptr for a rich control.
TextViewer* viewerOf(const Widget& w) {
    // The flag must be asked first: the static cast would accept either widget without complaint.
    return ep(w).viewer ? static_cast<TextViewer*>(qtWidget(w)) : nullptr;
}
// Valid only once viewerOf has given nullptr, which is why callers handle the viewer first.
RichEdit& rich(const Widget& w) { return *static_cast<RichEdit*>(qtWidget(w)); }
// The document is set for a rich control only; setDefaultFont tests the pointer to tell the two
// apart.
QTextDocument* doc(const Widget& w) { return ep(w).doc; }

// The way back from qtAlignment. A format with none of the three flags, as in a paragraph that
// never had an alignment set, reads as Left.
Alignment alignmentOf(Qt::Alignment a) {
    if (a & Qt::AlignJustify) return Alignment::Justify;
    if (a & Qt::AlignHCenter) return Alignment::Centre;
    if (a & Qt::AlignRight) return Alignment::Right;
    return Alignment::Left;
}

// Formats positions from to to (exclusive) of the document. A range reaching past the text
// formats up to its end and gives the format to the last paragraph's end too, which is what
// text put into that paragraph while it is empty takes.
void applyFormat(QTextDocument* doc, int from, int to, const CharFormat& f) {
    QTextCursor c(doc);
    const int last = doc->characterCount() - 1;  // the end of the text: the cursor goes no further
    c.setPosition(std::clamp(from, 0, last));
    c.setPosition(std::clamp(to, 0, last), QTextCursor::KeepAnchor);
    QTextCharFormat q = qtFormat(f);
    clearAutomaticColours(q, f);
    // Merging changes only the properties present in q, and qtFormat leaves out those the caller
    // did not set, so a range of mixed faces can be made bold without losing its faces.
    c.mergeCharFormat(q);
    // For "abc" last is 3: a to of 3 formats the letters alone, a to of 4 also the end of the last
    // paragraph. That format is replaced as a whole, so it is read, merged and written back.
    if (to > last) {
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        QTextCharFormat g = end.blockCharFormat();
        g.merge(q);
        clearAutomaticColours(g, f);
        end.setBlockCharFormat(g);
    }
    // Only -1 asks for the automatic colour. Merging can add or change a property but not take one
    // away, so in that case the properties have to be cleared in the loop below.
    if (f.colour != -1 && f.background != -1) return;
    // Automatic colours remove the property from each fragment.
    QTextCursor each(doc);
    // One character at a time, because neighbours can differ in face or size and setCharFormat
    // replaces everything. For 5 to 8 the cursor spans 5-6, 6-7 and 7-8.
    for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) {
        each.setPosition(p);
        each.setPosition(p + 1, QTextCursor::KeepAnchor);
        QTextCharFormat g = each.charFormat();
        clearAutomaticColours(g, f);
        each.setCharFormat(g);
    }
}

// The rich editor lays a long text out bit by bit after it is set. A format change before that
// has finished leaves the lines after the changed ones without a place, so they never show when
// scrolled to: the layout is completed first (asking for its size does that). A long text then
// needs the vertical scroll bar, whose arrival would narrow the page and lay it all out once
// more: the bar stands meanwhile.
void finishLayout(RichEdit& e) {
    QTextDocument* doc = e.document();
    const QTextLayout* last = doc->lastBlock().layout();
    // A last paragraph that already has lines means the layout has reached the end, and nothing
    // needs to be done.
    if (!last || last->lineCount() != 0) return;
    const Qt::ScrollBarPolicy policy = e.verticalScrollBarPolicy();
    e.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    doc->documentLayout()->documentSize();
    e.setVerticalScrollBarPolicy(policy);
}

void setDocumentTabs(QTextDocument& doc) {
    // The present option is read first and only its tab distance changed, so its other settings
    // survive.
    QTextOption o = doc.defaultTextOption();
    setRichTextTabs(o);
    doc.setDefaultTextOption(o);
}

// Puts text in after the last character as no action that can be undone, leaving the document
// not modified. It goes in pieces of whole lines, so that a long text never stands in memory a
// second time as one Qt string beside the document's copy; the document's growing arrays go into
// mappings of their own, so that growing never copies them.
void insertAtEnd(QTextDocument& d, std::string_view text) {
    const OwnMappingsForGrowth remapped;
    // Switching undo off also empties Qt's undo stack, so edits made before an insertion here can
    // no longer be undone. The former setting is put back at the end.
    const bool undo = d.isUndoRedoEnabled();
    d.setUndoRedoEnabled(false);
    QTextCursor c(&d);
    c.movePosition(QTextCursor::End);
    // One edit block around all the pieces lets the document handle the change once, at the end,
    // and not after each piece.
    c.beginEditBlock();
    constexpr std::size_t Piece = 1 << 16;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.size(), at + Piece);
        if (end < text.size()) {
            // The piece is cut just behind its last line end. The search may run back into text
            // already inserted, hence the test against at. A line longer than a piece is cut
            // inside, and end steps back while it points at a UTF-8 continuation byte: if a
            // two-byte character starts at 65535, end goes from 65536 to 65535. Stopping at at + 1
            // makes sure the loop advances.
            const std::size_t lineEnd = text.rfind('\n', end - 1);
            if (lineEnd != std::string_view::npos && lineEnd >= at) end = lineEnd + 1;
            else
                while (end > at + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        }
        QString piece = QString::fromUtf8(text.data() + at, static_cast<qsizetype>(end - at));
        piece.remove(QChar('\r'));
        c.insertText(piece);
        at = end;
    }
    c.endEditBlock();
    d.setUndoRedoEnabled(undo);
    // Inserting marks the document as modified, so the mark is taken off last.
    d.setModified(false);
}

CharFormat charFormatOf(const QTextCharFormat& q) {
    // Goes through runOf with an empty text, so that Qt formats are decoded in one place. Flags
    // come out as plain yes or no here, never as the "leave unchanged" that a CharFormat can also
    // hold.
    const TextRun r = runOf(q, {});
    CharFormat f;
    f.face = r.face;
    f.points = r.points;
    f.bold = r.bold, f.italic = r.italic, f.underline = r.underline, f.protect = r.protect;
    f.colour = r.colour, f.background = r.background;
    return f;
}

}  // namespace

// A field that is not set (an empty face, a size of 0, a negative flag or colour) puts no property
// into the result, so merging the result leaves that trait of the text alone.
QTextCharFormat qtFormat(const CharFormat& f) {
    QTextCharFormat q;
    if (!f.face.empty()) q.setFontFamilies({QString::fromStdString(mappedFace(f.face))});
    if (f.points > 0) q.setFontPointSize(f.points);
    if (f.bold >= 0) q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    if (f.italic >= 0) q.setFontItalic(f.italic != 0);
    if (f.underline >= 0) q.setFontUnderline(f.underline != 0);
    // A protect of 0 is stored as an explicit false. Leaving it out would make a merge unable to
    // lift protection.
    if (f.protect >= 0) q.setProperty(kProtect, f.protect != 0);
    if (f.colour >= 0) q.setForeground(qtColour(f.colour));
    if (f.background >= 0) q.setBackground(qtColour(f.background));
    return q;
}

TextRun runOf(const QTextCharFormat& q, const QString& text) {
    TextRun r;
    r.text = toUtf8(text);
    const QStringList families = q.fontFamilies().toStringList();
    // Only the first family is returned, and it is the name mappedFace gave when the text was
    // formatted, which may differ from the one asked for.
    r.face = families.isEmpty() ? std::string() : families.first().toStdString();
    // A format without a size gives 0 here, which qtFormat in turn reads as not set.
    r.points = q.fontPointSize();
    r.bold = q.fontWeight() >= QFont::Bold;
    r.italic = q.fontItalic();
    r.underline = q.fontUnderline();
    r.protect = q.boolProperty(kProtect);
    // The property is tested rather than the brush: its absence is what automatic means, and it is
    // reported as -1.
    r.colour = q.hasProperty(QTextFormat::ForegroundBrush) ? packedColour(q.foreground().color().rgb()) : -1;
    r.background = q.hasProperty(QTextFormat::BackgroundBrush) ? packedColour(q.background().color().rgb()) : -1;
    return r;
}

// Completes a merge: qtFormat cannot express an automatic colour, so the property is taken out of
// the finished format. The result must then be set and not merged, or the old colour would stay.
void clearAutomaticColours(QTextCharFormat& g, const CharFormat& f) {
    if (f.colour == -1) g.clearForeground();
    if (f.background == -1) g.clearBackground();
}

Qt::Alignment qtAlignment(Alignment a) {
    switch (a) {
        case Alignment::Centre: return Qt::AlignHCenter;
        case Alignment::Right: return Qt::AlignRight;
        case Alignment::Justify: return Qt::AlignJustify;
        default: return Qt::AlignLeft;
    }
}

Event contextMenuRequest(const QContextMenuEvent& e) {
    Event m;
    m.kind = EventKind::ContextMenu;
    m.globalX = e.globalPos().x();
    m.globalY = e.globalPos().y();
    // x tells how the menu was asked for, 1 from the keyboard and 0 otherwise; the place is in
    // screen coordinates.
    m.x = e.reason() == QContextMenuEvent::Keyboard ? 1 : 0;
    return m;
}

// Expects an empty document: the cursor starts at position 0 and the first entry goes into the
// paragraph that an empty document already has. An empty list leaves the document as it is.
void fillDocument(QTextDocument& d, const std::vector<Paragraph>& paragraphs) {
    QTextCursor c(&d);
    c.beginEditBlock();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        if (i > 0) c.insertBlock();
        // A new block takes over the format of the one before it, so each paragraph gets a fresh
        // format and a centred one does not centre its successors.
        QTextBlockFormat bf;
        bf.setAlignment(qtAlignment(p.alignment));
        c.setBlockFormat(bf);
        if (p.bullet) c.createList(QTextListFormat::ListDisc);
        for (const TextRun& r : p.runs) {
            CharFormat f;
            f.face = r.face, f.points = r.points;
            f.bold = r.bold, f.italic = r.italic, f.underline = r.underline, f.protect = r.protect;
            f.colour = r.colour, f.background = r.background;
            // The text is inserted with its own complete format, so nothing carries over from the
            // previous run.
            c.insertText(fromUtf8(r.text), qtFormat(f));
        }
    }
    c.endEditBlock();
}

// Tab stops every half inch, where rich text has them when it sets none: tabbed columns (the
// report's tables) then line up on the screen and on paper as in any other reader of the saved
// file, whatever the proportional font makes of the blanks that pad them. The distance is in the
// screen's logical pixels also for a printed copy: Qt scales it to the printer's resolution.
void setRichTextTabs(QTextOption& o) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 96 dots per inch this is 48 pixels, and the same value is assumed when there is no
    // screen.
    o.setTabStopDistance((screen ? screen->logicalDotsPerInchY() : 96.0) / 2.0);
}

// Paints one laid-out paragraph with its top-left corner at the given point. The selection is
// counted from the paragraph's start; selFrom must not be negative, and selTo may be the length
// plus one when the selection runs on into the next paragraph. Line breaks and character places
// come from the layout, so the result falls where Qt would put the text.
void paintColouredParagraph(QPainter& p, const QTextLayout& layout, const QString& line, QPointF at, int paragraph,
                            int selFrom, int selTo, const LineColours& colours, const QPalette& pal) {
    const QColor text = pal.color(QPalette::Text), base = pal.color(QPalette::Base);
    const QColor hiText = pal.color(QPalette::HighlightedText), hi = pal.color(QPalette::Highlight);
    p.setFont(layout.font());
    const int blank = p.fontMetrics().horizontalAdvance(QChar(' '));
    // Per character: its colour, -1 selected; -2 the window-text colour.
    std::vector<int> colour(static_cast<std::size_t>(line.size()), -2);
    for (const LineColourRange& r : colours(paragraph, toUtf8(line), selFrom, selTo))
        for (int k = std::max(r.start, 0); k < std::min(r.end, static_cast<int>(line.size())); ++k)
            colour[static_cast<std::size_t>(k)] = r.colour;
    // Written after the ranges so that the selection wins over any colour.
    for (int k = selFrom; k < std::min(selTo, static_cast<int>(line.size())); ++k) colour[static_cast<std::size_t>(k)] = -1;
    for (int li = 0; li < layout.lineCount(); ++li) {
        const QTextLine l = layout.lineAt(li);
        const double top = at.y() + l.y(), height = l.height();
        const int end = l.textStart() + l.textLength();
        for (int k = l.textStart(); k < end;) {
            int j = k + 1;
            const int ck = colour[static_cast<std::size_t>(k)];
            // Neighbours of the same colour are drawn in one go, but a tab stands alone. "ab", a
            // tab and "c" in one colour give three stretches: "ab", the tab, for which only the
            // background is filled, and "c".
            while (j < end && colour[static_cast<std::size_t>(j)] == ck && line[j] != QChar('\t') && line[k] != QChar('\t'))
                ++j;
            // Taken from the layout rather than measured, so a tab's cell reaches exactly to its
            // stop.
            const double x1 = at.x() + l.cursorToX(k), x2 = at.x() + l.cursorToX(j);
            const QRectF cell(x1, top, x2 - x1, height);
            p.fillRect(cell, ck == -1 ? hi : base);
            if (line[k] != QChar('\t')) {
                p.setPen(ck == -1 ? hiText : ck == -2 ? text : qtColour(ck));
                p.drawText(QPointF(x1, top + l.ascent()), line.mid(k, j - k));
            }
            k = j;
        }
        // A selection that runs on past the line's end: a highlighted blank there.
        if (li == layout.lineCount() - 1 && selFrom <= line.size() && selTo > line.size())
            p.fillRect(QRectF(at.x() + l.cursorToX(end), top, blank, height), hi);
    }
}

// Run before the base class lets go of the widget, since the widget holds a bare pointer to this
// object and would go on using it. A cast that gives nullptr, as for a widget already gone, is
// passed over.
void EditorPrivate::cutOffWidget() {
    if (viewer) {
        if (auto* v = dynamic_cast<TextViewer*>(widget.data())) v->detach();
    } else if (auto* r = dynamic_cast<RichEdit*>(widget.data())) {
        r->detach();
    }
    Widget::Private::cutOffWidget();
}

EditorControl::EditorControl(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<EditorControl> EditorControl::create(Widget& parent, bool viewer) {
    // Made before the widget, which gets its address. The address stays good when the pointer is
    // moved into the control at the end.
    auto d = std::make_unique<EditorPrivate>();
    QWidget* host = qtWidget(parent);
    QAbstractScrollArea* w = nullptr;
    if (viewer) {
        w = new TextViewer(d.get(), host);
    } else {
        auto* r = new RichEdit(d.get(), host);
        r->setAcceptRichText(true);
        // The rest of the code reaches the document through this pointer, so the widget must keep
        // the document it was created with.
        d->doc = r->document();
        setDocumentTabs(*d->doc);
        w = r;
    }
    d->viewer = viewer;
    w->setFrameShape(QFrame::StyledPanel);
    // The stretch of 1 gives the editor the spare height, while a command line in the same layout
    // keeps its own.
    fillLayout(host)->addWidget(w, 1);
    w->show();
    d->widget = w;
    return std::unique_ptr<EditorControl>(new EditorControl(std::move(d)));
}

void EditorControl::setReadOnly(bool readOnly) {
    if (TextViewer* v = viewerOf(*this)) return v->setReadOnly(readOnly);
    RichEdit& e = rich(*this);
    e.setReadOnly(readOnly);
    // Must follow setReadOnly, which sets interaction flags of its own; with the keyboard flag the
    // user can still move and select by keys.
    if (readOnly) e.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Read-only text is only styled by the program: no undo history to keep.
    doc(*this)->setUndoRedoEnabled(!readOnly);
}
bool EditorControl::isReadOnly() const {
    if (const TextViewer* v = viewerOf(*this)) return v->isReadOnly();
    return rich(*this).isReadOnly();
}
void EditorControl::setWrap(bool wrap) {
    if (TextViewer* v = viewerOf(*this)) return v->setWrap(wrap);
    RichEdit& e = rich(*this);
    e.setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // Wrapped lines end at the widget's edge, so the horizontal bar is not wanted then.
    e.setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
void EditorControl::setRichText(bool rich) {
    // The flag is kept besides Qt's own setting because insertFromMimeData consults it for pastes
    // and drops.
    ep(*this).rich = rich;
    if (!ep(*this).viewer) plat::rich(*this).setAcceptRichText(rich);
}
void EditorControl::setDefaultFont(const std::string& face, double points) {
    // Starts from the present font so that traits other than face and size are kept. A rich
    // control lays its text out with the document's font, so that one is set as well as the
    // widget's.
    QFont f = doc(*this) ? doc(*this)->defaultFont() : qtWidget(*this)->font();
    f.setFamilies({QString::fromStdString(mappedFace(face))});
    f.setPointSizeF(points);
    if (QTextDocument* d = doc(*this)) d->setDefaultFont(f);
    qtWidget(*this)->setFont(f);
}
// In the rich control this holds back the user's keys, pastes and cuts and also clearSelection;
// replace, setText and format change protected text regardless.
void EditorControl::setProtectionEnforced(bool on) { ep(*this).enforce = on; }
// A negative limit becomes 0. The rich control applies the limit to typing and pasting only, so
// text set by the program may be longer.
void EditorControl::setTextLimit(int characters) { ep(*this).textLimit = std::max(0, characters); }
int EditorControl::textLimit() const { return ep(*this).textLimit; }

// The raw text keeps non-breaking spaces, which the plain text would turn into blanks.
std::string EditorControl::text() const {
    if (const TextViewer* v = viewerOf(*this)) return v->lines().text(0, v->length());
    return toUtf8(doc(*this)->toRawText());
}

// Read from the paragraphs and not through a cursor: a cursor placed in a paragraph lays it out
// and keeps that layout, which Find reading a long text a page at a time would leave on every page.
std::string EditorControl::text(int from, int to) const {
    if (const TextViewer* v = viewerOf(*this)) return v->lines().text(from, to);
    const QTextDocument* d = doc(*this);
    const int n = length();
    // The two ends may come in either order and outside the text; they are sorted and clamped
    // first.
    const int first = std::clamp(std::min(from, to), 0, n), end = std::clamp(std::max(from, to), 0, n);
    // Without frames (tables) every paragraph ends in the paragraph separator.
    const bool framed = !d->rootFrame()->childFrames().isEmpty();
    QString out;
    out.reserve(end - first);
    QTextBlock b = d->findBlock(first);
    // at is the document position of the paragraph in hand. For "ab", "cd" and the range 1 to 4:
    // the first paragraph gives "b", its separator at 2 lies in the range and is added, and the
    // second, starting at 3, gives "c". The result is "b\nc".
    for (int at = b.position(); b.isValid() && at < end; b = b.next()) {
        const QString line = b.text();
        const int separator = at + static_cast<int>(line.size());  // the paragraph's end
        const int a = std::max(first - at, 0), z = std::min(end, separator) - at;
        if (z > a) out += QStringView(line).mid(a, z - a);
        if (first <= separator && separator < end) out += framed ? d->characterAt(separator) : QChar::ParagraphSeparator;
        at = separator + 1;
    }
    return toUtf8(out);
}

void EditorControl::setText(const std::string& text) {
    if (TextViewer* v = viewerOf(*this)) {
        TextLines lines;
        lines.append(text);
        return v->setLines(std::move(lines));
    }
    RichEdit& e = rich(*this);
    // Only the emptying is kept quiet, so that replacing the text is not reported once for the
    // removal and again for the new text.
    ep(*this).quiet = true;
    e.setPlainText(QString());
    ep(*this).quiet = false;
    QTextDocument* d = e.document();
    insertAtEnd(*d, text);
    // A new cursor stands at position 0, so the text is shown from its start with nothing
    // selected.
    e.setTextCursor(QTextCursor(d));
}

void EditorControl::setText(TextLines text) {
    if (TextViewer* v = viewerOf(*this)) return v->setLines(std::move(text));
    setText(text.text(0, text.length()));
}

void EditorControl::appendText(std::string_view text) {
    if (TextViewer* v = viewerOf(*this)) return v->append(text);
    // Unlike setText, appending sends no Edited at all.
    ep(*this).quiet = true;
    insertAtEnd(*doc(*this), text);
    ep(*this).quiet = false;
}

void EditorControl::replace(int from, int to, const std::string& text) {
    if (TextViewer* v = viewerOf(*this)) return v->replace(from, to, text);
    RichEdit& e = rich(*this);
    QTextCursor c = e.textCursor();
    const int n = length();
    // The edit block joins removal and insertion into one step for undo. With from equal to to the
    // text is simply inserted. The caret ends up behind the new text, and neither limit nor
    // protection is asked.
    c.beginEditBlock();
    c.setPosition(std::clamp(from, 0, n));
    c.setPosition(std::clamp(to, 0, n), QTextCursor::KeepAnchor);
    c.insertText(fromUtf8(text));
    c.endEditBlock();
    e.setTextCursor(c);
}

int EditorControl::length() const {
    if (const TextViewer* v = viewerOf(*this)) return v->length();
    // An empty document still counts one character, its final separator, so the length is 0.
    return doc(*this)->characterCount() - 1;
}
int EditorControl::paragraphCount() const {
    if (const TextViewer* v = viewerOf(*this)) return v->lines().lineCount();
    return doc(*this)->blockCount();
}
int EditorControl::paragraphStart(int paragraph) const {
    if (paragraph < 0) return -1;
    if (const TextViewer* v = viewerOf(*this))
        return paragraph < v->lines().lineCount() ? v->lines().lineStart(paragraph) : -1;
    const QTextBlock b = doc(*this)->findBlockByNumber(paragraph);
    // A number past the last paragraph gives an invalid block and so -1, the same answer as for a
    // negative number.
    return b.isValid() ? b.position() : -1;
}
int EditorControl::paragraphOf(int position) const {
    if (const TextViewer* v = viewerOf(*this)) return v->lines().lineOf(position);
    const QTextBlock b = doc(*this)->findBlock(std::clamp(position, 0, length()));
    return b.isValid() ? b.blockNumber() : paragraphCount() - 1;
}

int EditorControl::selectionStart() const {
    if (const TextViewer* v = viewerOf(*this)) return std::min(v->anchor(), v->caret());
    return rich(*this).textCursor().selectionStart();
}
int EditorControl::selectionEnd() const {
    if (const TextViewer* v = viewerOf(*this)) return std::max(v->anchor(), v->caret());
    return rich(*this).textCursor().selectionEnd();
}
void EditorControl::select(int anchor, int caret) {
    if (TextViewer* v = viewerOf(*this)) return v->select(anchor, caret);
    RichEdit& e = rich(*this);
    QTextCursor c = e.textCursor();
    const int n = length();
    // The first call moves both ends and the second only the caret, so select(8, 3) selects 3 to 8
    // with the caret at 3.
    c.setPosition(std::clamp(anchor, 0, n));
    c.setPosition(std::clamp(caret, 0, n), QTextCursor::KeepAnchor);
    e.setTextCursor(c);
}
void EditorControl::ensureCaretVisible() {
    if (TextViewer* v = viewerOf(*this)) return v->ensureCaretVisible();
    rich(*this).ensureCursorVisible();
}

int EditorControl::firstVisibleParagraph() const {
    if (const TextViewer* v = viewerOf(*this)) return v->firstVisibleParagraph();
    return rich(*this).cursorForPosition(QPoint(2, 2)).blockNumber();
}
int EditorControl::lastVisibleParagraph() const {
    const QWidget* view = static_cast<const QAbstractScrollArea*>(qtWidget(*this))->viewport();
    // Two pixels inside the bottom right corner. When the text ends higher up, Qt answers with the
    // nearest position, which is in the last paragraph.
    const QPoint corner(view->width() - 2, view->height() - 2);
    if (const TextViewer* v = viewerOf(*this)) return v->lines().lineOf(v->positionAt(corner));
    return rich(*this).cursorForPosition(corner).blockNumber();
}
void EditorControl::scrollToParagraph(int paragraph) {
    if (TextViewer* v = viewerOf(*this)) return v->scrollToParagraph(std::clamp(paragraph, 0, paragraphCount() - 1));
    rich(*this).scrollToBlock(doc(*this)->findBlockByNumber(std::clamp(paragraph, 0, paragraphCount() - 1)));
}
void EditorControl::scrollPage(int pages) {
    if (TextViewer* v = viewerOf(*this)) return v->scrollByLines(pages * v->pageLines());
    QScrollBar* s = rich(*this).verticalScrollBar();
    // Negative pages scroll back; the scroll bar stops at its ends by itself.
    s->setValue(s->value() + pages * s->pageStep());
}
void EditorControl::scrollLines(int lines) {
    if (TextViewer* v = viewerOf(*this)) return v->scrollByLines(lines);
    QScrollBar* s = rich(*this).verticalScrollBar();
    s->setValue(s->value() + lines * s->singleStep());
}
int EditorControl::positionAt(Point p) const {
    const auto* area = static_cast<const QAbstractScrollArea*>(qtWidget(*this));
    // The point is given in the widget's coordinates, frame included, while Qt's text functions
    // count from the viewport. caretRect converts the opposite way.
    const QPoint at = area->viewport()->mapFrom(area, QPoint(p.x, p.y));
    if (const TextViewer* v = viewerOf(*this)) return v->positionAt(at);
    return rich(*this).cursorForPosition(at).position();
}
Rect EditorControl::caretRect() const {
    const auto* area = static_cast<const QAbstractScrollArea*>(qtWidget(*this));
    const TextViewer* v = viewerOf(*this);
    const QRect r = v ? v->caretRect() : rich(*this).cursorRect();
    const QPoint tl = area->viewport()->mapTo(area, r.topLeft());
    return Rect{tl.x(), tl.y(), r.width(), r.height()};
}

void EditorControl::format(int from, int to, const CharFormat& f) { format({{from, to, f}}); }

void EditorControl::format(const std::vector<FormatRange>& ranges) {
    if (ranges.empty()) return;
    if (TextViewer* v = viewerOf(*this)) return v->format(ranges);
    // Has to come before the edit block opens, as it must complete the layout of the text in its
    // unchanged state.
    finishLayout(rich(*this));
    // One edit: the document is laid out again once, after the last range.
    QTextCursor edit(doc(*this));
    edit.beginEditBlock();
    for (const FormatRange& r : ranges) applyFormat(doc(*this), r.from, r.to, r.format);
    edit.endEditBlock();
}

CharFormat EditorControl::formatAt(int position) const {
    if (const TextViewer* v = viewerOf(*this)) return charFormatOf(v->cursorFormat(std::clamp(position + 1, 0, length())));
    QTextCursor c(doc(*this));
    // A cursor reports the format of the character before it, so the format of character 4 is read
    // at 5. At the very end the clamp gives the last character's format.
    c.setPosition(std::clamp(position + 1, 0, length()));
    return charFormatOf(c.charFormat());
}

CharFormat EditorControl::caretFormat() const {
    if (const TextViewer* v = viewerOf(*this)) return charFormatOf(v->caretFormat());
    return charFormatOf(rich(*this).textCursor().charFormat());
}

void EditorControl::formatTyping(const CharFormat& f) {
    if (TextViewer* v = viewerOf(*this)) {
        if (v->anchor() != v->caret()) return;
        QTextCharFormat g = v->caretFormat();
        g.merge(qtFormat(f));
        clearAutomaticColours(g, f);
        return v->setCaretFormat(g);
    }
    RichEdit& e = rich(*this);
    QTextCursor c = e.textCursor();
    // With a selection setCharFormat would restyle the selected text instead of what is typed
    // next.
    if (c.hasSelection()) return;
    QTextCharFormat g = c.charFormat();
    g.merge(qtFormat(f));
    clearAutomaticColours(g, f);
    c.setCharFormat(g);  // without a selection: the format of what is typed next
    // textCursor gives a copy, so the typing format takes effect only once the cursor is handed
    // back.
    e.setTextCursor(c);
}

bool EditorControl::selectionProtected() const {
    if (const TextViewer* v = viewerOf(*this)) {
        const int from = std::min(v->anchor(), v->caret()), to = std::max(v->anchor(), v->caret());
        if (from < to) return v->rangeProtected(from, to);
        // The same rule as in RichEdit: a bare caret counts as protected only between two
        // protected characters.
        return v->rangeProtected(from - 1, from) && v->rangeProtected(from, from + 1);
    }
    return RichEdit::selectionTouchesProtected(rich(*this), 0);
}

void EditorControl::setAlignment(Alignment a) {
    if (TextViewer* v = viewerOf(*this)) {
        for (int p = paragraphOf(selectionStart()); p <= paragraphOf(selectionEnd()); ++p)
            v->setParagraphStyle(p, a, v->bullet(p));
        return;
    }
    RichEdit& e = rich(*this);
    QTextCursor c = e.textCursor();
    QTextBlockFormat b;
    b.setAlignment(qtAlignment(a));
    // Merged and not set, so that indents and list membership stay. The viewer's branch above
    // passes each paragraph's bullet along for the same reason.
    c.mergeBlockFormat(b);
    e.setTextCursor(c);
}

void EditorControl::setBullet(bool on) {
    if (TextViewer* v = viewerOf(*this)) {
        const int first = paragraphOf(selectionStart()), last = paragraphOf(selectionEnd());
        bool allListed = true;
        for (int p = first; p <= last; ++p) allListed = allListed && v->bullet(p);
        // Nothing to do when all of them have bullets already; otherwise each paragraph from first
        // to last gets the bullet and keeps its alignment.
        if (on && allListed) return;
        for (int p = first; p <= last; ++p) v->setParagraphStyle(p, v->alignment(p), on);
        return;
    }
    QTextCursor c = rich(*this).textCursor();
    // Every paragraph the selection touches, not only the caret's.
    const QTextBlock first = doc(*this)->findBlock(c.selectionStart());
    // The block after the last one touched. When the selection reaches the final paragraph this is
    // the invalid block past the end, which the loops also arrive at by next().
    const QTextBlock end = doc(*this)->findBlock(c.selectionEnd()).next();
    bool allListed = true;
    for (QTextBlock b = first; b != end; b = b.next()) allListed = allListed && b.textList();
    if (on) {
        // An existing list is left alone when it covers the whole selection; otherwise all
        // selected paragraphs join one new list.
        if (!allListed) c.createList(QTextListFormat::ListDisc);
        return;
    }
    c.beginEditBlock();
    for (QTextBlock b = first; b != end; b = b.next()) {
        QTextList* l = b.textList();
        if (!l) continue;
        // Qt deletes a list when its last paragraph leaves it, so l must not be used after this.
        l->remove(b);
        QTextCursor at(b);
        QTextBlockFormat f = at.blockFormat();
        // On removal Qt hands the list's indent to the paragraph so that it stays in place;
        // setting 0 brings it back to the margin.
        f.setIndent(0);
        at.setBlockFormat(f);
    }
    c.endEditBlock();
}

// A viewer keeps no undo history: read-only text is only styled by the program.
bool EditorControl::isModified() const {
    if (const TextViewer* v = viewerOf(*this)) return v->isModified();
    return doc(*this)->isModified();
}
void EditorControl::setModified(bool modified) {
    if (TextViewer* v = viewerOf(*this)) return v->setModified(modified);
    doc(*this)->setModified(modified);
}
bool EditorControl::canUndo() const { return !viewerOf(*this) && doc(*this)->isUndoAvailable(); }
bool EditorControl::canRedo() const { return !viewerOf(*this) && doc(*this)->isRedoAvailable(); }
void EditorControl::undo() {
    if (!viewerOf(*this)) rich(*this).undo();
}
void EditorControl::redo() {
    if (!viewerOf(*this)) rich(*this).redo();
}
void EditorControl::setLineColours(LineColours colours) {
    ep(*this).lineColours = std::move(colours);
    // Colours do not change the layout, so a repaint is enough. An empty function brings back Qt's
    // own painting.
    static_cast<QAbstractScrollArea*>(qtWidget(*this))->viewport()->update();
}
int EditorControl::zoomSteps() const { return ep(*this).zoom; }
Point EditorControl::characterPoint(int position) const {
    const auto* area = static_cast<const QAbstractScrollArea*>(qtWidget(*this));
    QPoint at;
    if (const TextViewer* v = viewerOf(*this)) {
        at = v->characterTopLeft(position);
    } else {
        // A separate cursor, so that asking for a place does not move the user's caret. The result
        // is in screen coordinates.
        QTextCursor c(doc(*this));
        c.setPosition(std::clamp(position, 0, length()));
        at = rich(*this).cursorRect(c).topLeft();
    }
    const QPoint g = area->viewport()->mapToGlobal(at);
    return Point{g.x(), g.y()};
}
void EditorControl::clearUndo() {
    if (!viewerOf(*this)) doc(*this)->clearUndoRedoStacks();
}
void EditorControl::cut() {
    if (viewerOf(*this)) return;  // read-only: nothing is cut
    RichEdit& e = rich(*this);
    // With protected text in the selection and enforcement on, cutting turns into copying, so the
    // clipboard still gets the text.
    if (!RichEdit::selectionTouchesProtected(e, 0) || !ep(*this).enforce) e.cut();
    else e.copy();
}
void EditorControl::copy() {
    if (const TextViewer* v = viewerOf(*this)) return v->copy();
    rich(*this).copy();
}
void EditorControl::paste() {
    // Ends in insertFromMimeData, where protection and the limit are applied.
    if (!viewerOf(*this)) rich(*this).paste();
}
void EditorControl::clearSelection() {
    // The removal below goes through a cursor and not through keyPressEvent, so protection must be
    // tested here.
    if (ep(*this).enforce && selectionProtected()) return;
    if (TextViewer* v = viewerOf(*this)) return v->removeSelection();
    rich(*this).textCursor().removeSelectedText();
}
void EditorControl::selectAll() {
    if (TextViewer* v = viewerOf(*this)) return v->selectAll();
    rich(*this).selectAll();
}
void EditorControl::setOverwrite(bool overwrite) {
    if (TextViewer* v = viewerOf(*this)) return v->setOverwrite(overwrite);
    rich(*this).setOverwriteMode(overwrite);
}
// Paints before it returns, whereas update() would wait for the event loop.
void EditorControl::repaintNow() { static_cast<QAbstractScrollArea*>(qtWidget(*this))->viewport()->repaint(); }
bool EditorControl::isOverwrite() const {
    if (const TextViewer* v = viewerOf(*this)) return v->isOverwrite();
    return rich(*this).overwriteMode();
}

std::vector<Paragraph> EditorControl::paragraphs() const {
    if (const TextViewer* v = viewerOf(*this)) return v->paragraphs(0, v->length());
    std::vector<Paragraph> out;
    for (QTextBlock b = doc(*this)->begin(); b.isValid(); b = b.next()) {
        Paragraph p;
        p.alignment = alignmentOf(b.blockFormat().alignment());
        p.bullet = b.textList() != nullptr;
        // Each fragment, a stretch of one format, becomes one run; an empty paragraph therefore
        // has no runs. setParagraphs accepts the result.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            p.runs.push_back(runOf(it.fragment().charFormat(), it.fragment().text()));
        out.push_back(std::move(p));
    }
    return out;
}

void EditorControl::setParagraphs(const std::vector<Paragraph>& paragraphs) {
    if (TextViewer* v = viewerOf(*this)) return v->setParagraphs(paragraphs);
    QTextDocument* d = doc(*this);
    const bool undo = d->isUndoRedoEnabled();
    d->setUndoRedoEnabled(false);
    // Leaves the single empty paragraph that fillDocument starts from. Undo is off meanwhile, so
    // the user cannot step back into the former content.
    d->clear();
    fillDocument(*d, paragraphs);
    d->setUndoRedoEnabled(undo);
    d->setModified(false);
    rich(*this).setTextCursor(QTextCursor(d));
}

void EditorControl::clear() {
    if (TextViewer* v = viewerOf(*this)) return v->setLines(TextLines());
    RichEdit& e = rich(*this);
    e.setPlainText(QString());
    QTextCursor c(e.document());
    // The one paragraph that remains is given a plain format, so an earlier alignment does not
    // pass to the next text.
    c.setBlockFormat(QTextBlockFormat());
    e.setTextCursor(c);
    // Comes last, because setting the block format counts as a modification.
    e.document()->setModified(false);
}

namespace {
// A viewer's text takes the control's font; a rich control's document keeps its own.
QFont defaultFontOf(const EditorControl& e) { return ep(e).viewer ? qtWidget(e)->font() : ep(e).doc->defaultFont(); }
}  // namespace
std::string EditorControl::defaultFace() const { return defaultFontOf(*this).family().toStdString(); }
double EditorControl::defaultPoints() const { return defaultFontOf(*this).pointSizeF(); }

// Prints the characters from from to to inside a rectangle given in twips, 1440 to the inch, and
// returns the number of pages used. The result is 0 when the job has no painter or the rectangle
// has no area. The job's open page is used as the first one.
int EditorControl::print(PrintJob& job, const Rect& twips, int from, int to) const {
    QPainter* painter = job.isOpen() ? job.page().priv().pagePainter : nullptr;
    if (!painter) return 0;
    // A document of the range, laid out on the printer's pixels in one column as wide as the
    // rectangle, then parted into pages here: a page ends before the first line that would run
    // past its foot.
    std::unique_ptr<QTextDocument> doc;
    if (const TextViewer* v = viewerOf(*this)) {
        doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(v->font());
        fillDocument(*doc, v->paragraphs(from, to));
    } else {
        // A copy cut to the range.
        doc.reset(plat::doc(*this)->clone());
        const int n = doc->characterCount() - 1;
        QTextCursor c(doc.get());
        // The tail is removed before the head, so that from still means the same place: for 20 to
        // 50 out of 100, first 50 to 100 goes and then 0 to 20.
        c.setPosition(std::clamp(to, 0, n));
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.setPosition(0);
        c.setPosition(std::clamp(from, 0, n), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    // Set before the layout is made, so that line breaks are measured with the printer's fonts and
    // resolution and not the screen's.
    doc->documentLayout()->setPaintDevice(painter->device());
    const int dpi = job.resolution();
    setDocumentTabs(*doc);
    // At 600 dots per inch 720 twips become 300 pixels.
    const QRectF area(twips.x * dpi / 1440.0, twips.y * dpi / 1440.0, twips.width * dpi / 1440.0,
                      twips.height * dpi / 1440.0);
    if (area.width() <= 0 || area.height() <= 0) return 0;
    // Without this Qt's default margin would shift the text inside the rectangle and the lines
    // would not start at its edge.
    doc->setDocumentMargin(0);
    doc->setTextWidth(area.width());
    doc->documentLayout()->documentSize();  // lays the whole copy out

    // Draws a line of a paragraph with the copy's point `top` at the top of the rectangle.
    const auto drawLine = [&](const QTextLayout& l, const QTextLine& line, double top) {
        painter->save();
        // With the rectangle's top at 100 and top at 3000, a line at 3050 of the copy lands at 150
        // on the page.
        painter->translate(area.left(), area.top() - top);
        line.draw(painter, l.position());
        painter->restore();
    };
    painter->save();
    painter->setPen(Qt::black);
    int pages = 1;
    double pageTop = 0;  // the copy's point at the page's top
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l) continue;
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine line = l->lineAt(i);
            const double y = l->position().y() + line.y();
            // With a height of 1000 and the page starting at 0, a line at 990 that is 20 high
            // reaches 1010 and opens a new page, which then starts at 990. The first test keeps a
            // line taller than the page from being pushed on once more, which would leave an empty
            // page before it.
            if (y > pageTop && y + line.height() - pageTop > area.height()) {
                // When no further page can be had, printing stops and the pages begun so far are
                // reported; the painter's state is restored on this way out too.
                if (!job.newPage()) {
                    painter->restore();
                    return pages;
                }
                ++pages;
                pageTop = y;
            }
            drawLine(*l, line, pageTop);
        }
    }
    painter->restore();
    return pages;
}

void EditorControl::setKeyHook(std::function<bool(int, unsigned)> hook) { ep(*this).keyHook = std::move(hook); }

// ---------------------------------------------------------------------------------------------
// Command line

namespace {

// Either combo and go are set, for a command line with history, or line alone; the methods choose
// by testing combo. The widgets belong to their Qt parent.
struct CommandPrivate : Widget::Private {
    QLabel* prompt = nullptr;
    QComboBox* combo = nullptr;
    QLineEdit* line = nullptr;
    QToolButton* go = nullptr;
    std::function<bool(int, unsigned)> keyHook;
};

CommandPrivate& cp(const Widget& w) { return static_cast<CommandPrivate&>(w.priv()); }

// The widget around prompt, entry field and button. It filters the entry field's events, so that
// the hook gets keys before Qt's own handling.
class CommandHost : public HostWidget {
public:
    CommandHost(CommandPrivate* d, QWidget* parent) : HostWidget(d, parent), cd_(d) {}
    void detach() override {
        HostWidget::detach();
        // Clearing the pointer turns the filter off for hook and focus events; the base class
        // drops its own link first.
        cd_ = nullptr;
    }
    // Lets the signal handlers set up in CommandLine::create send events through the host.
    void sendEvent(const Event& e) { send(e); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (cd_ && e->type() == QEvent::KeyPress && cd_->keyHook) {
            auto* k = static_cast<QKeyEvent*>(e);
            HandlerScope running;
            // Returning true from the filter keeps the key from the field. Focus events below are
            // only reported and then take their normal way.
            if (cd_->keyHook(keyFromQt(k->key()), modifiersFromQt(k->modifiers()))) return true;
        }
        if (cd_ && e->type() == QEvent::FocusIn) {
            Event f;
            f.kind = EventKind::FocusIn;
            send(f);
        }
        return HostWidget::eventFilter(o, e);
    }

private:
    CommandPrivate* cd_;
};

}  // namespace

CommandLine::CommandLine(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<CommandLine> CommandLine::create(Widget& parent, bool history, bool above, const res::Icon* goIcon) {
    auto d = std::make_unique<CommandPrivate>();
    QWidget* hostParent = qtWidget(parent);
    auto* host = new CommandHost(d.get(), hostParent);
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    d->prompt = new QLabel(host);
    d->prompt->setFrameShape(QFrame::Panel);
    d->prompt->hide();  // 0 pixels across until a prompt is set
    row->addWidget(d->prompt);
    if (history) {
        d->combo = new QComboBox(host);
        d->combo->setEditable(true);
        // Enter does not add an entry by itself; the history changes only through insertHistory,
        // removeHistory and clearHistory.
        d->combo->setInsertPolicy(QComboBox::NoInsert);
        d->combo->setMaxVisibleItems(10);
        // Both the combo box and the line edit within it are watched, as keys and focus can arrive
        // at either.
        d->combo->lineEdit()->installEventFilter(host);
        d->combo->installEventFilter(host);
        row->addWidget(d->combo, 1);
        d->go = new QToolButton(host);
        // The "Go" icon, or its text when the resources have none; never narrower than the
        // row is high.
        const int high = d->combo->sizeHint().height();
        if (goIcon) {
            d->go->setIcon(qtIcon(*goIcon));
            d->go->setFixedWidth(std::max(24, high));
        } else {
            d->go->setText("Go");
            d->go->setMinimumWidth(std::max(30, high));
        }
        row->addWidget(d->go);
        // Passing the host as context ends the connection when the host is destroyed, so the
        // captured pointer is not used after that. The same holds for the next connection.
        QObject::connect(d->go, &QToolButton::clicked, host, [host] {
            Event e;
            e.kind = EventKind::Clicked;
            host->sendEvent(e);
        });
        // activated is raised by the user's choice and not by setCurrentIndex, so
        // setCurrentHistory does not come back as SelectionChanged.
        QObject::connect(d->combo, qOverload<int>(&QComboBox::activated), host, [host](int index) {
            Event e;
            e.kind = EventKind::SelectionChanged;
            e.x = index;
            host->sendEvent(e);
        });
    } else {
        d->line = new QLineEdit(host);
        d->line->installEventFilter(host);
        row->addWidget(d->line, 1);
    }
    // The focus given to the command line goes to its entry field.
    host->setFocusProxy(d->combo ? static_cast<QWidget*>(d->combo) : d->line);
    QBoxLayout* l = fillLayout(hostParent);
    // Position 0 puts the command line before everything already in the shared layout; otherwise
    // it goes to the end.
    if (above) l->insertWidget(0, host);
    else l->addWidget(host);
    host->show();
    d->widget = host;
    return std::unique_ptr<CommandLine>(new CommandLine(std::move(d)));
}

bool CommandLine::hasHistory() const { return cp(*this).combo != nullptr; }
std::string CommandLine::text() const {
    const CommandPrivate& d = cp(*this);
    return (d.combo ? d.combo->currentText() : d.line->text()).toStdString();
}
void CommandLine::setText(const std::string& text, int caret) {
    CommandPrivate& d = cp(*this);
    QLineEdit* e = d.combo ? d.combo->lineEdit() : d.line;
    // Must precede setText, because changing the index also changes the text in the field. With -1
    // no history entry counts as chosen.
    if (d.combo) d.combo->setCurrentIndex(-1);
    e->setText(QString::fromStdString(text));
    e->setCursorPosition(caret);
}
void CommandLine::setPrompt(const std::string& prompt) {
    QLabel* l = cp(*this).prompt;
    l->setText(QString::fromStdString(prompt));
    // A hidden label takes no room in the row, so without a prompt the field starts at the left
    // edge.
    l->setVisible(!prompt.empty());
}
std::string CommandLine::prompt() const { return cp(*this).prompt->text().toStdString(); }
int CommandLine::historyCount() const { return cp(*this).combo ? cp(*this).combo->count() : 0; }
std::string CommandLine::historyEntry(int index) const {
    return cp(*this).combo ? cp(*this).combo->itemText(index).toStdString() : std::string();
}
void CommandLine::insertHistory(int index, const std::string& entry) {
    if (QComboBox* c = cp(*this).combo) {
        // Qt makes the first item put into an empty combo box the current one and shows it in the
        // field, so what the user has typed is saved and put back.
        const QString keep = c->currentText();
        c->insertItem(index, QString::fromStdString(entry));
        c->setEditText(keep);
    }
}
void CommandLine::removeHistory(int index) {
    if (QComboBox* c = cp(*this).combo) c->removeItem(index);
}
void CommandLine::clearHistory() {
    if (QComboBox* c = cp(*this).combo) c->clear();
}
void CommandLine::setCurrentHistory(int index) {
    if (QComboBox* c = cp(*this).combo) c->setCurrentIndex(index);
}
// -1 stands both for a command line without history and for one where no entry is chosen.
int CommandLine::currentHistory() const { return cp(*this).combo ? cp(*this).combo->currentIndex() : -1; }
bool CommandLine::listOpen() const {
    const QComboBox* c = cp(*this).combo;
    return c && c->view() && c->view()->isVisible();
}
int CommandLine::preferredHeight() const { return qtWidget(*this)->sizeHint().height(); }
void CommandLine::setFont(const std::string& face, double points) {
    QFont f = qtWidget(*this)->font();
    f.setFamilies({QString::fromStdString(mappedFace(face))});
    f.setPointSizeF(points);
    // Set on the host, from which the field, prompt and button inherit it; fontFace reads it back
    // from the field.
    qtWidget(*this)->setFont(f);
}
std::string CommandLine::fontFace() const {
    const CommandPrivate& d = cp(*this);
    const QWidget* field = d.combo ? static_cast<QWidget*>(d.combo) : d.line;
    return field->font().family().toStdString();
}
void CommandLine::setKeyHook(std::function<bool(int, unsigned)> hook) { cp(*this).keyHook = std::move(hook); }

}  // namespace plat

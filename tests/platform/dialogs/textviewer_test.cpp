// The viewer kind of the editor control against what it stands in for: its formats, paragraphs
// and edits against the rich control's, and its picture, caret, keys, mouse and scrolling against
// Qt's plain text editor set up as the viewer was before it kept its text as lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/editorcontrol.h"
#include "platform/drawing/fonts.h"
#include "platform/qt/qteditor.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/userinput.h"

namespace {

// Lines as a report has them: end blanks, tabbed columns, an empty line, a line too long for the
// window, a character outside the basic plane.
std::string sampleText() {
    std::string t = "1.0 Soil Layers" + std::string(60, ' ') + "\n\n";
    t += "No   \tThickness (m)  \tLayer Name" + std::string(40, ' ') + "\n";
    t += "1    \t2.500          \tSand \xF0\x9D\x84\x9E and gravel\n";
    t += "Soil Layer No: 1 " + std::string(20, ' ') + "\n";
    for (int i = 0; i < 6; ++i) t += "a long line that the window wraps at a word, ";
    t += "\n";
    for (int i = 1; i <= 80; ++i) t += "row " + std::to_string(i) + "\t" + std::to_string(i * 0.25) + "   \n";
    return t;
}

plat::CharFormat bold() {
    plat::CharFormat f;
    f.bold = 1;
    return f;
}
plat::CharFormat underlined(int colour = -2) {
    plat::CharFormat f;
    f.underline = 1;
    f.colour = colour;
    return f;
}

// The ranges a report styles with, some over line ends and one past the text.
std::vector<plat::FormatRange> sampleFormats(int length) {
    return {{0, 16, bold()},         {17, 30, underlined()},       {31, 105, underlined()},
            {139, 142, underlined(16512)}, {150, 170, bold()}, {160, 175, underlined(-1)},
            {length - 3, length + 5, underlined(255)}};
}

// A whole editor control, shown in a top-level window of its own.
struct Shown {
    QWidget top;
    plat::WrappedWidget parent{&top};
    std::unique_ptr<plat::EditorControl> e;
    explicit Shown(bool viewer, QSize size = {420, 300}) {
        e = plat::EditorControl::create(parent, viewer);
        e->setReadOnly(true);
        e->setWrap(true);
        e->setRichText(true);
        e->setDefaultFont("Arial", 9);
        top.resize(size);
        top.show();
        plat::processPendingEvents();
    }
    QAbstractScrollArea& area() const { return *static_cast<QAbstractScrollArea*>(plat::qtWidget(*e)); }
};

// Qt's plain text editor as the viewer was: read-only, selectable, tabs every half inch, the
// control's font, wrapped at the window's width, formats merged through cursors.
struct Reference {
    QWidget top;
    QPlainTextEdit* e;
    explicit Reference(const std::string& text, QSize size = {420, 300}) : e(new QPlainTextEdit(&top)) {
        auto* l = new QVBoxLayout(&top);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(e);
        e->setFrameShape(QFrame::StyledPanel);
        e->setReadOnly(true);
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        e->document()->setUndoRedoEnabled(false);
        QTextOption o = e->document()->defaultTextOption();
        o.setTabStopDistance(QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 2);
        e->document()->setDefaultTextOption(o);
        QFont f = e->font();
        f.setFamilies({QString::fromStdString(plat::mappedFace("Arial"))});
        f.setPointSizeF(9);
        e->document()->setDefaultFont(f);
        e->setFont(f);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setPlainText(QString::fromStdString(text));
        top.resize(size);
        top.show();
        plat::processPendingEvents();
    }
    void format(const std::vector<plat::FormatRange>& ranges) {
        for (const plat::FormatRange& r : ranges) {
            QTextCursor c(e->document());
            const int last = e->document()->characterCount() - 1;
            c.setPosition(std::clamp(r.from, 0, last));
            c.setPosition(std::clamp(r.to, 0, last), QTextCursor::KeepAnchor);
            QTextCharFormat q = plat::qtFormat(r.format);
            plat::clearAutomaticColours(q, r.format);
            c.mergeCharFormat(q);
        }
        plat::processPendingEvents();
    }
    int caret() const { return e->textCursor().position(); }
    int anchor() const { return e->textCursor().anchor(); }
    int firstVisible() const { return e->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    QPoint point(int position) const {
        QTextCursor c(e->document());
        c.setPosition(position);
        return e->cursorRect(c).topLeft();
    }
};

// Runs merged where two after another have one format, as a reader of the runs sees them.
std::vector<plat::Paragraph> merged(std::vector<plat::Paragraph> ps) {
    for (plat::Paragraph& p : ps) {
        std::vector<plat::TextRun> runs;
        for (plat::TextRun& r : p.runs) {
            if (!runs.empty()) {
                plat::TextRun a = runs.back(), b = r;
                a.text.clear(), b.text.clear();
                if (a == b) {
                    runs.back().text += r.text;
                    continue;
                }
            }
            runs.push_back(std::move(r));
        }
        p.runs = std::move(runs);
    }
    return ps;
}

// The text, the format of every position, the paragraphs and the selection alike.
void expectSameContent(const plat::EditorControl& viewer, const plat::EditorControl& rich, const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(viewer.text(), rich.text());
    ASSERT_EQ(viewer.paragraphCount(), rich.paragraphCount());
    for (int p = -1; p <= rich.length() + 1; ++p) {
        const plat::CharFormat a = viewer.formatAt(p), b = rich.formatAt(p);
        EXPECT_TRUE(a.bold == b.bold && a.underline == b.underline && a.colour == b.colour && a.face == b.face &&
                    a.points == b.points && a.protect == b.protect)
            << "position " << p;
    }
    EXPECT_EQ(merged(viewer.paragraphs()), merged(rich.paragraphs()));
    EXPECT_EQ(viewer.selectionStart(), rich.selectionStart());
    EXPECT_EQ(viewer.selectionEnd(), rich.selectionEnd());
    EXPECT_EQ(viewer.isModified(), rich.isModified());
}

TEST(TextViewer, FormatsAndEditsAsTheRichControlDoes) {
    Shown viewer(true), rich(false);
    const std::string text = sampleText();
    for (Shown* s : {&viewer, &rich}) s->e->setText(text);
    expectSameContent(*viewer.e, *rich.e, "set");
    for (Shown* s : {&viewer, &rich}) s->e->format(sampleFormats(s->e->length()));
    expectSameContent(*viewer.e, *rich.e, "formatted");
    // What a caret there would type with.
    for (int p : {0, 16, 17, 18, 140, rich.e->length()}) {
        viewer.e->select(p, p), rich.e->select(p, p);
        EXPECT_EQ(viewer.e->caretFormat().bold, rich.e->caretFormat().bold) << p;
        EXPECT_EQ(viewer.e->caretFormat().underline, rich.e->caretFormat().underline) << p;
    }
    struct Edit {
        int from, to;
        std::string by;
    };
    for (const Edit& c : {Edit{5, 20, "new\ntext "}, Edit{140, 140, "X"}, Edit{0, 0, "\n"}, Edit{30, 200, ""}}) {
        for (Shown* s : {&viewer, &rich}) s->e->replace(c.from, c.to, c.by);
        expectSameContent(*viewer.e, *rich.e, "replaced " + std::to_string(c.from) + " " + c.by);
    }
    for (Shown* s : {&viewer, &rich}) s->e->appendText("\nappended  \nlines");
    expectSameContent(*viewer.e, *rich.e, "appended");
    // Paragraphs set whole, with their alignments and bullets kept.
    std::vector<plat::Paragraph> ps = rich.e->paragraphs();
    ps[1].alignment = plat::Alignment::Centre;
    ps[2].bullet = true;
    for (Shown* s : {&viewer, &rich}) s->e->setParagraphs(ps);
    expectSameContent(*viewer.e, *rich.e, "paragraphs set");
    EXPECT_EQ(viewer.e->paragraphs()[1].alignment, plat::Alignment::Centre);
    EXPECT_TRUE(viewer.e->paragraphs()[2].bullet);
}

// The protection of characters counts, that of paragraph ends not.
TEST(TextViewer, ProtectedCharactersAsTheRichControlHasThem) {
    Shown viewer(true), rich(false);
    plat::CharFormat protect;
    protect.protect = 1;
    for (Shown* s : {&viewer, &rich}) {
        s->e->setText("open\nkept\n\nopen");
        s->e->format({{5, 9, protect}, {9, 11, protect}});
    }
    for (const auto& [from, to] : {std::pair{0, 4}, {3, 6}, {9, 10}, {9, 11}, {10, 11}, {11, 15}, {6, 6}, {9, 9}}) {
        viewer.e->select(from, to), rich.e->select(from, to);
        EXPECT_EQ(viewer.e->selectionProtected(), rich.e->selectionProtected()) << from << " to " << to;
    }
}

// The picture, a position's place on it and the lines shown, at the top and scrolled, selected
// and not: those of Qt's plain text editor.
TEST(TextViewer, ShowsItsTextAsThePlainTextEditorDid) {
    const std::string text = sampleText();
    Shown viewer(true);
    viewer.e->setText(text);
    Reference reference(text);
    const std::vector<plat::FormatRange> formats = sampleFormats(viewer.e->length());
    viewer.e->format(formats);
    reference.format(formats);
    QWidget& view = *viewer.area().viewport();
    const auto same = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // Neither with the focus: no caret, the selection in the colours of a window not active.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        plat::processPendingEvents();
        EXPECT_EQ(viewer.e->firstVisibleParagraph(), reference.firstVisible());
        EXPECT_EQ(viewer.e->lastVisibleParagraph(), reference.e->cursorForPosition(QPoint(view.width() - 2, view.height() - 2)).blockNumber());
        const int first = viewer.e->paragraphStart(viewer.e->firstVisibleParagraph());
        for (int p : {first, first + 3, first + 7, first + 20, first + 200, 140, 160, 260, 300}) {
            if (!view.rect().contains(reference.point(p))) continue;  // where it shows
            EXPECT_EQ(view.mapFromGlobal(QPoint(viewer.e->characterPoint(p).x, viewer.e->characterPoint(p).y)),
                      reference.point(p))
                << "position " << p;
        }
        const QImage a = view.grab().toImage(), b = reference.e->viewport()->grab().toImage();
        ASSERT_EQ(a.size(), b.size());
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differ, 0);
    };
    same("at the top");
    viewer.e->select(20, 150);
    reference.e->setTextCursor([&] {
        QTextCursor c(reference.e->document());
        c.setPosition(20);
        c.setPosition(150, QTextCursor::KeepAnchor);
        return c;
    }());
    same("selected");
    // The scroll bar counts lines, the wrapped line's too.
    for (QAbstractScrollArea* a : {&viewer.area(), static_cast<QAbstractScrollArea*>(reference.e)})
        a->verticalScrollBar()->setValue(30);
    same("scrolled");
    EXPECT_EQ(viewer.area().verticalScrollBar()->maximum(), reference.e->verticalScrollBar()->maximum());
    EXPECT_EQ(viewer.area().verticalScrollBar()->pageStep(), reference.e->verticalScrollBar()->pageStep());
    viewer.e->scrollToParagraph(1000);
    reference.e->verticalScrollBar()->setValue(1000);
    same("at the end");
}

void send(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(type, key, m);
    QApplication::sendEvent(to, &e);
}
void click(QWidget* to, QEvent::Type type, QPoint at, Qt::KeyboardModifiers m = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, held, m);
    QApplication::sendEvent(to, &e);
}

// The caret and the selection go where the plain text editor took them, key by key and click by
// click, and the view follows the caret alike.
TEST(TextViewer, KeysAndTheMouseMoveTheCaretAsThePlainTextEditorDid) {
    const std::string text = sampleText();
    Shown viewer(true);
    viewer.e->setText(text);
    Reference reference(text);
    QWidget* view = viewer.area().viewport();
    const auto same = [&](const std::string& what) {
        EXPECT_EQ(viewer.e->selectionStart(), std::min(reference.caret(), reference.anchor())) << what;
        EXPECT_EQ(viewer.e->selectionEnd(), std::max(reference.caret(), reference.anchor())) << what;
        EXPECT_EQ(viewer.e->firstVisibleParagraph(), reference.firstVisible()) << what;
    };
    struct Key {
        int key;
        Qt::KeyboardModifiers m;
        const char* name;
    };
    const Key keys[] = {
        {Qt::Key_Right, {}, "Right"},          {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Down, {}, "Down"},            {Qt::Key_End, {}, "End"},
        {Qt::Key_Down, {}, "Down after End"},  {Qt::Key_Home, {}, "Home"},
        {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"}, {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left"},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"}, {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Down, {}, "Down"},            {Qt::Key_Down, {}, "Down into the wrapped line"},
        {Qt::Key_Down, {}, "Down in it"},      {Qt::Key_End, {}, "End of a wrapped line"},
        {Qt::Key_Up, {}, "Up"},                {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"}, {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    for (const Key& k : keys) {
        for (QWidget* w : {static_cast<QWidget*>(&viewer.area()), static_cast<QWidget*>(reference.e)})
            send(w, QEvent::KeyPress, k.key, k.m);
        plat::processPendingEvents();
        same(k.name);
    }
    // Ctrl+C: the selection on the clipboard.
    viewer.e->select(17, 40);
    send(&viewer.area(), QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text.substr(17, 23));

    const QPoint a(60, 30), b(200, 100), c(30, 140);
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::KeyboardModifiers m = Qt::NoModifier) {
        click(view, type, at, m);
        click(reference.e->viewport(), type, at, m);
        plat::processPendingEvents();
    };
    mouse(QEvent::MouseButtonPress, a);
    mouse(QEvent::MouseButtonRelease, a);
    same("a click");
    mouse(QEvent::MouseButtonPress, a);
    mouse(QEvent::MouseMove, b);
    mouse(QEvent::MouseButtonRelease, b);
    same("a drag");
    mouse(QEvent::MouseButtonPress, c, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, c, Qt::ShiftModifier);
    same("a shift click");
    mouse(QEvent::MouseButtonPress, b);
    mouse(QEvent::MouseButtonRelease, b);
    mouse(QEvent::MouseButtonDblClick, b);
    mouse(QEvent::MouseButtonRelease, b);
    same("a double click");
    // Page keys, the space bar and the bar's page: a run of them keeps the caret's height.
    const Key pages[] = {{Qt::Key_PageDown, {}, "Page Down"}, {Qt::Key_PageDown, {}, "Page Down"},
                         {Qt::Key_PageDown, Qt::ShiftModifier, "Shift+Page Down"}, {Qt::Key_PageDown, {}, "Page Down"},
                         {Qt::Key_PageDown, {}, "Page Down at the end"}, {Qt::Key_PageUp, {}, "Page Up"},
                         {Qt::Key_Space, {}, "Space"}, {Qt::Key_PageUp, {}, "Page Up"},
                         {Qt::Key_Space, Qt::ShiftModifier, "Shift+Space"}, {Qt::Key_PageUp, {}, "Page Up"},
                         {Qt::Key_PageUp, {}, "Page Up at the start"}};
    for (const Key& k : pages) {
        for (QWidget* w : {static_cast<QWidget*>(&viewer.area()), static_cast<QWidget*>(reference.e)})
            send(w, QEvent::KeyPress, k.key, k.m);
        plat::processPendingEvents();
        same(k.name);
    }
    for (QAbstractScrollArea* s : {&viewer.area(), static_cast<QAbstractScrollArea*>(reference.e)})
        s->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    plat::processPendingEvents();
    same("the bar's page");
}

// What the window below sees of the mouse: a press or double click of the right or middle button
// goes on to it, a release not, as from the plain text editor.
TEST(TextViewer, OtherButtonsReachTheWindowBelowAsFromThePlainTextEditor) {
    struct Seen : QObject {
        std::vector<std::pair<QEvent::Type, int>> events;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                e->type() == QEvent::MouseButtonDblClick)
                events.emplace_back(e->type(), static_cast<QMouseEvent*>(e)->button());
            return false;
        }
    };
    Shown viewer(true);
    viewer.e->setText(sampleText());
    Reference reference(sampleText());
    Seen belowViewer, belowReference;
    viewer.top.installEventFilter(&belowViewer);
    reference.top.installEventFilter(&belowReference);
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick})
            for (QWidget* to : {viewer.area().viewport(), reference.e->viewport()}) {
                QMouseEvent e(t, QPointF(50, 40), to->mapToGlobal(QPointF(50, 40)), b,
                              t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
                QApplication::sendEvent(to, &e);
            }
    EXPECT_FALSE(belowReference.events.empty());
    EXPECT_EQ(belowViewer.events, belowReference.events);
}

// A text of a hundred thousand lines goes in whole, scrolls from end to end, and keeps a layout
// only for the lines shown.
TEST(TextViewer, ALongTextKeepsLayoutsOnlyForTheLinesShown) {
    Shown viewer(true);
    plat::TextLines lines;
    for (int i = 0; i < 100000; ++i) lines.append("line " + std::to_string(i) + std::string(200, ' ') + "\n");
    viewer.e->setText(std::move(lines));
    EXPECT_EQ(viewer.e->paragraphCount(), 100001);
    const auto& v = *static_cast<const plat::TextViewer*>(plat::qtWidget(*viewer.e));
    for (int p : {50000, 99990, 10, 75000}) {
        viewer.e->scrollToParagraph(p);
        viewer.e->repaintNow();
        EXPECT_EQ(viewer.e->firstVisibleParagraph(), std::min(p, viewer.area().verticalScrollBar()->maximum()));
        EXPECT_LT(v.laidOutParagraphs(), 60) << p;
    }
    // The caret far down, shown: the view goes there.
    viewer.e->select(viewer.e->paragraphStart(90000), viewer.e->paragraphStart(90000) + 4);
    viewer.e->ensureCaretVisible();
    EXPECT_LE(viewer.e->firstVisibleParagraph(), 90000);
    EXPECT_GE(viewer.e->lastVisibleParagraph(), 90000);
    EXPECT_EQ(viewer.e->text(viewer.e->selectionStart(), viewer.e->selectionEnd()), "line");
    EXPECT_LT(v.laidOutParagraphs(), 60);
}

}  // namespace

namespace {

// Paragraphs a rich text file brings into a read-only editor (File > Open in the report's window):
// bulleted, centred, right-aligned and justified, one wrapped, one bulleted in brown.
std::vector<plat::Paragraph> styledParagraphs() {
    const auto paragraph = [](std::string text, plat::Alignment a, bool bullet, int colour = -1) {
        plat::Paragraph p;
        p.alignment = a;
        p.bullet = bullet;
        plat::TextRun r;
        r.text = std::move(text);
        r.colour = colour;
        r.background = -1;
        p.runs.push_back(r);
        return p;
    };
    std::string words;
    for (int i = 0; i < 5; ++i) words += "a justified line wraps at a word ";
    return {paragraph("first point", plat::Alignment::Left, true),
            paragraph("Centred heading", plat::Alignment::Centre, false),
            paragraph("right", plat::Alignment::Right, false),
            paragraph(words, plat::Alignment::Justify, false),
            paragraph("a brown point that goes on long enough to wrap under its own indent", plat::Alignment::Left,
                      true, 16512)};
}

}  // namespace

// Alignments and bullets stand where the rich control puts them, the bullets drawn alike.
TEST(TextViewer, AlignmentsAndBulletsAsTheRichControlShowsThem) {
    Shown viewer(true), rich(false);
    for (Shown* s : {&viewer, &rich}) s->e->setParagraphs(styledParagraphs());
    plat::processPendingEvents();
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    plat::processPendingEvents();
    for (int p = 0; p < rich.e->paragraphCount(); ++p)
        for (int at : {0, 3, 40, 60}) {
            const int end = p + 1 < rich.e->paragraphCount() ? rich.e->paragraphStart(p + 1) - 1 : rich.e->length();
            const int position = std::min(rich.e->paragraphStart(p) + at, end);
            EXPECT_EQ(viewer.e->characterPoint(position).x, rich.e->characterPoint(position).x)
                << "paragraph " << p << " at " << at;
        }
    // The bullets, in the strip left of the indented text: the first drawn as the rich control
    // draws it, the last there too (the rich control sizes that one from a font of its own).
    QWidget& view = *viewer.area().viewport();
    const QImage a = view.grab().toImage(), b = rich.area().viewport()->grab().toImage();
    const auto top = [&](int paragraph) {
        const plat::Point p = viewer.e->characterPoint(viewer.e->paragraphStart(paragraph));
        return view.mapFromGlobal(QPoint(p.x, p.y)).y();
    };
    const auto inked = [](const QImage& image, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < 44; ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    int differ = 0;
    for (int y = 0; y < top(1); ++y)
        for (int x = 0; x < 44; ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_GT(inked(a, 0, top(1)), 0);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(inked(a, top(4), top(4) + 10), 0);
    EXPECT_GT(inked(b, top(4), top(4) + 10), 0);
}

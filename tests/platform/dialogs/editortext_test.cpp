// The editor control's characters read by range, as Find reads a long text a page at a time;
// what the user types and pastes kept within the control's text limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <string>

#include "platform/dialogs/editorcontrol.h"
#include "platform/qt/qteditor.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/userinput.h"

namespace {

struct EditorText : ::testing::Test {
    QWidget top;
    plat::WrappedWidget parent{&top};

    std::unique_ptr<plat::EditorControl> shown(bool viewer) {
        auto e = plat::EditorControl::create(parent, viewer);
        top.resize(300, 200);
        top.show();
        plat::processPendingEvents();
        return e;
    }
};

// A range is its characters with paragraph ends as "\n", from and to in either order, cut to the
// text; reading it lays out none of its paragraphs.
TEST_F(EditorText, ARangeIsItsCharactersAndLaysOutNothing) {
    auto e = shown(true);
    std::string text;
    for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + "\n";
    e->setText(text);
    plat::processPendingEvents();
    const auto& viewer = *static_cast<const plat::TextViewer*>(plat::qtWidget(*e));
    const int laidOut = viewer.laidOutParagraphs();
    const int from = e->paragraphStart(200) + 3, to = e->paragraphStart(203) + 2;
    const std::string range = text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    EXPECT_EQ(e->text(from, to), range);
    EXPECT_EQ(e->text(to, from), range);
    EXPECT_EQ(e->text(-5, 4), "line");
    EXPECT_EQ(e->text(e->length() - 4, e->length() + 9), "399\n");
    EXPECT_EQ(e->text(7, 7), "");

    EXPECT_EQ(viewer.laidOutParagraphs(), laidOut);
}

// In a rich text with a table every position holds one character, the frame's marks included.
TEST_F(EditorText, ARangeThroughATableIsTheRawCharacters) {
    auto e = shown(false);
    e->setText("before\nafter");
    QTextDocument* d = static_cast<QTextEdit*>(plat::qtWidget(*e))->document();
    QTextCursor c(d->findBlockByNumber(1));
    c.insertTable(2, 2);
    c.insertText("cell");
    const QString raw = d->toRawText();
    for (const auto& [from, to] : {std::pair{3, 12}, std::pair{0, e->length()}, std::pair{8, 10}}) {
        QString part = raw.mid(from, to - from);
        part.replace(QChar::ParagraphSeparator, QChar('\n'));
        EXPECT_EQ(e->text(from, to), part.toStdString()) << from << " to " << to;
    }
}

// The user adds no character beyond the limit: a key is refused at it, a key that replaces a
// selection or overwrites a character is taken, a paste keeps the beginning that fits, and the
// program's own text may stand longer.
TEST_F(EditorText, TheUserTypesAndPastesNoFurtherThanTheTextLimit) {
    auto e = shown(false);
    e->setTextLimit(8);
    e->setText("abcdef");
    QWidget* control = plat::qtWidget(*e);
    const auto typed = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(control, &press);
    };
    e->select(6, 6);
    typed(Qt::Key_G, "g");
    typed(Qt::Key_H, "h");
    typed(Qt::Key_I, "i");
    typed(Qt::Key_Return, "\r");
    EXPECT_EQ(e->text(), "abcdefgh") << "at the limit";

    e->select(0, 2);
    typed(Qt::Key_X, "x");
    EXPECT_EQ(e->text(), "xcdefgh") << "in place of a selection";
    e->setOverwrite(true);
    e->select(1, 1);
    typed(Qt::Key_Y, "y");
    EXPECT_EQ(e->text(), "xydefgh") << "over a character";
    e->setOverwrite(false);

    QGuiApplication::clipboard()->setText("12345");
    e->select(7, 7);
    e->paste();
    EXPECT_EQ(e->text(), "xydefgh1");
    e->paste();
    EXPECT_EQ(e->text(), "xydefgh1") << "no room";

    e->setText("a text longer than the limit");
    e->select(0, 0);
    typed(Qt::Key_Z, "z");
    EXPECT_EQ(e->text(), "a text longer than the limit");
}

}  // namespace

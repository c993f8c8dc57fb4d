// Menus as the toolkit builds them, menu bars, and floating menus tracked through the answers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/dialogs/answers.h"
#include "platform/qt/qtmenus.h"
#include "platform/windows/frame.h"
#include "platform/windows/menus.h"
#include "platform/windows/userinput.h"

namespace {

// File (Open, separator, Recent with one item), Help greyed with About.
std::unique_ptr<plat::PopupMenu> sample() {
    auto m = plat::PopupMenu::create();
    plat::PopupMenu& file = m->insertPopup(0, "&File");
    file.insertItem(0, 11, "&Open\bCtrl+O");
    file.insertSeparator(1);
    file.insertPopup(2, "Recent").insertItem(0, 13, "one.grp");
    file.setId(2, 12);
    plat::PopupMenu& help = m->insertPopup(5, "&Help");  // past the end: appended
    help.insertItem(0, 21, "About");
    m->setId(1, 20);
    m->setEnabled(1, false);
    return m;
}

TEST(Menus, ItemsByPositionWithIdsTextsStatesAndPrompts) {
    auto m = sample();
    ASSERT_EQ(m->count(), 2);
    EXPECT_EQ(m->kind(0), plat::MenuEntry::Popup);
    EXPECT_EQ(m->id(1), 20);
    plat::PopupMenu& file = *m->submenu(0);
    EXPECT_EQ(file.kind(1), plat::MenuEntry::Separator);
    EXPECT_EQ(file.id(2), 12);
    EXPECT_EQ(file.submenu(2)->id(0), 13);
    // The toolkit reads back what it gave; the menu shows the key hint after a tab.
    EXPECT_EQ(file.text(0), "&Open\bCtrl+O");
    EXPECT_EQ(plat::qtMenu(file)->actions()[0]->text().toStdString(), "&Open\tCtrl+O");
    EXPECT_EQ(plat::commandOf(plat::qtMenu(file)->actions()[0]), 11);
    file.setChecked(0, true);
    EXPECT_TRUE(file.isChecked(0));
    std::string prompt;
    EXPECT_FALSE(file.prompt(0, prompt));
    file.setPrompt(0, "Opens a project");
    ASSERT_TRUE(file.prompt(0, prompt));
    EXPECT_EQ(prompt, "Opens a project");
    file.clearPrompt(0);
    EXPECT_FALSE(file.prompt(0, prompt));
    // Outside the items: nothing, and no change.
    EXPECT_EQ(file.id(7), 0);
    file.setText(-1, "x");
    file.remove(2);
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.submenu(2), nullptr);
}

// Beside an item stands a check mark while the toolkit has it checked, and nothing otherwise:
// no empty box beside a plain command, and choosing a checked item leaves it to the program.
TEST(Menus, AnItemShowsACheckIndicatorOnlyWhileChecked) {
    auto m = plat::PopupMenu::create();
    m->insertItem(0, 31, "Plain");
    m->insertItem(1, 32, "Toggle");
    QAction* plain = plat::qtMenu(*m)->actions()[0];
    QAction* toggle = plat::qtMenu(*m)->actions()[1];
    m->setChecked(0, false);
    m->setChecked(1, true);
    EXPECT_FALSE(plain->isCheckable());
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(m->isChecked(1));
    toggle->trigger();
    EXPECT_TRUE(m->isChecked(1));
    m->setChecked(1, false);
    EXPECT_FALSE(toggle->isCheckable());
    EXPECT_FALSE(m->isChecked(1));

    // A floating menu's items as the user saw them tell the indicator.
    m->setChecked(1, true);
    plat::ScriptedAnswers answers([](const std::string&) {});
    answers.cancelNext(plat::ScriptedAnswers::Kind::Menu);
    answers.trackMenu({m.get(), 1, 1});
    ASSERT_EQ(answers.asked().back().items.size(), 2u);
    EXPECT_FALSE(answers.asked().back().items[0].checkIndicator);
    EXPECT_TRUE(answers.asked().back().items[1].checkIndicator);
}

TEST(Menus, AMenuBarShowsTheTopLevelAndTakesItsRoomInTheFrame) {
    auto frame = plat::Frame::createTopLevel({});
    frame->setGeometry({10, 10, 400, 300});
    auto m = sample();
    auto bar = plat::MenuBar::create(*frame);
    bar->setMenu(m.get());
    EXPECT_EQ(bar->titles(), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(bar->titlesEnabled(), (std::vector<bool>{true, false}));
    EXPECT_GT(frame->menuBarHeight(), 10);
    EXPECT_EQ(frame->contentRect().y, frame->menuBarHeight());
    // Choices reach the bar's handler as commands; greyed ones cannot be made.
    std::vector<int> chosen;
    bar->setHandler([&](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::Command) chosen.push_back(e.id);
    });
    EXPECT_TRUE(plat::postMenuChoice(*frame, 13));
    EXPECT_FALSE(plat::postMenuChoice(*frame, 21));
    plat::processPendingEvents();
    EXPECT_EQ(chosen, std::vector<int>{13});
    bar->setMenu(nullptr);
    EXPECT_EQ(frame->menuBarHeight(), 0);
    EXPECT_TRUE(bar->titles().empty());
}

TEST(Menus, ScriptedFloatingMenusAnswerOnlyWhatAUserCouldChoose) {
    std::vector<std::string> failures;
    plat::ScriptedAnswers answers([&](const std::string& f) { failures.push_back(f); });
    auto m = sample();
    answers.answerMenu(13);
    answers.answerMenu(21);  // in the greyed Help menu
    answers.cancelNext(plat::ScriptedAnswers::Kind::Menu);
    EXPECT_EQ(answers.trackMenu({m.get(), 5, 6}), 13);
    EXPECT_EQ(answers.trackMenu({m.get(), 5, 6}), 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(answers.trackMenu({m.get(), 7, 8}), 0);
    ASSERT_EQ(answers.asked().size(), 3u);
    EXPECT_EQ(answers.asked()[2].kind, plat::ScriptedAnswers::Kind::Menu);
    EXPECT_EQ(answers.asked()[2].x, 7);
    EXPECT_EQ(answers.asked()[2].y, 8);
    EXPECT_TRUE(answers.unused().empty());
}

TEST(Menus, InteractiveTrackingReturnsTheItemTheUserTriggers) {
    auto m = plat::PopupMenu::create();
    m->insertItem(0, 31, "First");
    m->insertItem(1, 32, "Second");
    std::vector<int> hovered;
    m->setHoverHandler([&](int id, bool) { hovered.push_back(id); });
    QMenu* shown = plat::qtMenu(*m);
    QTimer::singleShot(0, [shown] {
        // The user moves onto the second item and presses Return.
        shown->setActiveAction(shown->actions()[1]);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(shown, &press);
        if (shown->isVisible()) shown->close();  // never leave the test waiting
    });
    plat::InteractiveAnswers interactive;
    EXPECT_EQ(interactive.trackMenu({m.get(), 20, 20}), 32);
    EXPECT_EQ(hovered, std::vector<int>{32});
}

}  // namespace

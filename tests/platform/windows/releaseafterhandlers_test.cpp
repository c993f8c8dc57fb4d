// What the toolkit lets go of while a handler runs: gone from the toolkit's view at once, freed
// only once no handler runs; outside a handler, freed at once with its Qt widget and window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <memory>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtmenus.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/frame.h"
#include "platform/windows/menus.h"
#include "platform/windows/userinput.h"

namespace {

std::unique_ptr<plat::DialogHost> dialogWithButton(plat::Control*& button) {
    plat::DialogSpec spec;
    spec.caption = "Page";
    spec.width = 200;
    spec.height = 100;
    auto host = plat::DialogHost::create(nullptr, spec);
    plat::ControlSpec c;
    c.kind = plat::ControlKind::PushButton;
    c.id = 1;
    c.text = "OK";
    c.rect = {10, 10, 60, 20};
    button = &host->addControl(c);
    return host;
}

// The close box of `other` is clicked; its handler runs `whileHandling`.
void closeBoxRuns(plat::DialogHost& other, const std::function<void()>& whileHandling) {
    other.setHandler([&](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::Close) whileHandling();
    });
    QCloseEvent close;
    QCoreApplication::sendEvent(plat::qtWidget(other), &close);
}

// A dialog let go of by another window's handler (the report's Print unloading its page set-up):
// its controls live on until the loop runs, and none of them may reach its handler, which
// belongs to a dialog record that is gone.
TEST(ReleaseAfterHandlers, TheControlsOfADialogLetGoOfInAHandlerHearNothingMore) {
    plat::Control* button = nullptr;
    auto setup = dialogWithButton(button);
    int heard = 0;
    button->setHandler([&](plat::Widget&, const plat::Event&) { ++heard; });
    setup->setVisible(true);
    plat::processPendingEvents();
    QPointer<QWidget> box = plat::qtWidget(*button);
    plat::Control* ignored = nullptr;
    auto report = dialogWithButton(ignored);
    closeBoxRuns(*report, [&] {
        setup.reset();
        // Still inside the handler: focus, mouse and key events reach what is left of it.
        ASSERT_TRUE(box);
        heard = 0;
        for (QWidget* w : box->findChildren<QWidget*>()) {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(w, &out);
        }
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(box.data(), &out);
    });
    EXPECT_EQ(heard, 0);
    plat::processPendingEvents();
    EXPECT_FALSE(box);
}

// An object let go of inside a handler stays until the loop runs with no handler; outside a
// handler it goes at once. A widget is hidden and cut off at once.
TEST(ReleaseAfterHandlers, AnObjectStaysUntilNoHandlerRuns) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    plat::releaseAfterHandlers(std::unique_ptr<std::shared_ptr<int>>(new std::shared_ptr<int>(std::move(alive))));
    EXPECT_TRUE(watch.expired());

    plat::Control* button = nullptr;
    auto other = dialogWithButton(button);
    auto kept = std::make_shared<int>(0);
    watch = kept;
    plat::Control* inner = nullptr;
    auto dialog = dialogWithButton(inner);
    dialog->setVisible(true);
    int heard = 0;
    dialog->setHandler([&](plat::Widget&, const plat::Event&) { ++heard; });
    QPointer<QWidget> shown = plat::qtWidget(*dialog);
    closeBoxRuns(*other, [&] {
        plat::releaseAfterHandlers(std::unique_ptr<std::shared_ptr<int>>(new std::shared_ptr<int>(std::move(kept))));
        plat::releaseAfterHandlers(std::move(dialog));
        EXPECT_FALSE(watch.expired());
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->isVisible());
        heard = 0;
        QCloseEvent close;
        QCoreApplication::sendEvent(shown.data(), &close);
        EXPECT_EQ(heard, 0);
    });
    EXPECT_FALSE(watch.expired());
    plat::processPendingEvents();
    EXPECT_TRUE(watch.expired());
}

// A window let go of by the program's own code, outside any handler (a child window closed on
// the command its handler passed on), goes at once with its window; nothing waits for a loop of
// Qt's, which never runs.
TEST(ReleaseAfterHandlers, AWindowLetGoOfOutsideAHandlerIsFreedWithItsWindowAtOnce) {
    auto frame = plat::Frame::createTopLevel({});
    frame->setGeometry({20, 20, 300, 200});
    frame->setVisible(true);
    plat::processPendingEvents();
    QPointer<QWidget> shown = plat::qtWidget(*frame);
    ASSERT_TRUE(shown && shown->windowHandle());
    const qsizetype windows = QGuiApplication::allWindows().size();
    frame.reset();
    EXPECT_FALSE(shown);
    EXPECT_EQ(QGuiApplication::allWindows().size(), windows - 1);
}

// A menu bar's closing of its menu reaches the bar on the loop's next turn: a bar let go of
// meanwhile (its window closed by the menu's Exit) must not hear of it.
TEST(ReleaseAfterHandlers, AMenuBarLetGoOfAsItsMenuClosesHearsNothingOfTheClosing) {
    auto frame = plat::Frame::createTopLevel({});
    frame->setGeometry({20, 20, 300, 200});
    auto menu = plat::PopupMenu::create();
    menu->insertPopup(0, "&File").insertItem(0, 11, "E&xit");
    auto bar = plat::MenuBar::create(*frame);
    bar->setMenu(menu.get());
    int loops = 0;
    bar->setHandler([&](plat::Widget&, const plat::Event& e) { loops += e.kind == plat::EventKind::MenuLoop; });
    frame->setVisible(true);
    plat::processPendingEvents();
    QMenu* file = plat::qtMenu(*menu->submenu(0));
    file->popup(plat::qtWidget(*frame)->mapToGlobal(QPoint(10, 30)));
    plat::processPendingEvents();
    ASSERT_EQ(loops, 1);
    file->hide();
    bar->setMenu(nullptr);
    bar.reset();
    menu.reset();
    plat::processPendingEvents();
    EXPECT_EQ(loops, 1);
}

// A menu let go of by the handler of its own choice lives until that choice is handled.
TEST(ReleaseAfterHandlers, AMenuLetGoOfByTheHandlerOfItsChoiceOutlivesTheChoice) {
    auto frame = plat::Frame::createTopLevel({});
    frame->setGeometry({20, 20, 300, 200});
    auto menu = plat::PopupMenu::create();
    menu->insertPopup(0, "&File").insertItem(0, 11, "E&xit");
    auto bar = plat::MenuBar::create(*frame);
    bar->setMenu(menu.get());
    QPointer<QMenu> file = plat::qtMenu(*menu->submenu(0));
    int chosen = 0;
    bar->setHandler([&](plat::Widget&, const plat::Event& e) {
        if (e.kind != plat::EventKind::Command) return;
        chosen = e.id;
        bar->setMenu(nullptr);
        menu.reset();
        EXPECT_TRUE(file);
    });
    frame->setVisible(true);
    plat::processPendingEvents();
    // Opened from the bar and the item clicked.
    auto* shown = qobject_cast<QMenuBar*>(plat::qtWidget(*bar));
    ASSERT_TRUE(shown);
    shown->setActiveAction(shown->actions()[0]);
    plat::processPendingEvents();
    ASSERT_TRUE(file->isVisible());
    const QPoint at = file->actionGeometry(file->actions()[0]).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(t, at, file->mapToGlobal(at), Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(file.data(), &click);
    }
    EXPECT_EQ(chosen, 11);
    plat::processPendingEvents();
    EXPECT_FALSE(file);
}

}  // namespace

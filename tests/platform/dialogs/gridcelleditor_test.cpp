// The editor a grid hosts over its current cell and the lists that drop down: a menu cell's list,
// a dialog's drop-down list, a text cell's double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"

namespace {

struct GridAt {
    std::unique_ptr<plat::DialogHost> host;
    plat::Control* grid = nullptr;
    plat::Control* beneath = nullptr;  // a picture the whole dialog wide, under the grid
};

// A dialog at (x, y) on the screen holding a grid, over a picture when asked.
GridAt gridAt(int x, int y, bool overPicture = false) {
    GridAt g;
    plat::DialogSpec spec;
    spec.x = x;
    spec.y = y;
    spec.width = 300;
    spec.height = 150;
    g.host = plat::DialogHost::create(nullptr, spec);
    plat::ControlSpec s;
    if (overPicture) {
        s.kind = plat::ControlKind::Picture;
        s.rect = {0, 0, 300, 150};
        g.beneath = &g.host->addControl(s);
    }
    s.kind = plat::ControlKind::Grid;
    s.rect = {5, 5, 290, 140};
    g.grid = &g.host->addControl(s);
    g.host->setVisible(true);
    plat::processPendingEvents();
    return g;
}

plat::Control& cellEditor(plat::Control& grid, plat::ControlKind kind, int row) {
    plat::ControlSpec s;
    s.kind = kind;
    s.rect = {40, 20 * row, 120, 20};
    s.gridCell = true;
    plat::Control& e = grid.hostEditor(s);
    e.setItems({"Pinned Pile Head", "Rigid Pile Head", "Partially Restrained Pile Head"});
    e.setCurrent(1);
    return e;
}

TEST(GridCellEditor, AMenuCellsListDropsBelowItsCellOrAboveWhereTheScreenEnds) {
    GridAt g = gridAt(100, 100);
    plat::Control& menu = cellEditor(*g.grid, plat::ControlKind::DropDownList, 2);
    menu.openList();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    const int cellBottom = menu.mapToGlobal({0, 0}).y + 20;
    EXPECT_GE(list->geometry().top(), cellBottom - 2);
    list->close();

    const int screenBottom = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
    GridAt low = gridAt(100, screenBottom - 150);
    plat::Control& lowMenu = cellEditor(*low.grid, plat::ControlKind::DropDownList, 5);
    lowMenu.openList();
    list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->geometry().bottom() + 1, lowMenu.mapToGlobal({0, 0}).y + 2);
    list->close();
}

// A dialog's drop-down list opens below its box whatever item is chosen: the click that opened
// it is let go over the box, not over another item of the list.
TEST(GridCellEditor, ADialogsDropDownListOpensBelowItsBoxNotOnItsChosenItem) {
    GridAt g = gridAt(100, 100);
    plat::ControlSpec s;
    s.kind = plat::ControlKind::DropDownList;
    s.rect = {5, 5, 80, 20};
    plat::Control& list = g.host->addControl(s);
    std::vector<std::string> piles;
    for (int i = 1; i <= 30; ++i) piles.push_back(std::to_string(i));
    list.setItems(piles);
    list.setCurrent(20);
    list.setVisible(true);
    plat::processPendingEvents();
    list.openList();
    QWidget* shown = QApplication::activePopupWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->geometry().top(), list.mapToGlobal({0, 0}).y + 20 - 2);
    shown->close();
}

TEST(GridCellEditor, ATextCellTellsWhereAClickPutsTheCaretAndReportsADoubleClick) {
    GridAt g = gridAt(100, 100);
    plat::Control& edit = cellEditor(*g.grid, plat::ControlKind::Edit, 1);
    edit.setText("1500.0");
    EXPECT_EQ(edit.textPositionAt(1, 10), 0);
    EXPECT_EQ(edit.textPositionAt(118, 10), 6);
    const int middle = edit.textPositionAt(20, 10);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 6);

    std::vector<plat::EventKind> seen;
    edit.setHandler([&seen](plat::Widget&, const plat::Event& e) { seen.push_back(e.kind); });
    plat::postMouse(edit, plat::MouseAction::DoubleClick, 20, 10);
    plat::processPendingEvents();
    EXPECT_NE(std::find(seen.begin(), seen.end(), plat::EventKind::MouseDoubleClick), seen.end());
}

// Escape in a cell editor handed back to it, whose handling lets the editor go (the dialog's
// button settling the grid): the editor's own routines still running must find it whole, and
// it is gone once the loop runs again.
TEST(GridCellEditor, AnEditorLetGoOfWhileItHandlesAKeyStaysUntilTheLoopRuns) {
    GridAt g = gridAt(100, 100);
    plat::Control* edit = &cellEditor(*g.grid, plat::ControlKind::Edit, 1);
    edit->setText("15");
    QPointer<QWidget> box = plat::qtWidget(*edit);
    int replaced = 0;
    plat::Control* grid = g.grid;
    edit->setHandler([&](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::KeyDown) edit->passKey('x', 0, "x");
        if (e.kind == plat::EventKind::Edited) {
            ++replaced;
            grid->removeEditor();
        }
    });
    edit->focusInput();
    plat::postKey(*edit, plat::key::Escape);
    plat::processPendingEvents();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(g.grid->hostedEditor(), nullptr);
    plat::processPendingEvents();
    EXPECT_TRUE(box.isNull());
}

// A grid made mouse-transparent lets a click through, its editor's too, to the field beneath; made
// solid again, it takes the click itself.
TEST(GridCellEditor, AMouseTransparentGridLetsClicksThroughToTheFieldBeneath) {
    GridAt g = gridAt(100, 100, true);
    plat::Control &grid = *g.grid, &beneath = *g.beneath;
    cellEditor(grid, plat::ControlKind::Edit, 1).setText("15");
    plat::processPendingEvents();

    std::vector<int> pressed;  // 1 the field beneath, 2 the grid, 3 its editor
    const auto seen = [&pressed](int who) {
        return [&pressed, who](plat::Widget&, const plat::Event& e) {
            if (e.kind == plat::EventKind::MouseDown) pressed.push_back(who);
        };
    };
    beneath.setHandler(seen(1));
    grid.setHandler(seen(2));
    grid.hostedEditor()->setHandler(seen(3));
    // Pressed as the window system delivers it: to the window, which finds the widget there.
    const auto press = [&](int x, int y) {
        QWindow* window = plat::qtWidget(*g.host)->windowHandle();
        const QPointF at(x, y);
        QMouseEvent e(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &up);
        plat::processPendingEvents();
    };
    press(250, 120);
    EXPECT_EQ(pressed, std::vector<int>{2});
    grid.setMouseTransparent(true);
    pressed.clear();
    press(250, 120);
    press(60, 35);  // on the editor
    EXPECT_EQ(pressed, (std::vector<int>{1, 1}));
    grid.setMouseTransparent(false);
    pressed.clear();
    press(250, 120);
    EXPECT_EQ(pressed, std::vector<int>{2});
}

}  // namespace

// The editor a grid hosts over its current cell: a menu cell's list, a text cell's caret and
// double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>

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
};

// A dialog at (x, y) on the screen holding a grid.
GridAt gridAt(int x, int y) {
    GridAt g;
    plat::DialogSpec spec;
    spec.x = x;
    spec.y = y;
    spec.width = 300;
    spec.height = 150;
    g.host = plat::DialogHost::create(nullptr, spec);
    plat::ControlSpec s;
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

}  // namespace

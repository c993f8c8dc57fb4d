// The engineer making a pile's head partially restrained in Pile to Cap Connection: the choice
// in the pile's connection cell opens its spring cell at once with the default stiffness, with
// the mouse as with the keys, and the spring typed there is the one stored.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <string>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using flows::Program;

constexpr int kConnection = 135, kGrid = 1510, kMenuColumn = 4, kSpringColumn = 5, kOk = 1253;
const std::string kRestrained = "Partially Restrained Pile Head";

bool springLocked(Program& p, int pile) {
    return p.read([pile] {
        Dialog* d = findDialogById(kConnection);
        const Field* f = d ? d->field(kGrid) : nullptr;
        return !f || !f->grid || gridCellLocked(*f->grid, kSpringColumn - 1, pile - 1);
    });
}

// Clicks an option of the open list of a menu cell, as the engineer's mouse does.
void clickListOption(Program& p, const std::string& option) {
    const bool found = p.read([option] {
        auto* view = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget()
                                                          ? QApplication::activePopupWidget()->findChild<QAbstractItemView*>()
                                                          : nullptr);
        if (!view) return false;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data().toString().toStdString() != option) continue;
            const QPoint at = view->viewport()->mapTo(view->window(), view->visualRect(index).center());
            QWindow* window = view->window()->windowHandle();
            // Posted: the choice runs the program's own handling, which must not run inside this read.
            QTimer::singleShot(0, [window, at] {
                QTest::mouseMove(window, at);
                QTest::mouseClick(window, Qt::LeftButton, {}, at);
            });
            return true;
        }
        return false;
    });
    ASSERT_TRUE(found) << "no open list shows \"" << option << "\"";
    p.settle();
}

// The spring typed over the default one, then OK; the dialog opened again shows it.
void typeSpringAndReopen(Program& p, int pile) {
    p.clickCell(kConnection, kGrid, pile, kSpringColumn);
    p.key(flows::End);
    for (int i = 0; i < 16; ++i) p.key(flows::Backspace);
    p.typeText("250");
    p.click(kConnection, kOk);
    EXPECT_EQ(p.read([pile] { return BOUNDARYOPTIONARRAY(pile); }), 2);
    EXPECT_EQ(p.read([pile] { return PILEHEADSPRINGARRAY(pile); }), 250.0);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    EXPECT_EQ(p.cellText(kConnection, kGrid, pile, kMenuColumn), kRestrained);
    EXPECT_EQ(std::stod(p.cellText(kConnection, kGrid, pile, kSpringColumn)), 250.0);
}

}  // namespace

FLOW(Connection, ChoosingPartialRestraintWithTheMouseOpensTheSpring) {
    flows::newProject(p);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    // Pile 1 first, with the focus coming into the grid; then pile 2, from the row above.
    for (int pile : {1, 2}) {
        ASSERT_TRUE(springLocked(p, pile));
        p.clickCell(kConnection, kGrid, pile, kMenuColumn);
        clickListOption(p, kRestrained);
        EXPECT_EQ(p.cellText(kConnection, kGrid, pile, kMenuColumn), kRestrained);
        EXPECT_FALSE(springLocked(p, pile)) << "pile " << pile;
        EXPECT_EQ(p.cellText(kConnection, kGrid, pile, kSpringColumn), "100.0") << "pile " << pile;
    }
    typeSpringAndReopen(p, 2);
}

FLOW(Connection, ChoosingPartialRestraintWithTheKeysOpensTheSpring) {
    flows::newProject(p);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    const std::string pile1 = p.cellText(kConnection, kGrid, 1, kMenuColumn);
    // From pile 1's cell down to pile 2's, its list opened and the choice taken by the keys.
    p.clickCell(kConnection, kGrid, 1, kMenuColumn);
    p.key(flows::Escape);
    p.key(flows::Down);
    p.key(flows::F4Key);
    p.key(flows::Home);
    p.key(flows::Down);
    p.key(flows::Down);
    p.key(flows::Return);
    EXPECT_EQ(p.cellText(kConnection, kGrid, 2, kMenuColumn), kRestrained);
    EXPECT_EQ(p.cellText(kConnection, kGrid, 1, kMenuColumn), pile1);
    EXPECT_FALSE(springLocked(p, 2));
    EXPECT_EQ(p.cellText(kConnection, kGrid, 2, kSpringColumn), "100.0");
    typeSpringAndReopen(p, 2);
}

// A table the program sorts while a cell of it is open: the open cell shows what the sort
// brought into it, not what stood there before.
#include <QApplication>
#include <QComboBox>
#include <string>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using flows::newProject;
using flows::Program;

constexpr int kLoads = 110, kLoadsTabs = 1110, kDistributedPage = 112, kManual = 1120, kDefine = 1112;
constexpr int kTable = 131, kGrid = 1116, kAdd = 1166, kApply = 1168, kNodeColumn = 1;

// The node the open cell's list shows on the screen (the table's one list in sight), and where
// that cell is ("row,column").
std::string shownNode(Program& p) {
    return p.read([] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->isVisible() && c->window()->windowTitle() == "Distributed Load Table")
                return c->currentText().toStdString();
        return std::string();
    });
}
std::string openCell(Program& p) {
    return p.read([] {
        Dialog* d = findDialogById(kTable);
        const Field* f = d ? d->field(kGrid) : nullptr;
        const GridRecord* g = f ? f->grid.get() : nullptr;
        return g ? std::to_string(g->currentRow + 1) + "," + std::to_string(g->currentColumn + 1) : std::string();
    });
}

FLOW(SortedTableEditor, ApplySortsTheRowsAndTheOpenCellShowsItsNewNode) {
    newProject(p);
    p.menu({"Define", "Cyclic Loading Option"});
    ASSERT_TRUE(p.dialogShown(kLoads));
    p.clickItem(kLoads, kLoadsTabs, "Distributed Loads");
    p.click(kDistributedPage, kManual);
    p.click(kDistributedPage, kDefine);
    ASSERT_TRUE(p.dialogShown(kTable));
    p.click(kTable, kAdd);
    const std::string second = p.cellText(kTable, kGrid, 2, kNodeColumn);
    ASSERT_FALSE(second.empty());

    // The first row takes a node beyond the second's: Apply sorts the rows by node.
    p.chooseCell(kTable, kGrid, 1, kNodeColumn, "  5");
    ASSERT_EQ(openCell(p), "1,1");
    ASSERT_EQ(shownNode(p), "  5");
    p.click(kTable, kApply);
    EXPECT_EQ(p.cellText(kTable, kGrid, 1, kNodeColumn), second);
    EXPECT_EQ(p.cellText(kTable, kGrid, 2, kNodeColumn), "  5");
    EXPECT_EQ(openCell(p), "1,1");
    EXPECT_EQ(shownNode(p), second);
}

}  // namespace

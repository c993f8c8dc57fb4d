// The engineer resizes a dialog that holds a table: a table showing another number of rows takes
// the keyboard focus, ready for the arrows; a stretch that leaves the rows as they were leaves
// the focus where it was.
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int kPileInformation = 160, kPileGrid = 1115, kExport = 1531;

int pageRows(flows::Program& p) {
    return p.read([] {
        Dialog* d = findDialogById(kPileInformation);
        const Field* f = d ? d->field(kPileGrid) : nullptr;
        return f && f->grid ? f->grid->pageRows : 0;
    });
}

void sizeDialog(flows::Program& p, int width, int height) {
    p.onGui([width, height] {
        WDialogSelect(kPileInformation);
        WDialogSizePos(width, height);
    });
    p.settle();
}

}  // namespace

FLOW(TableStretch, ATableShowingAnotherNumberOfRowsTakesTheFocus) {
    flows::newProject(p);
    p.menu({"Project", "Pile Information"});
    ASSERT_TRUE(p.dialogShown(kPileInformation));
    p.clickCell(kPileInformation, kPileGrid, 1, 1);
    // Tab goes by the table's scroll bars on to the button.
    for (int k = 0; k < 4 && !p.fieldHasFocus(kPileInformation, kExport); ++k) p.key(flows::Tab);
    ASSERT_TRUE(p.fieldHasFocus(kPileInformation, kExport));
    const int rows = pageRows(p);

    sizeDialog(p, 520, 329);
    EXPECT_EQ(pageRows(p), rows) << "only wider";
    EXPECT_TRUE(p.fieldHasFocus(kPileInformation, kExport));

    sizeDialog(p, 520, 200);
    EXPECT_LT(pageRows(p), rows);
    EXPECT_TRUE(p.fieldHasFocus(kPileInformation, kPileGrid));
    EXPECT_FALSE(p.fieldHasFocus(kPileInformation, kExport));
}

// Escape in a table dialog while a cell's editor is open: the dialog's button settles the grid and
// lets the editor go while the editor still handles the key; the program goes on, the dialog
// goes and opens again with its table.
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

struct TableDialog {
    std::vector<std::string> menu;
    int dialog, grid, row, column;
    int escapes = 1;  // a menu cell's click opens its list, which the first Escape closes
};

const TableDialog kTables[] = {
    {{"Define", "Loading on Pile Cap"}, 163, 1472, 1, 3},               // a number cell
    {{"Define", "Pile Length and Layout"}, 166, 1484, 2, 2},            // the layout table
    {{"Define", "Pile To Cap Connection"}, 135, 1510, 1, 4, 2},         // a menu cell
    {{"Define", "Pile Group Effects"}, 151, 1332, 1, 4},
    {{"Project", "Pile Information"}, 160, 1115, 2, 2},                 // Summarised Pile Properties
    {{"Project", "Load Information"}, 176, 1115, 2, 2},                 // Summarised Loads
};

}  // namespace

FLOW(EscapeEditor, EscapeWithAnOpenCellEditorClosesEachTableDialog) {
    flows::newProject(p);
    for (const TableDialog& t : kTables) {
        SCOPED_TRACE(t.menu.back());
        p.menu(t.menu);
        ASSERT_TRUE(p.dialogShown(t.dialog));
        p.clickCell(t.dialog, t.grid, t.row, t.column);
        for (int k = 0; k < t.escapes; ++k) p.key(flows::Escape);
        EXPECT_FALSE(p.dialogShown(t.dialog));
        // Opened again, the table is whole and takes the keys.
        p.menu(t.menu);
        ASSERT_TRUE(p.dialogShown(t.dialog));
        const std::string shown = p.cellText(t.dialog, t.grid, t.row, t.column);
        p.clickCell(t.dialog, t.grid, t.row, t.column);
        for (int k = 0; k < t.escapes; ++k) p.key(flows::Escape);
        EXPECT_FALSE(p.dialogShown(t.dialog));
        EXPECT_FALSE(shown.empty());
    }
}

// A number typed into the open cell and then Escape: the dialog goes, and whatever the close
// keeps, the program stays whole to take the next table.
FLOW(EscapeEditor, EscapeAfterTypingIntoACell) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    p.clickCell(163, 1472, 1, 3);
    p.typeText("12");
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(163));
    p.menu({"Define", "Pile Length and Layout"});
    p.clickCell(166, 1484, 2, 2);
    p.typeText("3");
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(166));
}

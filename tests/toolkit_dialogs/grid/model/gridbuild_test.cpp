// Grid fields built from their "[Grids]" lines and column templates.
#include <gtest/gtest.h>

#include "platform/dialogs/dialoghost.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

TEST_F(Grids, ALineBuildsItsColumnsFromTheTemplateWithItsRows) {
    std::size_t consumed = 0;
    const std::string line = "7 150 165 \n[Colours] \n";
    GridRecord* g = build(160, 1484, line, &consumed);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(consumed, line.find('[')) << "the entry ends with its own line";
    EXPECT_EQ(g->initialised, 1);
    EXPECT_EQ(g->templateDialog, 165);
    EXPECT_EQ(g->columnCount, 7);
    EXPECT_EQ(g->templateColumnCount, 7);
    EXPECT_EQ(g->rowCount, 150);
    EXPECT_EQ(g->rowCapacity, 150);
    const GridCellType types[] = {GridCellText, GridCellInteger, GridCellReal, GridCellDouble,
                                  GridCellPushButton, GridCellCheckBox, GridCellMenu};
    ASSERT_EQ(g->columns.size(), 7u);
    for (int c = 0; c < 7; ++c) {
        const GridColumn& col = g->columns[c];
        EXPECT_EQ(col.type, types[c]) << c;
        EXPECT_EQ(col.flags.size(), 150u) << c;
        EXPECT_EQ(col.control.id, c + 1) << "the next control of the template";
        EXPECT_TRUE(col.colours.empty());
    }
    EXPECT_EQ(g->columns[TextCol].texts.size(), 150u);
    EXPECT_EQ(g->columns[TextCol].textLength, 1024);
    EXPECT_EQ(g->columns[IntegerCol].textLength, 11);
    EXPECT_EQ(g->columns[DoubleCol].doubles.size(), 150u);
    EXPECT_EQ(g->columns[RealCol].reals.size(), 150u);
    EXPECT_EQ(g->columns[CheckCol].integers.size(), 150u);
    // The header: a corner item, then the captions of the template controls.
    ASSERT_EQ(g->columnHeader.size(), 8u);
    EXPECT_EQ(g->columnHeader[0].text, "");
    EXPECT_EQ(YYGridGetColumnLabel(*g, 4), "Length (m)");
    EXPECT_EQ(g->columnHeader[4].width, g->columns[DoubleCol].width - 1);
    // The editor stands on the first cell.
    ASSERT_TRUE(g->editor);
    EXPECT_EQ(g->editor->cls, FieldClass::Edit);
}

TEST_F(Grids, RowsAreAsHighAsADropDownListAndTheControlHoldsWholeRows) {
    GridRecord& g = piles();
    const Field& f = field(1484);
    EXPECT_EQ(g.rowHeight, plat::dropDownListHeight(f.font) - 1);
    EXPECT_EQ(g.headerHeight, g.rowHeight + 1);
    const int pitch = g.rowHeight - 1;
    // Bordered, with a column header: one page row goes to the header.
    EXPECT_EQ(f.geometry.height, pitch * (g.pageRows + 1) + 1 + g.frameHeight + 2);
    EXPECT_EQ(g.rowSlots, std::min(g.rowCount, g.pageRows + 1));
}

TEST_F(Grids, AFontChangeMeasuresTheRowsAgain) {
    GridRecord& g = piles();
    Field& f = field(1484);
    const int rowsBefore = g.pageRows, heightBefore = f.geometry.height;
    plat::FontSpec large;
    large.pointSize = 16;
    YYGridSetFont(g, f, large);
    EXPECT_EQ(g.rowHeight, plat::dropDownListHeight(large) - 1);
    EXPECT_LT(g.pageRows, rowsBefore);
    EXPECT_EQ(f.geometry.height, (g.rowHeight - 1) * (g.pageRows + 1) + 1 + g.frameHeight + 2);
    EXPECT_LE(f.geometry.height, heightBefore + g.rowHeight);
    // A font whose row is higher than the control still leaves one row on the page.
    plat::FontSpec huge;
    huge.pointSize = 400;
    f.geometry.height = 40;
    g.clientHeight = 40 - g.frameHeight;
    YYGridSetFont(g, f, huge);
    EXPECT_EQ(g.pageRows, 1);
    YYGridSetFont(g, f, large);
    // A transparent grid keeps its size.
    YYGridSetTransparent(g);
    const int kept = f.geometry.height;
    YYGridSetFont(g, f, plat::FontSpec{});
    EXPECT_EQ(f.geometry.height, kept);
}

TEST_F(Grids, AMenuColumnOffersTheTemplatesItemsAfterTheFirst) {
    GridRecord& g = piles();
    std::unique_ptr<Dialog> templ = loadGridTemplate(165);
    Field& box = *templ->field(7);
    box.options = {"Top Connection", "Pinned Pile Head", "Rigid Pile Head", "Partially Restrained Pile Head"};
    box.current = 2;
    ASSERT_EQ(YYGridBuildColumns(g, *templ), 1);
    EXPECT_EQ(g.columns[MenuCol].control.options,
              (std::vector<std::string>{"Pinned Pile Head", "Rigid Pile Head", "Partially Restrained Pile Head"}));
    EXPECT_EQ(g.columns[MenuCol].control.current, 2);
    // The template's last item has no place of the same index in the shortened list.
    box.current = 4;
    ASSERT_EQ(YYGridBuildColumns(g, *templ), 1);
    EXPECT_EQ(g.columns[MenuCol].control.current, 0);
}

TEST_F(Grids, TemplateControlsChosenByNumberGiveLockedAndTypeless) {
    GridRecord& g = piles();
    std::unique_ptr<Dialog> templ = loadGridTemplate(165);
    templ->field(1)->record.textLimit = 20;
    templ->field(9)->record.textLimit = 20;
    g.columnCount = 5;
    const int controls[] = {9, 8, 1, 12, 6};
    const int widths[] = {40, 40, 40, 40, 40};
    ASSERT_EQ(YYGridBuildColumns(g, *templ, controls, widths), 1);
    // A read-only integer template: every row locked from the start.
    EXPECT_EQ(g.columns[0].type, GridCellInteger);
    for (std::uint8_t flag : g.columns[0].flags) ASSERT_TRUE(flag & GridCellLocked);
    // A radio button, and a check box that is not an automatic one: columns no cell routine
    // takes. Only an automatic check box gives check-box cells.
    EXPECT_EQ(g.columns[1].type, GridCellNone);
    EXPECT_EQ(YYGridStoreCell(g, 1, 0, 1, "1", {}), 1111);
    EXPECT_EQ(g.columns[3].type, GridCellNone);
    EXPECT_EQ(g.columns[4].type, GridCellCheckBox);
    // A text limit of the template's becomes a text column's; an integer column holds 11
    // characters whatever its template's limit.
    EXPECT_EQ(g.columns[2].textLength, 20);
    EXPECT_EQ(g.columns[0].textLength, 11);
    // Widths in dialog units of the current dialog.
    const int four = plat::dialogUnitsToPixels(plat::dialogBaseUnits(field(1484).font), 0, 0, 4, 8).width;
    EXPECT_EQ(g.columns[2].width, four * 10);
}

TEST_F(Grids, AGridThatCannotBeBuiltIsNoGridAfterwards) {
    // One control short of the columns; a template missing from the resources; no rows.
    for (const char* line : {"13 5 165 \n", "2 5 999 \n", "2 0 165 \n"}) {
        GridRecord* g = build(160, 1484, line);
        EXPECT_EQ(g, nullptr) << line;
        EXPECT_FALSE(field(1484).visible) << line;
        int status = 0;
        EXPECT_EQ(gridOfCurrentDialog(1484, status), nullptr);
        EXPECT_EQ(status, 1006) << line;
        WDialogUnload();
    }
}

TEST_F(Grids, RowLabelsAreReadLineByLineUnlessTheRowsAreNumbered) {
    std::size_t consumed = 0;
    // A label is its whole line less its carriage returns: the closing blank stays.
    const std::string line = "2 3 165 \n100 \nShear Force FX (kN) \nMoment MZ (kN-m) \r\nAxial Force (kN) \n[Colours] \n";
    GridRecord* g = build(161, 1485, line, &consumed);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(consumed, line.find('['));
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "Shear Force FX (kN) ");
    EXPECT_EQ(YYGridGetRowLabel(*g, 1), "Moment MZ (kN-m) ");
    EXPECT_EQ(YYGridGetRowLabel(*g, 2), "Axial Force (kN) ");
    // The grid's own units: across by the font's average character width (5 pixels at the
    // dialog font, where a dialog unit's letters average 6), down by its height.
    const int height = plat::dialogBaseUnits(g->font).y;
    EXPECT_EQ(g->rowLabelWidth, 125);
    EXPECT_EQ(YYGridDialogUnits(*g, {4, 8, 100, 12}), (plat::Rect{5, height, 125, 3 * height / 2}));

    // Numbered rows read none of the label lines.
    g->style |= GridNumberedRows;
    const std::string labels = "100 \nA \nB \nC \n";
    EXPECT_EQ(YYGridBuildRowLabels(*g, 100, labels), 5);
    EXPECT_EQ(YYGridGetRowLabel(*g, 0), "1");
    EXPECT_EQ(YYGridGetRowLabel(*g, 2), "3");
}

TEST_F(Grids, TheScrollScaleKeepsTheBarWithinSixteenBits) {
    GridRecord& g = piles();
    struct Case { int rows, scale, maximum; };
    const Case cases[] = {{150, 1, 149}, {10000, 1, 9999}, {65536, 1, 65535}, {65537, 2, 32767}, {200000, 4, 49999}};
    for (const Case& c : cases) {
        YYGridSetSize(g, c.rows, g.columnCount);
        YYGridLayout(g);
        EXPECT_EQ(g.scrollScale, c.scale) << c.rows;
        EXPECT_EQ(g.verticalBar.maximum, c.maximum) << c.rows;
        EXPECT_EQ(g.columns[DoubleCol].doubles.size(), static_cast<std::size_t>(c.rows)) << "storage follows the capacity";
    }
}

TEST_F(Grids, LayoutFindsTheColumnsThatFit) {
    GridRecord& g = piles();
    g.clientWidth = 100 + g.rowLabelWidth;
    g.clientWindowWidth = 100;  // the cells' window
    g.columnCount = 4;
    g.columns.resize(4);
    for (GridColumn& c : g.columns) c.width = 41;
    // 1 + 40 + 40 = 81 fits, a third column makes 121.
    YYGridLayout(g);
    EXPECT_EQ(g.lastVisibleColumn, 1);
    EXPECT_EQ(g.scrollLimitColumn, 2);
    // Headings are set up to the last visible column; the one seen in part after it is left.
    g.columnHeader[3].width = 7;
    YYGridSetHeaderWidths(g);
    EXPECT_EQ(g.columnHeader[2].width, 40);
    EXPECT_EQ(g.columnHeader[3].width, 7);
    g.firstVisibleColumn = 3;
    YYGridLayout(g);
    EXPECT_EQ(g.lastVisibleColumn, 3);
    YYGridSetHeaderWidths(g);
    EXPECT_EQ(g.columnHeader[1].width, 0);
    EXPECT_EQ(g.columnHeader[4].width, 40);
}

// A loaded dialog's grid comes from its own "[Grids]" line through the extra-data parser.
TEST_F(Grids, ALoadedDialogBuildsItsGridFromItsGridsLine) {
    WDialogLoad(160);
    GridRecord* g = gridOf(field(1484));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->initialised, 1);
    EXPECT_EQ(g->columnCount, 7);
    EXPECT_EQ(g->rowCapacity, 150);
    EXPECT_EQ(YYGridStoreCell(*g, DoubleCol, 149, 2.5, "2.5", {}), 0);
    double v = 0;
    bool undefined = true;
    YYGridGetDouble(*g, DoubleCol, 149, v, undefined);
    EXPECT_FALSE(undefined);
    EXPECT_EQ(v, 2.5);

    // The template's own extra data reaches the columns: its range, and its menu without the
    // item that heads the list in the template only.
    WDialogLoad(162);
    GridRecord* heads = gridOf(field(1486));
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->columns[0].control.record.minimum, 0.5);
    EXPECT_EQ(heads->columns[0].control.record.maximum, 80);
    EXPECT_EQ(heads->columns[1].control.options, (std::vector<std::string>{"Pinned Pile Head", "Rigid Pile Head"}));
}

}  // namespace

// The distributed loads: the table of dialog 131 (rows naming nodes, values held by node), the
// option page 112 storing it, and the picture beside the table. A new project: 50 elements on
// a reference length of 25 m, so PL0 = 12.5 and AH = 0.125.
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/load/distributedloadtable.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "input/load/loadsdialog.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/input/load/loadfixture.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

using namespace loads;

namespace {

constexpr float PL0 = 12.5f, AH = 0.125f;

class DistributedLoads : public LoadDialogs {
protected:
    // Rows at the nodes given, each node's shear 10 x its number, moment 1 and displacement 2.
    static void rows(std::initializer_list<int> nodes) {
        resetDistributedLoads();
        DISTRILOADNUM = 0;
        for (int n : nodes) {
            DISTRILOADNODEARRAY(++DISTRILOADNUM) = n;
            DISTRIHORLOADARRAY(n) = 10.0 * n;
            DISTRIBMARRAY(n) = 1;
            DISTRIDISPARRAY(n) = 2;
        }
    }
    static void openTable() {
        DEFAULTDISTRIBUTEDLOAD = 0;
        openLoadsDialog(DistributedPage);
        WDialogSelect(DistributedTable);
        WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
        LOADDISTRIBUTEDLOADSTABLE();
        DRAWDISTRIBUTEDLOADS();
        plat::processPendingEvents();
    }
    static int node(int row) {
        WDialogSelect(DistributedTable);
        int option = 0;
        WGridGetCellMenu(DistributedGrid, 1, row, option);
        return option;
    }
    static void setCell(int row, int column, double value) {
        WDialogSelect(DistributedTable);
        WGridPutCellDouble(DistributedGrid, column, row, value);
    }
    static void setNode(int row, int n) {
        WDialogSelect(DistributedTable);
        WGridPutCellOption(DistributedGrid, 1, row, n);
    }
    static int gridRows() {
        WDialogSelect(DistributedTable);
        return WInfoGrid(DistributedGrid, 3);
    }
    static float yOf(int n) { return PL0 - 2 * PL0 * (n - 1) / 50.0f; }
};

TEST_F(DistributedLoads, ANewProjectHasOneEmptyRowAtTheHead) {
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    openTable();
    EXPECT_EQ(gridRows(), 1);
    EXPECT_EQ(node(1), 1);
    EXPECT_EQ(cellText(DistributedGrid, 2, 1), "0.00");
    EXPECT_EQ(state(DistributedTable, DeleteLoad), Greyed);
    EXPECT_EQ(state(DistributedTable, AddLoad), Enabled);
}

TEST_F(DistributedLoads, AddPutsTheNewRowOneNodeDeeperWithTheLastRowsValues) {
    struct Case {
        int last, node, add;
    };
    for (const Case c : {Case{7, 8, Enabled}, Case{50, 51, Greyed}, Case{51, 51, Greyed}}) {
        SCOPED_TRACE(c.last);
        rows({1, c.last});
        openTable();
        WDialogFieldState(AddLoad, Enabled);
        ADDDISTRIBUTEDLOADS();
        EXPECT_EQ(DISTRILOADNUM, 3);
        EXPECT_EQ(DISTRILOADNODEARRAY(3), c.node);
        EXPECT_EQ(node(3), c.node);
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(c.node), 10.0 * c.last);
        EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(c.node), 2);
        EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 2, 3), 0.5 * (c.node - 1));
        EXPECT_EQ(state(DistributedTable, AddLoad), c.add);
        EXPECT_EQ(state(DistributedTable, DeleteLoad), Enabled);
    }
    // The last row as it shows: values in its cells the model does not hold yet are the ones
    // repeated, and its own node takes them too.
    rows({1, 2});
    openTable();
    setCell(2, 3, 44.0);
    setCell(2, 4, -3.0);
    setCell(2, 5, -1.5);
    ADDDISTRIBUTEDLOADS();
    for (int n : {2, 3}) {
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(n), 44.0) << n;
        EXPECT_DOUBLE_EQ(DISTRIBMARRAY(n), -3.0) << n;
        EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(n), -1.5) << n;
    }
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 3), 44.0);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 5, 3), -1.5);
    // At the last node the new row names the same node: Apply reads it after the typed row, so a
    // copy of the value held before would put that value back over the one typed.
    rows({1, 51});
    openTable();
    setCell(2, 3, 12.5);
    ADDDISTRIBUTEDLOADS();
    UPDATEDISTRILOADS();
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(51), 12.5);

    // An empty table gets row 1 at node 1 with zeros.
    rows({});
    DISTRIHORLOADARRAY(1) = 5;
    openTable();
    ADDDISTRIBUTEDLOADS();
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(1), 0);
}

TEST_F(DistributedLoads, DeleteLeavesTheValuesWithTheirNodes) {
    rows({1, 2, 3});
    openTable();
    WGridSetCell(DistributedGrid, 3, 2);
    DELETEDISTRIBUTEDLOADS();
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(2), 3);
    EXPECT_EQ(node(2), 3);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 2), 30);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(2), 20);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(3), 30);
    // Down to one row Delete greys; the last row goes as the others do, whatever the button
    // shows, and Add is offered.
    DELETEDISTRIBUTEDLOADS();
    EXPECT_EQ(state(DistributedTable, DeleteLoad), Greyed);
    DELETEDISTRIBUTEDLOADS();
    EXPECT_EQ(DISTRILOADNUM, 0);
    EXPECT_EQ(state(DistributedTable, AddLoad), Enabled);
    // A grid row the model does not hold (as at the session's start) removes nothing: the count
    // stays at none.
    DELETEDISTRIBUTEDLOADS();
    EXPECT_EQ(DISTRILOADNUM, 0);
}

// Without page 112 no choice can be read: nothing is stored. The failed read's position 0 is no
// choice of "No Distributed Loads", and taken for a manual table it would store the grid's cells
// over the loads.
TEST_F(DistributedLoads, StoringWithoutTheOptionPageChangesNothing) {
    rows({4});
    openTable();
    DEFAULTDISTRIBUTEDLOAD = 1;
    setCell(1, 3, 99.0);
    WDialogSelect(LoadsDialog);
    WDialogUnload();
    ASSERT_EQ(findDialogById(DistributedPage), nullptr);
    EXPECT_TRUE(SAVEDISTRIBUTEDLOADPARA());
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(4), 40);
}

TEST_F(DistributedLoads, AddAndDeleteFollowTheRowCountAndEveryLoadingSetsBoth) {
    // 50 elements: nodes 1 to 51.
    struct Case {
        const char* what;
        std::function<void()> act;
        int add, del;
    };
    const Case cases[] = {
        {"load, last row at the last node", [] { rows({1, 51}); }, Enabled, Enabled},
        {"load 50 rows: Add greys though a node is left",
         [] {
             rows({});
             for (int n = 1; n <= 50; ++n) DISTRILOADNODEARRAY(++DISTRILOADNUM) = n;
         },
         Greyed, Enabled},
        {"load 49 rows",
         [] {
             rows({});
             for (int n = 1; n <= 49; ++n) DISTRILOADNODEARRAY(++DISTRILOADNUM) = n;
         },
         Enabled, Enabled},
        {"load a row for every node",
         [] {
             rows({});
             for (int n = 1; n <= 51; ++n) DISTRILOADNODEARRAY(++DISTRILOADNUM) = n;
         },
         Greyed, Enabled},
        {"load one row after Add greyed",
         [] {
             WDialogSelect(DistributedTable);
             WDialogFieldState(AddLoad, Greyed);
             rows({1});
         },
         Enabled, Greyed},
        {"load 50 rows after Delete greyed: Delete is left as it was",
         [] {
             WDialogSelect(DistributedTable);
             WDialogFieldState(DeleteLoad, Greyed);
             rows({});
             for (int n = 1; n <= 50; ++n) DISTRILOADNODEARRAY(++DISTRILOADNUM) = n;
         },
         Greyed, Greyed},
        {"add a second row at the last node: Delete is left as it was",
         [] {
             rows({50});
             openTable();
             ADDDISTRIBUTEDLOADS();
         },
         Greyed, Greyed},
        {"delete, last row at the last node",
         [] {
             rows({1, 51, 51});
             openTable();
             WGridSetCell(DistributedGrid, 1, 3);
             DELETEDISTRIBUTEDLOADS();
         },
         Enabled, Enabled},
    };
    for (const Case& c : cases) {
        c.act();
        // Loading cases end in the loading itself.
        if (std::string_view(c.what).starts_with("load")) openTable();
        EXPECT_EQ(state(DistributedTable, AddLoad), c.add) << c.what;
        EXPECT_EQ(state(DistributedTable, DeleteLoad), c.del) << c.what;
    }
}

// A row kept from a project of more elements (the table outlives a project) may name a node
// beyond the pile: it shows its depth and values with no node chosen, Apply reads nothing from
// it, and Add follows it at the pile's last node.
TEST_F(DistributedLoads, ARowBeyondThePileShowsItsValuesAndAddFollowsIt) {
    rows({4, 60});
    openTable();
    EXPECT_EQ(node(2), 0);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 2, 2), 29.5);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 2), 600);
    UPDATEDISTRILOADS();
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(60), 600);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(4), 40);
    rows({4, 60});
    openTable();
    ADDDISTRIBUTEDLOADS();
    EXPECT_EQ(DISTRILOADNODEARRAY(3), 51);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(51), 600);
}

// Rows beyond the pile have no choice in the node menu, so the sort moves them together: each
// keeps a node of its own, and every row shows the values of the node it names.
TEST_F(DistributedLoads, ApplyKeepsTheNodesOfRowsBeyondThePile) {
    rows({60, 4, 55, 2});
    openTable();
    UPDATEDISTRILOADS();
    std::vector<int> onPile, offPile;
    for (int r = 1; r <= 4; ++r) {
        const int n = DISTRILOADNODEARRAY(r);
        (node(r) == 0 ? offPile : onPile).push_back(n);
        if (node(r) != 0) {
            EXPECT_EQ(n, node(r)) << r;
        }
        EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, r), 10.0 * n) << r;
    }
    EXPECT_EQ(onPile, (std::vector<int>{2, 4}));
    EXPECT_EQ(offPile, (std::vector<int>{55, 60}));
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(60), 600);
}

TEST_F(DistributedLoads, ApplySortsByNodeAndReadsEveryColumnButTheDepth) {
    rows({12, 7, 3, 5, 1});
    DISTRIDISPARRAY(3) = -1.5;
    openTable();
    shot(DistributedTable, "distributedtable5");
    rows({7, 3, 5});
    openTable();
    setCell(1, 5, -4.0);  // node 7's displacement
    setCell(2, 2, 9.0);   // a depth typed over node 3's
    // Node 3's moment emptied: stored as 0, not as the toolkit's undefined value.
    WDialogSelect(DistributedTable);
    WGridClearCell(DistributedGrid, 4, 2);
    UPDATEDISTRILOADS();
    EXPECT_DOUBLE_EQ(DISTRIBMARRAY(3), 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(DISTRILOADNODEARRAY(r), 2 * r + 1);
    EXPECT_EQ(node(1), 3);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 3), 70);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(7), 70);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(7), -4);
    for (int r = 1; r <= 3; ++r) EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 2, r), 0.5 * 2 * r) << r;
}

// Two rows may name one node while they show it the same loads. The model holds one load per
// node, so rows giving one node different loads are stored by no store, which would keep one
// row's loads and drop the other's: the node keeps the loads it held, the rows their nodes, and
// the grid what was typed, unsorted. The stores the engineer asks for say so, naming both rows
// and the node; a page switch and the reaction to the grid store nothing of them, unsaid.
TEST_F(DistributedLoads, TwoRowsGivingOneNodeDifferentLoadsAreStoredByNoStore) {
    rows({4, 4});
    openTable();
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 1), 40);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 2), 40);
    UPDATEDISTRILOADS();
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_EQ(DISTRILOADNODEARRAY(2), 4);

    const struct {
        const char* store;
        void (*run)();
        bool tells;
    } stores[] = {
        {"Apply", UPDATEDISTRILOADS, true},
        {"OK", [] { EXPECT_FALSE(SAVEDISTRIBUTEDLOADPARA()); }, true},
        {"Add", ADDDISTRIBUTEDLOADS, true},
        {"page switch", LOADPARA, false},
        {"grid", distributedLoadGridChanged, false},
    };
    for (const auto& s : stores) {
        SCOPED_TRACE(s.store);
        rows({4, 6});
        openTable();
        setNode(2, 4);
        setCell(2, 3, 15.0);
        const std::size_t asked = harness::answers().asked().size();
        if (s.tells) harness::answers().answerMessageBox(1);
        s.run();
        EXPECT_EQ(DISTRILOADNUM, 2);
        EXPECT_EQ(DISTRILOADNODEARRAY(2), 4);
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(4), 40);
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 60);
        EXPECT_EQ(gridRows(), 2);
        EXPECT_EQ(node(2), 4);
        EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 2), 15);
        ASSERT_EQ(harness::answers().asked().size(), asked + (s.tells ? 1 : 0));
        if (s.tells) {
            EXPECT_EQ(harness::answers().asked().back().text.rfind(
                          "Rows 1 and 2 of the distributed load table both name node 4 and give it different loads", 0),
                      0u)
                << harness::answers().asked().back().text;
        }
    }
    // Row 2 given another node: both stored.
    setNode(2, 7);
    UPDATEDISTRILOADS();
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 4);
    EXPECT_EQ(DISTRILOADNODEARRAY(2), 7);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(4), 40);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(7), 15);
}

// A page switch reads node, shear and moment; the reaction to the grid and the stores read the
// displacement too, so that the picture draws the rows as they stand.
TEST_F(DistributedLoads, APageSwitchReadsNoDisplacement) {
    rows({2, 6});
    openTable();
    setCell(2, 3, 11.0);
    setCell(2, 5, 9.0);
    LOADPARA();
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 11);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(6), 2);
    distributedLoadGridChanged();
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(6), 9);
    setCell(2, 5, 8.0);
    SAVEDISTRIBUTEDLOADPARA();
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 0);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(6), 8);
}

// A file may hold a shear or displacement beyond its column's range: the row shows it, not what
// it showed before, and the store keeps it.
TEST_F(DistributedLoads, AValueBeyondItsColumnIsShownAndKept) {
    rows({4});
    openTable();
    DISTRIHORLOADARRAY(4) = 250000;
    DISTRIDISPARRAY(4) = 2500;
    openTable();
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 3, 1), 250000);
    EXPECT_DOUBLE_EQ(cellNumber(DistributedGrid, 5, 1), 2500);
    SAVEDISTRIBUTEDLOADPARA();
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(4), 250000);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(4), 2500);
}

TEST_F(DistributedLoads, NoDistributedLoadsResetsTheTableOnlyWhenStored) {
    rows({2, 6});
    openTable();
    WDialogSelect(DistributedPage);
    WDialogPutRadioButton(NoDistributedRadio);
    // The tab switch reads the page and keeps the table.
    LOADPARA();
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 60);
    // The store asks first, the rows holding loads: No keeps Manual settings and the table.
    harness::answers().answerMessageBox(plat::ButtonNo);
    EXPECT_TRUE(SAVEDISTRIBUTEDLOADPARA());
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 0);
    EXPECT_EQ(fieldOf(DistributedPage, ManualDistributedRadio).check, 1);
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 60);
    WDialogSelect(DistributedPage);
    WDialogPutRadioButton(NoDistributedRadio);
    harness::answers().answerMessageBox(plat::ButtonYes);
    EXPECT_TRUE(SAVEDISTRIBUTEDLOADPARA());
    EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, 1);
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 0);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(2), 0);
}

// The option page opened by itself: the "Loads" dialog on page 112, its choice from the model; with
// no distributed loads the table is first reset to one row at the head. Once that dialog has been
// up, the page is one of its pages: shown alone it would come up inside the hidden dialog, seen
// by nobody.
TEST_F(DistributedLoads, OpeningThePageAloneShowsTheStoredChoice) {
    openLoadsDialog(LoadCasePage);
    WDialogSelect(LoadsDialog);
    WDialogHide();
    rows({2, 6});
    DEFAULTDISTRIBUTEDLOAD = 0;
    INPUTSTEP = 10;
    OPENDISTRIBUTEDLOADDIALOG();
    EXPECT_EQ(INPUTSTEP, 43);  // its close stores the page
    int tab = 0;
    WDialogSelect(LoadsDialog);
    ASSERT_EQ(YYDialogCurrentTab(LoadsTab, tab), 0);
    EXPECT_EQ(tab, DistributedPage);
    EXPECT_TRUE(findDialogById(DistributedPage)->host->isVisible());
    EXPECT_EQ(fieldOf(DistributedPage, ManualDistributedRadio).check, 1);
    EXPECT_EQ(state(DistributedPage, DefineDistributed), Enabled);
    EXPECT_EQ(DISTRILOADNUM, 2);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 60);

    DEFAULTDISTRIBUTEDLOAD = 1;
    OPENDISTRIBUTEDLOADDIALOG();
    EXPECT_EQ(fieldOf(DistributedPage, NoDistributedRadio).check, 1);
    EXPECT_EQ(state(DistributedPage, DefineDistributed), Hidden);
    EXPECT_EQ(DISTRILOADNUM, 1);
    EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
    EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 0);
    EXPECT_DOUBLE_EQ(DISTRIDISPARRAY(2), 0);
}

class DistributedLoadGraph : public DistributedLoads {
protected:
    static int colour(int slot) { return GrState.colours.palette[static_cast<std::size_t>(slot)]; }
    // Whether a pixel of the colour lies within a pixel of the row of y between x1 and x2.
    static bool along(float x1, float x2, float y, int c) {
        const auto s = render(DistributedTable);
        int i1 = 0, i2 = 0, iy = 0;
        IGrUnitsToPixels(x1, y, i1, iy, 1);
        IGrUnitsToPixels(x2, y, i2, iy, 1);
        const plat::Rect g = fieldClientArea(fieldOf(DistributedTable, DistributedPicture));
        for (int ix = i1; ix <= i2; ++ix)
            for (int dy = -1; dy <= 1; ++dy)
                if (s->pixel(g.x + ix, g.y + iy + dy) == c) return true;
        return false;
    }
    static bool textDrawn(const std::string& text) {
        ElementRecorder::start();
        DRAWDISTRIBUTEDLOADS();
        bool found = false;
        for (const RecordedElement& e : ElementRecorder::elements())
            found |= e.channel == ElementRecorder::Screen && e.text.text == text;
        ElementRecorder::stop();
        DRAWDISTRIBUTEDLOADS();
        return found;
    }
};

TEST_F(DistributedLoadGraph, AShearComesFromItsSideScaledByTheLargestStoredShear) {
    rows({1});
    DISTRIBMARRAY(1) = 0;
    openTable();
    shot(DistributedTable, "distributedtable");
    const int arrow = colour(160), label = colour(208);
    // Shear 10 alone at node 1: an arrow 0.3 PL0 long from the left, its label ending left of the tail.
    EXPECT_TRUE(along(-0.29f * PL0, -0.27f * PL0, PL0, arrow));
    EXPECT_TRUE(along(-0.05f * PL0, -0.03f * PL0, PL0, arrow));
    EXPECT_TRUE(along(-0.3f * PL0 - 2.5f, -0.3f * PL0 - AH - 0.05f, PL0, label));
    EXPECT_FALSE(along(-0.3f * PL0 + 0.05f, -0.05f, PL0, label));
    EXPECT_TRUE(textDrawn("10.0 kN/0.0 kN.m"));

    // A negative shear comes from the right, its label starting beyond the tail.
    DISTRIHORLOADARRAY(1) = -10;
    DRAWDISTRIBUTEDLOADS();
    EXPECT_TRUE(along(0.27f * PL0, 0.29f * PL0, PL0, arrow));
    EXPECT_FALSE(along(-0.29f * PL0, -0.1f * PL0, PL0, arrow));
    EXPECT_TRUE(along(0.3f * PL0 + AH + 0.05f, 0.3f * PL0 + 2.5f, PL0, label));

    // A stale 40 at node 5 that no row names quarters the arrow at node 3.
    rows({3});
    DISTRIHORLOADARRAY(3) = 10;
    DISTRIBMARRAY(3) = 0;
    DISTRIHORLOADARRAY(5) = 40;
    DRAWDISTRIBUTEDLOADS();
    EXPECT_TRUE(along(-0.07f * PL0, -0.06f * PL0, yOf(3), arrow));
    EXPECT_FALSE(along(-0.2f * PL0, -0.08f * PL0 - AH, yOf(3), arrow));
}

TEST_F(DistributedLoadGraph, AMomentAloneDrawsItsLabelWithoutAnArrow) {
    rows({5});
    DISTRIHORLOADARRAY(5) = 0;
    DISTRIBMARRAY(5) = 5;
    openTable();
    EXPECT_FALSE(along(-0.3f * PL0, -0.02f * PL0, yOf(5), colour(160)));
    EXPECT_FALSE(along(0.02f * PL0, 0.3f * PL0, yOf(5), colour(160)));
    EXPECT_TRUE(textDrawn("0.0 kN/5.0 kN.m"));
    // Nothing at all for a load of 0.1 or less.
    DISTRIBMARRAY(5) = 0.1;
    EXPECT_FALSE(textDrawn("0.0 kN/0.1 kN.m"));
}

// A row kept from a project of more elements names no node of this pile: it has no depth to be
// drawn at, so it draws neither its load nor a point of the displacement line.
TEST_F(DistributedLoadGraph, ARowBeyondThePileDrawsNothing) {
    rows({4, 60});
    openTable();
    EXPECT_TRUE(textDrawn("40.0 kN/1.0 kN.m"));
    EXPECT_FALSE(textDrawn("600.0 kN/1.0 kN.m"));
}

TEST_F(DistributedLoadGraph, DisplacementsDrawByTheirMagnitudeAboveAHundredthOfAMillimetre) {
    rows({11, 21});
    DISTRIDISPARRAY(11) = -2;
    DISTRIDISPARRAY(21) = 2;
    openTable();
    const float x = 0.3f * PL0, mid = (yOf(11) + yOf(21)) / 2;
    bool line = false;
    for (float y = mid - 1; y <= mid + 1; y += 0.1f) line |= along(x - 0.1f, x + 0.1f, y, colour(150));
    EXPECT_TRUE(line);
    DISTRIDISPARRAY(11) = -0.01;
    DISTRIDISPARRAY(21) = 0.01;
    DRAWDISTRIBUTEDLOADS();
    plat::processPendingEvents();
    line = false;
    // Were it drawn, it would run down at 0.3 PL0 between the nodes (the node numbers lie nearer
    // the pile; a layer boundary may pass through a node).
    for (float y = yOf(11) - 0.3f; y >= yOf(21) + 0.3f; y -= 0.1f) line |= along(x - 0.1f, x + 0.1f, y, colour(150));
    EXPECT_FALSE(line);
}

// A node number is written right-adjusted in three characters and then set off by two more
// blanks below node 10 and one more below node 100, beside the pile and on a loaded row alike.
TEST_F(DistributedLoadGraph, NodeNumbersKeepTheBlanksOfTheirThreeCharacters) {
    rows({12});
    openTable();
    const std::pair<int, const char*> nodes[] = {{1, "    1"}, {9, "    9"}, {12, "  12"}, {51, "  51"}};
    for (const auto& [node, text] : nodes) EXPECT_TRUE(textDrawn(text)) << node;
    EXPECT_FALSE(textDrawn("  1"));
    EXPECT_FALSE(textDrawn(" 12"));
}

TEST_F(DistributedLoadGraph, ANullLayerIsDrawnWhiteAndKeepsItsColour) {
    LAYERTYPE(1) = SOILNULL;
    const int own = LAYERCOLOR(1);
    ASSERT_NE(own, 0xFFFFFF);
    openTable();
    EXPECT_EQ(LAYERCOLOR(1), own);
    const auto s = render(DistributedTable);
    EXPECT_EQ(pixelAt(*s, DistributedTable, DistributedPicture, -5, PL0 - 2), 0xFFFFFF);
    EXPECT_EQ(pixelAt(*s, DistributedTable, DistributedPicture, -5, PL0 - 8), LAYERCOLOR(2));
}

}  // namespace

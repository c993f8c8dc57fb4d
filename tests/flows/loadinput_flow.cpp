// The engineer entering load cases: the input tree shows the loads the load case page's OK
// stored, and a project of no case (or of no pile) shows no case (no pile) of the project opened
// before it; the distributed-load table takes rows up to the last node of a pile, and a value
// typed into its last row is what Add repeats.
#include <string>
#include <vector>

#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using namespace loads;

// The input tree's item that starts with `label`, or "" when none does.
std::string treeItem(flows::Program& p, const std::string& label) {
    return p.read([label] {
        if (Dialog* d = findDialogById(IDD_INPUTTREE))
            if (const Field* f = d->field(IDC_INPUTTREE))
                for (const TreeItem& item : f->treeItems)
                    if (item.text.rfind(label, 0) == 0) return item.text;
        return std::string();
    });
}

}  // namespace

FLOW(LoadInput, TheLoadCasePageOkShowsTheStoredLoadsInTheInputTree) {
    flows::newProject(p);
    ASSERT_NE(treeItem(p, "FX ").find("1500"), std::string::npos) << treeItem(p, "FX ");
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "General Loads");
    p.type(LoadCasePage, CaseInputs[1], "2750");
    p.click(LoadCasePage, OkCase);
    ASSERT_EQ(p.read([] { return FX(1); }), 2750.0);
    EXPECT_NE(treeItem(p, "FX ").find("2750"), std::string::npos) << treeItem(p, "FX ");
}

// Two cases in the project opened first, none in the one opened next: the load case table of
// the second shows one blank row, which takes no typing, until Add makes it a case.
FLOW_ARGS(LoadInput, AProjectOfNoCaseShowsNoCaseOfTheProjectBefore,
          flows::projectsBeforeStart({{"two.grp",
                                       [] {
                                           LOADNUM = 2;
                                           FX(2) = 77;
                                       }},
                                      {"none.grp", [] { LOADNUM = 0; }}})) {
    p.menu({"Define", "Loading on Pile Cap"});
    ASSERT_EQ(p.cellText(LoadCaseTable, CaseGrid, 2, 4), "77.0");
    p.click(LoadCaseTable, OkTable);
    p.answers().answerFile(p.path("none.grp"));
    p.menu({"File", "Open"});
    ASSERT_EQ(p.read([] { return LOADNUM; }), 0);

    p.menu({"Define", "Loading on Pile Cap"});
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(p.cellText(LoadCaseTable, CaseGrid, 1, column), "") << column;
    p.typeCell(LoadCaseTable, CaseGrid, 1, 4, "55");
    EXPECT_EQ(p.cellText(LoadCaseTable, CaseGrid, 1, 4), "");
    p.click(LoadCaseTable, AddRow);
    p.typeCell(LoadCaseTable, CaseGrid, 1, 4, "55");
    p.click(LoadCaseTable, OkTable);
    EXPECT_EQ(p.read([] { return LOADNUM; }), 1);
    EXPECT_EQ(p.read([] { return FX(1); }), 55.0);
    EXPECT_EQ(p.read([] { return std::string(LOADCASENAME(1).trimmed()); }), "New Load Case");
}

// The group factors of a project of no pile show none of the four piles of the project before.
FLOW_ARGS(LoadInput, AProjectOfNoPileShowsNoGroupFactorsOfTheProjectBefore,
          flows::projectsBeforeStart({{"four.grp", nullptr}, {"none.grp", [] { PILEN = 0; }}})) {
    constexpr int kGroupFactors = 151, kLateralGrid = 1330, kGroupOk = 1337;
    p.menu({"Define", "Pile Group Effects"});
    ASSERT_EQ(p.cellText(kGroupFactors, kLateralGrid, 4, 1), "4");
    p.click(kGroupFactors, kGroupOk);
    p.answers().answerFile(p.path("none.grp"));
    p.menu({"File", "Open"});
    ASSERT_EQ(p.read([] { return PILEN; }), 0);

    p.menu({"Define", "Pile Group Effects"});
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(p.cellText(kGroupFactors, kLateralGrid, 1, column), "") << column;
    p.click(kGroupFactors, kGroupOk);
}

// A new project's piles have 50 elements, 51 nodes: Add fills the table up to a row for the last
// node. Opened again holding 50 rows, the table greys Add; a Delete offers it again.
FLOW(LoadInput, TheDistributedLoadTableTakesRowsUpToTheLastNode) {
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    for (int n = 2; n <= 50; ++n) p.click(DistributedTable, AddLoad);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 50);
    EXPECT_TRUE(flows::offered(p, DistributedTable, AddLoad)) << "node 51 has no row yet";
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, DefineDistributed);
    ASSERT_TRUE(p.dialogShown(DistributedTable));
    EXPECT_FALSE(flows::offered(p, DistributedTable, AddLoad)) << "a table of 50 rows opens with Add greyed";
    p.clickCell(DistributedTable, DistributedGrid, 1, 3);
    p.click(DistributedTable, DeleteLoad);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 49);
    ASSERT_TRUE(flows::offered(p, DistributedTable, AddLoad));
    p.click(DistributedTable, AddLoad);
    EXPECT_EQ(p.read([] { return DISTRILOADNUM; }), 50);
    EXPECT_EQ(p.read([] { return DISTRILOADNODEARRAY(50); }), 51);
    EXPECT_FALSE(flows::offered(p, DistributedTable, AddLoad)) << "the last node has its row";
}

// A value typed into the last row and Add pressed at once, with no Return to store it: the new
// row repeats what the last row shows, and the model holds it at both nodes.
FLOW(LoadInput, AddRepeatsTheValuesJustTypedIntoTheLastRow) {
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    struct Typed {
        int column;
        const char* text;
        double (*held)(int node);
    };
    const Typed typed[] = {
        {3, "12.5", [](int n) { return DISTRIHORLOADARRAY(n); }},
        {4, "-7.25", [](int n) { return DISTRIBMARRAY(n); }},
        {5, "3.5", [](int n) { return DISTRIDISPARRAY(n); }},
    };
    for (const Typed& t : typed) {
        const int last = p.read([] { return DISTRILOADNUM; });
        // The displacement column lies past the grid's right edge: Tab brings it into view.
        if (t.column == 5) {
            p.clickCell(DistributedTable, DistributedGrid, last, 4);
            p.key(Qt::Key_Tab);
            p.typeText(t.text);
        } else {
            p.typeCell(DistributedTable, DistributedGrid, last, t.column, t.text);
        }
        p.click(DistributedTable, AddLoad);
        ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), last + 1) << t.column;
        EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, last + 1, t.column),
                  p.cellText(DistributedTable, DistributedGrid, last, t.column))
            << "column " << t.column;
        const double value = std::stod(t.text);
        EXPECT_EQ(p.read([&] { return t.held(last); }), value) << "column " << t.column << ", node " << last;
        EXPECT_EQ(p.read([&] { return t.held(last + 1); }), value) << "column " << t.column << ", node " << last + 1;
    }
}

// Loads > Distributed Loads > Manual > Define: row 1 at node 1 with shear 5 and moment 3, Add,
// row 2 moved to node 1 with shear 7. The model holds one load per node, so Apply and the close
// box refuse the two rows, naming both and the node, and keep the table as typed; nothing is
// stored until row 2 names a node of its own, and then both rows come back as typed.
FLOW(LoadInput, TwoRowsGivingOneNodeDifferentLoadsAreRefusedAndKeptAsTyped) {
    constexpr int kNode = 1, kShear = 3, kMoment = 4;
    const auto cell = [&p](int row, int column) {
        return std::stod(p.cellText(DistributedTable, DistributedGrid, row, column));
    };
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    p.typeCell(DistributedTable, DistributedGrid, 1, kShear, "5");
    p.typeCell(DistributedTable, DistributedGrid, 1, kMoment, "3");
    p.click(DistributedTable, AddLoad);
    p.chooseCell(DistributedTable, DistributedGrid, 2, kNode, "  1");
    p.typeCell(DistributedTable, DistributedGrid, 2, kShear, "7");

    const std::string refusal = "Rows 1 and 2 of the distributed load table both name node 1 and give it different loads";
    for (const char* store : {"Apply", "the close box"}) {
        SCOPED_TRACE(store);
        const std::size_t said = p.messages().size();
        p.answers().answerMessageBox(1);
        if (store == std::string("Apply")) p.click(DistributedTable, ApplyLoads);
        else p.closeDialog(DistributedTable);
        ASSERT_EQ(p.messages().size(), said + 1);
        EXPECT_EQ(p.messages().back().rfind(refusal, 0), 0u) << p.messages().back();
        EXPECT_TRUE(p.dialogShown(DistributedTable));
        EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, 2, kNode), "  1");
        EXPECT_EQ(cell(1, kShear), 5);
        EXPECT_EQ(cell(2, kShear), 7);
        EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(1); }), 5.0);
        EXPECT_EQ(p.read([] { return DISTRIBMARRAY(1); }), 3.0);
    }

    p.chooseCell(DistributedTable, DistributedGrid, 2, kNode, "  3");
    p.click(DistributedTable, ApplyLoads);
    p.closeDialog(DistributedTable);
    ASSERT_FALSE(p.dialogShown(DistributedTable));
    EXPECT_EQ(p.messages().size(), 2u);
    p.click(DistributedPage, DefineDistributed);
    EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, 2, kNode), "  3");
    EXPECT_EQ(cell(1, kShear), 5);
    EXPECT_EQ(cell(1, kMoment), 3);
    EXPECT_EQ(cell(2, kShear), 7);
    EXPECT_EQ(cell(2, kMoment), 3);
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.messages().size(), 2u);
}

// The engineer entering load cases: the input tree shows the loads the load case page's OK
// stored, and a project of no case (or of no pile) shows no case (no pile) of the project opened
// before it; the distributed-load table takes rows up to the last node of a pile, a value typed
// into its last row is what Add repeats, and its rows show their nodes' depths and loads, and its
// picture the rows, after every step; a new number of elements asks before it takes the loads typed
// into the rows.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/base/stringutils.h"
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

constexpr int kNodeColumn = 1, kDepthColumn = 2, kShearColumn = 3, kMomentColumn = 4;

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Each row of the distributed load table beside what the model holds for it: the node the model
// has for the row, that node's depth, and the loads held there (for a row of `atOdds`, which
// gives its node other loads than another row does, the node keeps the loads it had).
void expectRowsShowTheirNodes(flows::Program& p, const std::string& step, const std::set<int>& atOdds = {}) {
    SCOPED_TRACE(step);
    const int rows = p.read([] { return DISTRILOADNUM; });
    for (int r = 1; r <= rows; ++r) {
        const int n = p.read([r] { return DISTRILOADNODEARRAY(r); });
        EXPECT_EQ(vl::stripped(p.cellText(DistributedTable, DistributedGrid, r, kNodeColumn)), std::to_string(n))
            << "row " << r;
        EXPECT_EQ(vl::stripped(p.cellText(DistributedTable, DistributedGrid, r, kDepthColumn)),
                  twoDecimals(p.read([n] { return PL / NE * (n - 1); })))
            << "row " << r;
        if (atOdds.count(r)) continue;
        EXPECT_EQ(std::stod(p.cellText(DistributedTable, DistributedGrid, r, kShearColumn)),
                  p.read([n] { return DISTRIHORLOADARRAY(n); }))
            << "row " << r;
        EXPECT_EQ(std::stod(p.cellText(DistributedTable, DistributedGrid, r, kMomentColumn)),
                  p.read([n] { return DISTRIBMARRAY(n); }))
            << "row " << r;
    }
}

// The loads the distributed-load picture draws, in row order: each label with the number of the
// node it is drawn at (drawn again right after it).
std::vector<std::pair<std::string, std::string>> loadsDrawn(flows::Program& p) {
    const std::vector<flows::DrawnText> texts = flows::textsDrawn(p, DRAWDISTRIBUTEDLOADS);
    std::vector<std::pair<std::string, std::string>> drawn;
    for (std::size_t k = 0; k + 1 < texts.size(); ++k)
        if (texts[k].text.find(" kN/") != std::string::npos) drawn.emplace_back(texts[k].text, vl::stripped(texts[k + 1].text));
    return drawn;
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

// The depth is the node's, written by the program and never read: one typed over it gives way to
// the node's depth as soon as the cell is left, by Return (which presses Apply), Tab or a click.
FLOW(LoadInput, ATypedDepthGivesWayToTheNodesDepth) {
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    p.click(DistributedTable, AddLoad);
    const std::string depth = twoDecimals(p.read([] { return PL / NE; }));
    ASSERT_EQ(vl::stripped(p.cellText(DistributedTable, DistributedGrid, 2, kDepthColumn)), depth);
    const std::pair<const char*, std::function<void()>> leaving[] = {
        {"Return", [&p] { p.key(flows::Return); }},
        {"Tab", [&p] { p.key(flows::Tab); }},
        {"a click on row 1", [&p] { p.clickCell(DistributedTable, DistributedGrid, 1, kShearColumn); }},
    };
    for (const auto& [how, leave] : leaving) {
        p.doubleClickCell(DistributedTable, DistributedGrid, 2, kDepthColumn);
        p.typeText("0");
        leave();
        EXPECT_EQ(vl::stripped(p.cellText(DistributedTable, DistributedGrid, 2, kDepthColumn)), depth) << how;
        EXPECT_EQ(p.read([] { return DISTRILOADNODEARRAY(2); }), 2) << how;
    }
    EXPECT_TRUE(p.messages().empty());
}

// Row 1 at node 1 with 5 kN and 3 kN.m, Add, row 2 given 7 kN and 0 kN.m and then node 1, row 1
// deleted. After every step each row shows its node's depth and the loads the model holds there
// (while two rows give node 1 different loads, the node keeps those it had), and the picture draws
// the rows at their nodes: no load stays drawn at a node no row names.
FLOW(LoadInput, EveryRowShowsItsNodeAndThePictureTheRowsAfterEveryStep) {
    using Drawn = std::vector<std::pair<std::string, std::string>>;
    const std::string fiveThree = "5.0 kN/3.0 kN.m", sevenNought = "7.0 kN/0.0 kN.m";
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    // A typed value is in its cell once the cell is left: a click on the row's depth leaves it.
    const auto type = [&p](int row, int column, const char* text) {
        p.typeCell(DistributedTable, DistributedGrid, row, column, text);
        p.clickCell(DistributedTable, DistributedGrid, row, kDepthColumn);
    };
    type(1, kShearColumn, "5");
    type(1, kMomentColumn, "3");
    expectRowsShowTheirNodes(p, "row 1 typed");
    EXPECT_EQ(loadsDrawn(p), (Drawn{{fiveThree, "1"}}));

    p.click(DistributedTable, AddLoad);
    type(2, kShearColumn, "7");
    type(2, kMomentColumn, "0");
    expectRowsShowTheirNodes(p, "row 2 typed");
    EXPECT_EQ(loadsDrawn(p), (Drawn{{fiveThree, "1"}, {sevenNought, "2"}}));

    p.chooseCell(DistributedTable, DistributedGrid, 2, kNodeColumn, "  1");
    EXPECT_EQ(p.read([] { return DISTRILOADNODEARRAY(2); }), 1);
    expectRowsShowTheirNodes(p, "row 2 moved to node 1", {2});
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(1); }), 5.0);
    EXPECT_EQ(loadsDrawn(p), (Drawn{{fiveThree, "1"}, {fiveThree, "1"}}));

    p.clickCell(DistributedTable, DistributedGrid, 1, kShearColumn);
    p.click(DistributedTable, DeleteLoad);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 1);
    EXPECT_EQ(p.read([] { return DISTRILOADNODEARRAY(1); }), 1);
    expectRowsShowTheirNodes(p, "row 1 deleted");
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(1); }), 7.0);
    EXPECT_EQ(loadsDrawn(p), (Drawn{{sevenNought, "1"}}));

    p.closeDialog(DistributedTable);
    EXPECT_FALSE(p.dialogShown(DistributedTable));
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(1); }), 7.0);
    EXPECT_EQ(p.read([] { return DISTRIBMARRAY(1); }), 0.0);
}

// Rows at nodes 1, 50 and 51 with loads, and Analysis Option's number of elements changed from
// 50 to 30: the new mesh resets the table, which would take the loads, so the engineer is asked
// first. No (OK) keeps 50 elements and the rows as typed; Yes (Apply) resets the table to one row
// at node 1 without loads; with no load left to lose, a further change asks nothing.
FLOW(LoadInput, ANewElementCountAsksBeforeTheTypedRowsGo) {
    using namespace projectdialogs;
    const std::string question =
        "Changing the number of pile elements from 50 to 30 resets the distributed load table to one row at node "
        "1 without loads: the loads typed into its rows are lost.\n\nChange the number of elements? No keeps 50 "
        "elements and the table.";
    const auto cell = [&p](int row, int column) {
        return std::string(vl::stripped(p.cellText(DistributedTable, DistributedGrid, row, column)));
    };
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    p.typeCell(DistributedTable, DistributedGrid, 1, kShearColumn, "4");
    p.click(DistributedTable, AddLoad);
    p.chooseCell(DistributedTable, DistributedGrid, 2, kNodeColumn, " 50");
    p.typeCell(DistributedTable, DistributedGrid, 2, kShearColumn, "6");
    p.click(DistributedTable, AddLoad);
    p.typeCell(DistributedTable, DistributedGrid, 3, kMomentColumn, "-2");
    p.click(DistributedTable, ApplyLoads);
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);
    ASSERT_TRUE(p.messages().empty());

    p.menu({"Define", "Analysis Option"});
    p.type(OptionsDialog, ElementsField, "30");
    p.answers().answerMessageBox(plat::ButtonNo);
    p.click(OptionsDialog, OptionsOkButton);
    ASSERT_EQ(p.messages(), std::vector<std::string>{question});
    EXPECT_FALSE(p.dialogShown(OptionsDialog));
    EXPECT_EQ(p.read([] { return NE; }), 50);
    flows::openDistributedLoadTable(p);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 3);
    const std::vector<std::vector<std::string>> typed = {
        {"1", "4.00", "0.00"}, {"50", "6.00", "0.00"}, {"51", "6.00", "-2.00"}};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ((std::vector<std::string>{cell(r, kNodeColumn), cell(r, kShearColumn), cell(r, kMomentColumn)}),
                  typed[static_cast<std::size_t>(r - 1)])
            << "row " << r;
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);

    p.menu({"Define", "Analysis Option"});
    EXPECT_EQ(std::string(vl::stripped(p.fieldText(OptionsDialog, ElementsField))), "50");
    // No by Apply: the dialog stays up and shows the count that stays.
    p.type(OptionsDialog, ElementsField, "30");
    p.answers().answerMessageBox(plat::ButtonNo);
    p.click(OptionsDialog, OptionsApplyButton);
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(std::string(vl::stripped(p.fieldText(OptionsDialog, ElementsField))), "50");
    EXPECT_EQ(p.read([] { return NE; }), 50);
    p.type(OptionsDialog, ElementsField, "30");
    p.answers().answerMessageBox(plat::ButtonYes);
    p.click(OptionsDialog, OptionsApplyButton);
    ASSERT_EQ(p.messages().size(), 3u);
    EXPECT_EQ(p.messages().back(), question);
    EXPECT_EQ(p.read([] { return NE; }), 30);
    EXPECT_EQ(p.read([] { return DISTRILOADNUM; }), 1);
    EXPECT_TRUE(p.read([] { return DISTRIHORLOADARRAY(1) == 0 && DISTRIHORLOADARRAY(50) == 0; }));
    EXPECT_EQ(p.read([] { return DISTRIBMARRAY(51); }), 0.0);

    p.type(OptionsDialog, ElementsField, "40");
    p.click(OptionsDialog, OptionsOkButton);
    EXPECT_EQ(p.messages().size(), 3u);
    EXPECT_EQ(p.read([] { return NE; }), 40);
}

// A row with a displacement and one with a shear, and "No Distributed Loads" then OK: the choice
// resets the table, which would take them, so the engineer is asked first. No keeps Manual
// settings and the rows as typed; Yes resets the table to one row at node 1 without loads; with
// no load left to lose, the choice asks nothing.
FLOW(LoadInput, NoDistributedLoadsAsksBeforeTheTypedRowsGo) {
    constexpr int kDisplacementColumn = 5;
    const std::string question =
        "Choosing No Distributed Loads resets the distributed load table to one row at node 1 without loads: the "
        "loads typed into its rows are lost.\n\nChoose No Distributed Loads? No keeps Manual settings and the table.";
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    p.typeCell(DistributedTable, DistributedGrid, 1, kDisplacementColumn, "3");
    p.click(DistributedTable, AddLoad);
    p.typeCell(DistributedTable, DistributedGrid, 2, kShearColumn, "6");
    p.click(DistributedTable, ApplyLoads);
    p.closeDialog(DistributedTable);
    ASSERT_TRUE(p.messages().empty());

    p.click(DistributedPage, NoDistributedRadio);
    p.answers().answerMessageBox(plat::ButtonNo);
    p.click(DistributedPage, OkDistributed);
    ASSERT_EQ(p.messages(), std::vector<std::string>{question});
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return DEFAULTDISTRIBUTEDLOAD; }), 0);
    EXPECT_EQ(p.read([] { return DISTRILOADNUM; }), 2);
    EXPECT_EQ(p.read([] { return DISTRIDISPARRAY(1); }), 3.0);
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(2); }), 6.0);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Distributed Loads");
    EXPECT_EQ(p.fieldText(DistributedPage, ManualDistributedRadio), "1");

    p.click(DistributedPage, NoDistributedRadio);
    p.answers().answerMessageBox(plat::ButtonYes);
    p.click(DistributedPage, OkDistributed);
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.messages().back(), question);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return DEFAULTDISTRIBUTEDLOAD; }), 1);
    EXPECT_EQ(p.read([] { return DISTRILOADNUM; }), 1);
    EXPECT_TRUE(p.read([] { return DISTRIDISPARRAY(1) == 0 && DISTRIHORLOADARRAY(2) == 0; }));

    // Nothing left to lose: no question.
    flows::openDistributedLoadTable(p);
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, NoDistributedRadio);
    p.click(DistributedPage, OkDistributed);
    EXPECT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.read([] { return DEFAULTDISTRIBUTEDLOAD; }), 1);
}

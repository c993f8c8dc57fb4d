// The field-change dispatch: each field id to its reaction whichever dialog sent it, the grids'
// new values told from moves, the radio pairs, the change check of the two radio groups and the
// result dialogs' replots through their entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/updateinputinfo.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/load/pycurveoutput.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/loadpilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionlist.h"
#include "input/soil/displaysoillayer.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/codesets.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/surface.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/dialogreads.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/elementrecorder.h"


namespace {

class FieldChanges : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
        ShellHooks& h = shellHooks();
        const auto note = [this](std::string name, std::initializer_list<int> args = {}) {
            for (int a : args) name += " " + std::to_string(a);
            calls.push_back(name);
        };
        h.RESULTSPLOT = [note](int q) { note("RESULTSPLOT", {q}); };
        h.LOADRESULTSDIALOG = [note](int q, int u) { note("LOADRESULTSDIALOG", {q, u}); };
        h.LOADRESULTSDIALOGCLICKPILENOMENU = [note](int q, int p, int u) {
            note("LOADRESULTSDIALOGCLICKPILENOMENU", {q, p, u});
        };
        h.HYCURVESPLOT = [note](int k) { note("HYCURVESPLOT", {k}); };
        h.LOADHYCURVEDIALOG = [note] { note("LOADHYCURVEDIALOG"); };
        h.UPDATEPILECAPRESULTS = [note](int p) { note("UPDATEPILECAPRESULTS", {p}); };
        h.DRAWPILELAYOUTRESULTSDISPLAY = [note](int p) { note("DRAWPILELAYOUTRESULTSDISPLAY", {p}); };
        // With the dialog current when it is called.
        h.DRAWPILECAPDISPCONTOURPLOT = [note](int k) {
            note("DRAWPILECAPDISPCONTOURPLOT", {k, DialogTable.currentDialogId});
        };
        h.BUILDVELLISONT3DVIEW = [note] { note("BUILDVELLISONT3DVIEW"); };
        h.BUILDDEFORMEDVELLISONT3DVIEW = [note] { note("BUILDDEFORMEDVELLISONT3DVIEW"); };
        h.VELLISONT3DVIEW = [note] { note("VELLISONT3DVIEW"); };
    }

    // What the loop hands to its field-change entry (value 2 the field; x and y a grid's
    // previous and present cell), from the dialog that sent it (by default as senderOf finds it).
    static void changed(int field, int previousCell = 0, int cell = 0, int dialog = 0) {
        MessageRecordType r;
        r.win = dialog != 0 ? dialog : senderOf(field);
        r.value1 = r.value2 = field;
        r.value3 = 1;
        r.x = previousCell;
        r.y = cell;
        shellHooks().UPDATEINPUTINFO(r);
    }
    // The packed code of a cell, column and row from 1.
    static int cell(int column, int row) { return gridCellCode(column - 1, row - 1); }

    static Field& fieldOf(int dialog, int id) { return harness::dialogField(dialog, id); }
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    static std::string text(int dialog, int id) {
        std::string s = fieldOf(dialog, id).text;
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // A list or combo box of a loaded dialog with entries 1..n, entry `chosen` chosen (0: none).
    static void menu(int dialog, int field, int n, int chosen) {
        WDialogSelect(dialog);
        std::vector<std::string> entries;
        for (int i = 1; i <= n; ++i) entries.push_back(std::to_string(i));
        WDialogPutMenu(field, entries, n, std::max(chosen, 1));
        fieldOf(dialog, field).current = chosen;
        // Nothing chosen: a menu with an edit line shows no entry's text either.
        if (chosen == 0) fieldOf(dialog, field).text.clear();
    }
    static void radioOn(int dialog, int radio) {
        WDialogSelect(dialog);
        WDialogPutRadioButton(radio);
    }
    // Dialog 183 "Define Section" shown for section 1, as its Edit button opens it.
    static void editSection() {
        WDialogLoad(223);
        LOADPILESECTIONLIST();
        WDialogSelect(223);
        WDialogPutOption(1260, 1);
        LOADPILESECTION();
    }
    static int changeCheckLines() {
        const auto lines = debugLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("CID =") != std::string::npos;
        }));
    }
    static int bitmapsAlive() {
        return static_cast<int>(std::count_if(MemoryBitmapTable.records.begin(), MemoryBitmapTable.records.end(),
                                              [](const MemoryBitmapRecord& r) { return r.width > 0; }));
    }
    // The model as its project file holds it (0: no difference).
    static int differenceFromFile() {
        int code = 0;
        CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
        return code;
    }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// ------------------------------------------------------------------------------------------------
// The loop and the table

TEST_F(FieldChanges, AClickOnCyclicLoadReachesItsReactionThroughTheLoop) {
    using namespace loads;
    DEFAULTCYCLELOADING = 1;
    openLoadsDialog(CyclicPage);
    WDialogSelect(CyclicPage);
    WDialogPutInteger(CycleField, 40);
    plat::processPendingEvents();
    // The loop ends after the message that carries the click.
    ShellHooks& h = shellHooks();
    const ShellHooks::Handler bound = h.UPDATEINPUTINFO;
    h.UPDATEINPUTINFO = [bound](MessageRecordType& r) {
        bound(r);
        if (r.value2 == CyclicRadio) requestProgramEnd();
    };
    const plat::Rect g = fieldOf(CyclicPage, CyclicRadio).control->geometry();
    // A radio button takes clicks on its circle and its text only.
    plat::postMouse(*fieldOf(CyclicPage, CyclicRadio).control, plat::MouseAction::Click, 6, g.height / 2);
    runMessageLoop();
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    // Whatever the field held, the count starts at 2.
    EXPECT_EQ(text(CyclicPage, CycleField), "2");
    for (int f : {StaticRadio, CyclicRadio, CycleLabel, CycleField}) EXPECT_EQ(state(CyclicPage, f), Enabled) << f;

    radioOn(CyclicPage, StaticRadio);
    changed(StaticRadio, 0, 0, CyclicPage);
    EXPECT_EQ(DEFAULTCYCLELOADING, 1);
    EXPECT_EQ(state(CyclicPage, CycleLabel), Hidden);
    EXPECT_EQ(state(CyclicPage, CycleField), Hidden);
}

TEST_F(FieldChanges, FieldsWithoutAReactionAndListsWithoutAChoiceChangeNothing) {
    openSoilLayerDialog();
    WDialogLoad(resultsdialog::DialogId);
    menu(resultsdialog::DialogId, resultsdialog::PileMenu, 4, 0);
    WDialogLoad(156);
    menu(156, 1264, 4, 0);
    menu(soillayer::SoilLayerDialog, soillayer::LayerList, LAYERNO, 0);
    const int pileShown = RESULTSPILENUM;
    // Strength label and thickness of page 121, the wizard's section menu, ids outside the table.
    for (int id : {1004, 1015, 1527, 1000, 1600}) changed(id, 0, 0, soillayer::BasicPage);
    // Lists with nothing chosen: the layer list, the results' pile menus.
    for (int id : {soillayer::LayerList, resultsdialog::PileMenu, 1264}) changed(id);

    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(SELECTEDLAYER, 1);
    EXPECT_EQ(RESULTSPILENUM, pileShown);
    EXPECT_EQ(changeCheckLines(), 0);
    EXPECT_EQ(differenceFromFile(), 0);
}

// ------------------------------------------------------------------------------------------------
// Soil layers

TEST_F(FieldChanges, ALayerChoiceStoresTheFieldsIntoTheLayerShownUntilThen) {
    using namespace soillayer;
    SELECTEDLAYER = 1;
    openSoilLayerDialog();
    const std::string second = LAYERNAME(2).trimmed();
    const auto typeName = [](const std::string& name) {
        WDialogSelect(SoilLayerDialog);
        WDialogPutString(LayerName, name);
    };
    const auto choose = [](int entry) {
        fieldOf(SoilLayerDialog, LayerList).current = entry;
        changed(LayerList);
    };
    // The layer shown chosen again: stored, shown again, still the one shown.
    typeName("Top clay");
    choose(1);
    EXPECT_EQ(LAYERNAME(1).trimmed(), "Top clay");
    EXPECT_EQ(SELECTEDLAYER, 1);
    EXPECT_EQ(text(SoilLayerDialog, LayerName), "Top clay");
    // Another layer: the edits go to the layer shown before, the new one is shown.
    typeName("Edited");
    choose(2);
    EXPECT_EQ(LAYERNAME(1).trimmed(), "Edited");
    EXPECT_EQ(LAYERNAME(2).trimmed(), second);
    EXPECT_EQ(SELECTEDLAYER, 2);
    EXPECT_EQ(text(SoilLayerDialog, LayerName), second);
    // After "Add" the new layer is the one shown: a choice stores into it.
    soilLayerButton(AddButton);
    const int added = LAYERNO;
    ASSERT_EQ(SELECTEDLAYER, added);
    typeName("Added sand");
    choose(1);
    EXPECT_EQ(LAYERNAME(added).trimmed(), "Added sand");
    EXPECT_EQ(LAYERNAME(1).trimmed(), "Edited");
    EXPECT_EQ(SELECTEDLAYER, 1);
}

TEST_F(FieldChanges, TheDefaultBoxesOfBothPagesTurnTheirIncrementReadOnly) {
    using namespace soillayer;
    openSoilLayerDialog();
    UPDATEADVANTABINPUT();
    for (auto [page, box] : {std::pair{BasicPage, StrengthDefaultBox}, std::pair{AdvancedPage, StiffnessDefaultBox}}) {
        WDialogSelect(page);
        WDialogPutCheckBox(box, 1);
        WDialogPutDouble(StrengthIncrement, 5.0);
        changed(box);
        EXPECT_EQ(state(page, StrengthIncrement), ReadOnly) << page;
        double v = -1;
        WDialogSelect(page);
        WDialogGetDouble(StrengthIncrement, v);
        EXPECT_EQ(v, 0.0) << page;
        WDialogPutCheckBox(box, 0);
        changed(box);
        EXPECT_EQ(state(page, StrengthIncrement), Enabled) << page;
    }
}

// ------------------------------------------------------------------------------------------------
// The other input fields reach their routines

TEST_F(FieldChanges, TheOtherInputChoicesWriteAndShowAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int field;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"soil class", [] {
             openSoilLayerDialog();
             WDialogSelect(soillayer::BasicPage);
             WDialogPutCheckBox(soillayer::StrengthDefaultBox, 0);
             fieldOf(soillayer::SoilLayerDialog, soillayer::ClassMenu).current = COHESIVESOIL;
         },
         soillayer::ClassMenu, [] { return fieldOf(soillayer::BasicPage, soillayer::StrengthDefaultBox).check == 1; }},
        {"p-y model", [] {
             LAYERTYPE(1) = COHESIVESOIL;
             PYPARA(6, 1) = 21;
             openSoilLayerDialog();
             UPDATEADVANTABINPUT();
             fieldOf(soillayer::AdvancedPage, soillayer::ModelMenu).current = 2;
         },
         soillayer::ModelMenu, [] { return PYPARA(6, 1) == pyModelCode(COHESIVESOIL, 2) && PYPARA(6, 1) != 21; }},
        {"installation type", [] {
             PTSECTION(1) = DRIVENPILE;
             editSection();
             fieldOf(183, 1124).current = BOREDPILE;
         },
         1124, [] { return PTSECTION(1) == BOREDPILE; }},
        {"section shape", [] {
             PTSECTION(1) = BOREDPILE;
             editSection();
             fieldOf(183, 1471).current = 3;  // "User Defined"
         },
         1471, [] { return STSECTION(1) == 6; }},
        {"pile segment", [] {
             PILESEGNUM = 2;
             PILESEGLENGTH(2) = 7.5;
             openBendingStiffnessInput();
             fieldOf(137, 1147).current = 2;
         },
         1147, [] { return std::stod(text(137, 1211)) == 7.5; }},
        {"load case", [] {
             LOADNUM = 2;
             loadCaseValue(1, 2) = 12.5;
             openLoadsDialog(loads::LoadCasePage);
             fieldOf(loads::LoadCasePage, loads::CaseList).current = 2;
         },
         loads::CaseList, [] { return std::stod(text(loads::LoadCasePage, loads::CaseInputs[0])) == 12.5; }},
        {"layout kind", [] {
             openLayoutWizard();
             fieldOf(pilelayout::LayoutWizardDialog, pilelayout::LayoutTypeMenu).current = 2;
         },
         pilelayout::LayoutTypeMenu, [] {
             return text(pilelayout::LayoutWizardDialog, pilelayout::FirstCountLabel) ==
                    "Number of rows in Radial direction";
         }},
        {"p-y curve pile", [] {
             WDialogLoad(pycurveoutput::PyCurvesDialog);
             LOADPYCURVEDIALOG();
             fieldOf(pycurveoutput::PyCurvesDialog, pycurveoutput::PileMenu).current = 3;
         },
         pycurveoutput::PileMenu, [] {
             // The dialog names the pile it refills in the debug file.
             const auto lines = debugLines();
             return !lines.empty() && lines.back().find("PN =") != std::string::npos && lines.back().back() == '3';
         }},
    };
    for (const Case& c : cases) {
        c.prepare();
        changed(c.field);
        EXPECT_TRUE(c.done()) << c.what;
    }
}

// ------------------------------------------------------------------------------------------------
// Sections and layout

// The older wizard's counts: one spacing row fewer than the count, each numbered and 2.0 m; a
// count below 2 hides the grid, one past its 50 rows fills the rows it has.
TEST_F(FieldChanges, TheOlderWizardsCountsGiveItsSpacingGridsTheirRows) {
    using namespace pilelayout;
    WDialogLoad(OlderWizardDialog);
    for (const auto& [count, grid] : {std::pair{OlderXCount, OlderXSpacingGrid}, std::pair{OlderZCount, OlderZSpacingGrid}}) {
        const struct {
            int typed, rows;
        } cases[] = {{5, 4}, {2, 1}, {60, 50}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(count) + " " + std::to_string(c.typed));
            WDialogSelect(OlderWizardDialog);
            WDialogPutInteger(count, c.typed);
            changed(count);
            EXPECT_EQ(state(OlderWizardDialog, grid), 1);
            const GridRecord& g = harness::dialogGrid(OlderWizardDialog, grid);
            ASSERT_EQ(g.rowCount, c.rows);
            for (int i = 1; i <= c.rows; ++i) {
                EXPECT_EQ(harness::cellText(g, 1, i), std::to_string(i));
                EXPECT_EQ(harness::cellText(g, 2, i), "2.000");
            }
        }
        WDialogSelect(OlderWizardDialog);
        WDialogPutInteger(count, 1);
        changed(count);
        EXPECT_EQ(state(OlderWizardDialog, grid), 3);
    }
}

TEST_F(FieldChanges, TheDirectionButtonsTurnARectangleAndStoreTheSection) {
    PTSECTION(1) = BOREDPILE;
    STSECTION(1) = 2;
    editSection();
    fieldOf(183, 1471).current = 2;  // "Rectangular" of a bored pile's shapes
    const struct {
        int radio, code;
    } cases[] = {{1345, 7}, {1344, 2}};
    for (const auto& c : cases) {
        radioOn(183, c.radio);
        changed(c.radio);
        EXPECT_EQ(STSECTION(1), c.code) << c.radio;
    }
}

TEST_F(FieldChanges, ThePileListsShowDialog133sChoiceAndOnlyItsSectionMenuStores) {
    using namespace pilelayout;
    PILEXG(3) = 4.5;
    LOADPILELENGTHINFO();
    WDialogSelect(PileLayoutDialog);
    fieldOf(PileLayoutDialog, PileList).current = 3;
    LAYOUTPILE = 1;
    // Panel 182's list has the same id and reads dialog 133's choice.
    changed(PileList, 0, 0, PileListPanel);
    EXPECT_EQ(LAYOUTPILE, 3);
    double x = 0;
    WDialogSelect(PileLayoutDialog);
    WDialogGetDouble(XPosition, x);
    EXPECT_DOUBLE_EQ(x, 4.5);
    // A typed position is stored by a new section in dialog 133, not by one in dialog 184.
    WDialogPutDouble(XPosition, 7.25);
    changed(SectionMenu, 0, 0, PilePositionDialog);
    EXPECT_DOUBLE_EQ(PILEXG(3), 4.5);
    changed(SectionMenu, 0, 0, PileLayoutDialog);
    EXPECT_DOUBLE_EQ(PILEXG(3), 7.25);
}

// ------------------------------------------------------------------------------------------------
// Pile heads and group factors: the two groups that compare the model with its file

TEST_F(FieldChanges, TheHeadConditionRadiosSetTheCodeAndTheSpringFieldAndCheckTheFile) {
    using namespace pilelayout;
    openPileTopConnection();
    const struct {
        int radio, code, springState;
    } cases[] = {{RestrainedRadio, 2, Enabled}, {PinnedRadio, 0, Hidden}, {RigidRadio, 1, Hidden}};
    for (const auto& c : cases) {
        const int before = changeCheckLines();
        radioOn(ConnectionDialog, c.radio);
        changed(c.radio);
        EXPECT_EQ(BOUNDARYOPTION, c.code) << c.radio;
        EXPECT_EQ(state(ConnectionDialog, SpringField), c.springState) << c.radio;
        EXPECT_EQ(state(ConnectionDialog, SpringLabel), c.springState) << c.radio;
        EXPECT_EQ(changeCheckLines(), before + 1) << c.radio;
    }
}

TEST_F(FieldChanges, TheLateralGroupFactorRadiosApplyTheirOptionAndCheckTheFile) {
    using namespace groupfactors;
    WDialogLoad(GroupFactorsDialog);
    OPENGROUPFACTORSDIALOG();
    // Dialog order: ignore, user-specified, program-generated; only user-specified resets the
    // factors to 1.0.
    const struct {
        int radio;
        double factor;
    } cases[] = {{IgnoreRadio, 0.7}, {GeneratedRadio, 0.7}, {UserRadio, 1.0}};
    for (const auto& c : cases) {
        for (int i = 1; i <= PILEN; ++i) PMXC(i) = 0.7;
        const int before = changeCheckLines();
        radioOn(GroupFactorsDialog, c.radio);
        changed(c.radio);
        EXPECT_DOUBLE_EQ(PMXC(PILEN), c.factor) << c.radio;
        EXPECT_EQ(changeCheckLines(), before + 1) << c.radio;
    }
}

// ------------------------------------------------------------------------------------------------
// Grids

TEST_F(FieldChanges, TheConnectionGridActsOnANewChoiceInItsMenuColumnOnly) {
    using namespace pilelayout;
    openPileTopConnection();
    WDialogSelect(ConnectionDialog);
    const auto spring = [](int row) {
        double v = 0;
        bool undefined = true;
        YYGridGetDouble(*fieldOf(ConnectionDialog, ConnectionGrid).grid, 4, row - 1, v, undefined);
        return undefined ? NAN : v;
    };
    WGridPutCellOption(ConnectionGrid, 4, 2, 3);
    // A move onto the cell, and a new value in another column: the row stays as it was.
    changed(ConnectionGrid, cell(4, 1), cell(4, 2));
    changed(ConnectionGrid, cell(3, 2), cell(3, 2));
    EXPECT_TRUE(std::isnan(spring(2)));
    // The new choice: a partially restrained head gets its default spring.
    changed(ConnectionGrid, cell(4, 2), cell(4, 2));
    EXPECT_DOUBLE_EQ(spring(2), 100.0);
    EXPECT_TRUE(std::isnan(spring(1)));
}

// A typed number reaches its cell only as the cell is left, so a move takes the rows as a new
// value does: node 6 for row 2, its depth 20 x 5 / 50 over the depth typed, the row's loads at
// the node's index; the picture is drawn again either way.
TEST_F(FieldChanges, TheDistributedLoadGridTakesItsRowsAndIsRedrawnForEveryMessage) {
    using namespace loads;
    DEFAULTDISTRIBUTEDLOAD = 0;
    PL = 20.0;
    NE = 50;
    const struct {
        const char* message;
        int before;
    } messages[] = {{"a move", cell(3, 1)}, {"a new value", cell(3, 2)}};
    for (const auto& m : messages) {
        SCOPED_TRACE(m.message);
        DISTRILOADNUM = 2;
        DISTRILOADNODEARRAY(1) = 1;
        DISTRILOADNODEARRAY(2) = 3;
        DISTRIHORLOADARRAY(6) = DISTRIBMARRAY(6) = 0.0;
        openLoadsDialog(DistributedPage);
        WDialogSelect(DistributedTable);
        WGridPutCellOption(DistributedGrid, 1, 2, 6);
        WGridPutCellDouble(DistributedGrid, 2, 2, 0.0);
        WGridPutCellDouble(DistributedGrid, 3, 2, 12.5);
        WGridPutCellDouble(DistributedGrid, 4, 2, -4.0);
        ElementRecorder::start();
        changed(DistributedGrid, m.before, cell(3, 2));
        const bool redrawn = !ElementRecorder::elements().empty();
        ElementRecorder::stop();
        EXPECT_TRUE(redrawn);
        EXPECT_EQ(DISTRILOADNODEARRAY(2), 6);
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(6), 12.5);
        EXPECT_DOUBLE_EQ(DISTRIBMARRAY(6), -4.0);
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(3), 0.0);
        double depth = 0;
        WDialogSelect(DistributedTable);
        WGridGetCellDouble(DistributedGrid, 2, 2, depth);
        EXPECT_NEAR(depth, 2.0, 1e-9);
    }
}

// ------------------------------------------------------------------------------------------------
// The radio pairs of the distributed loads (112) and the group effects (123)

TEST_F(FieldChanges, TheRadioPairsActByTheButtonClickedAndTheButtonOn) {
    using namespace loads;
    struct Case {
        int clicked, on;
        int define;             // state of "Define..."
        int distributedOption;  // DEFAULTDISTRIBUTEDLOAD afterwards (it starts at 0 or 1 as `on` is not)
        bool tableReset, multipliersOfOne, multiplierTableFilled;
    };
    const Case cases[] = {
        {NoDistributedRadio, NoDistributedRadio, Hidden, 0, false, false, false},
        {NoDistributedRadio, ManualDistributedRadio, Enabled, 1, false, false, false},
        {ManualDistributedRadio, ManualDistributedRadio, Enabled, 0, false, false, false},
        {ManualDistributedRadio, NoDistributedRadio, Hidden, 1, true, false, false},
        {NoGroupRadio, NoGroupRadio, Hidden, -1, false, true, false},
        {NoGroupRadio, ManualGroupRadio, Enabled, -1, false, false, false},
        {ManualGroupRadio, ManualGroupRadio, Enabled, -1, false, false, true},
        {ManualGroupRadio, NoGroupRadio, Hidden, -1, false, false, false},
    };
    openLoadsDialog(DistributedPage);
    for (const Case& c : cases) {
        const bool distributed = c.clicked == NoDistributedRadio || c.clicked == ManualDistributedRadio;
        const int page = distributed ? DistributedPage : GroupEffectPage;
        const int define = distributed ? DefineDistributed : DefineGroup;
        // The option stored is the one the button on does not stand for: a reaction that
        // writes it shows.
        DEFAULTDISTRIBUTEDLOAD = c.on == ManualDistributedRadio ? 1 : 0;
        DISTRILOADNUM = 2;
        DISTRILOADNODEARRAY(2) = 5;
        DISTRIHORLOADARRAY(5) = 8.0;
        PMARRAY.fill(0.5);
        WDialogSelect(PMultiplierTable);
        WGridPutCellDouble(PMultiplierGrid, 2, 1, 1.5);
        radioOn(page, c.on);
        changed(c.clicked);
        const std::string label = std::to_string(c.clicked) + "/" + std::to_string(c.on);
        EXPECT_EQ(fieldOf(page, c.on).check, 1) << label;
        EXPECT_EQ(state(page, c.on), Enabled) << label;
        EXPECT_EQ(state(page, define), c.define) << label;
        if (distributed) {
            EXPECT_EQ(DEFAULTDISTRIBUTEDLOAD, c.distributedOption) << label;
        }
        EXPECT_EQ(DISTRILOADNUM, c.tableReset ? 1 : 2) << label;
        EXPECT_DOUBLE_EQ(DISTRIHORLOADARRAY(5), c.tableReset ? 0.0 : 8.0) << label;
        EXPECT_DOUBLE_EQ(PMARRAY(MAXLAYERS), c.multipliersOfOne ? 1.0 : 0.5) << label;
        double shown = 0;
        WDialogSelect(PMultiplierTable);
        WGridGetCellDouble(PMultiplierGrid, 2, 1, shown);
        EXPECT_DOUBLE_EQ(shown, c.multiplierTableFilled ? 0.5 : 1.5) << label;
    }
}

// ------------------------------------------------------------------------------------------------
// Results

TEST_F(FieldChanges, EachQuantityRadioReplotsItsOwnQuantityWithOneBitmapAlive) {
    WDialogLoad(resultsdialog::DialogId);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    ASSERT_LE(RESULTSPLOTBITMAP, 0);
    const int alive = bitmapsAlive();
    for (int q = 1; q <= RESULTQUANTITYCOUNT; ++q) {
        calls.clear();
        changed(RESULTQUANTITYRADIOS[static_cast<std::size_t>(q - 1)]);
        EXPECT_EQ(calls, (Calls{"RESULTSPLOT " + std::to_string(q), "LOADRESULTSDIALOG " + std::to_string(q) + " 1"}));
        EXPECT_GT(RESULTSPLOTBITMAP, 0);
        EXPECT_EQ(bitmapsAlive(), alive + 1) << q;
    }
}

// A replot releases the plot's bitmap first, also when there is none yet; a plot whose bitmap
// cannot be made (no memory to spare) draws nothing, where it would go over the current window,
// and the values of the quantity chosen are filled all the same.
TEST_F(FieldChanges, AReplotReleasesItsBitmapFirstAndWithoutOneDrawsNothing) {
    WDialogLoad(resultsdialog::DialogId);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    ASSERT_LE(RESULTSPLOTBITMAP, 0);
    const std::size_t before = debugLines().size();
    changed(RESULTQUANTITYRADIOS[1]);
    const std::vector<std::string> lines = debugLines();
    ASSERT_GT(lines.size(), before);
    EXPECT_NE(lines[before].find("WBitmapDestroy"), std::string::npos) << lines[before];

    calls.clear();
    plat::setPixelMemoryLimit(1);
    changed(RESULTQUANTITYRADIOS[2]);
    plat::setPixelMemoryLimit(0);
    EXPECT_EQ(calls, Calls{"LOADRESULTSDIALOG 3 1"});
    EXPECT_LE(RESULTSPLOTBITMAP, 0);
}

// A turn of a section that its store refuses (the web typed thicker than the section is wide)
// leaves the section as it was: its shape code stays with its dimensions and properties.
TEST_F(FieldChanges, ADirectionButtonWhoseStoreIsRefusedLeavesTheSection) {
    PTSECTION(1) = DRIVENPILE;
    const double h[5] = {0.5, 0.6, 0.05, 0.05, 0};
    section::storeSectionShape(1, 4, h);
    editSection();
    fieldOf(183, 1471).current = 4;  // "H Section" of a driven pile's shapes
    WDialogSelect(183);
    WDialogPutDouble(1081, 0.6);
    harness::answers().answerMessageBox(plat::ButtonOk);
    radioOn(183, 1345);
    changed(1345);
    EXPECT_EQ(STSECTION(1), 4);
    EXPECT_EQ(P3SECTION(1), 0.05);
}

TEST_F(FieldChanges, TheResultDialogsFieldsCallTheirRoutinesInOrder) {
    WDialogLoad(resultsdialog::DialogId);
    for (int d : {143, 156, 158}) WDialogLoad(d);
    struct Case {
        std::function<void()> prepare;
        int field;
        Calls expected;
    };
    const Case cases[] = {
        {[] {
             radioOn(resultsdialog::DialogId, 1171);
             menu(resultsdialog::DialogId, resultsdialog::PileMenu, 4, 2);
         },
         resultsdialog::PileMenu, {"LOADRESULTSDIALOGCLICKPILENOMENU 3 2 1"}},
        // No quantity on: the value read goes on unchanged, as for the head curves' pile below.
        {[] {
             for (int radio : RESULTQUANTITYRADIOS) fieldOf(resultsdialog::DialogId, radio).check = false;
             menu(resultsdialog::DialogId, resultsdialog::PileMenu, 4, 3);
         },
         resultsdialog::PileMenu,
         {"LOADRESULTSDIALOGCLICKPILENOMENU " + std::to_string(UndefinedValues.integer) + " 3 1"}},
        {[] {}, 1227, {"HYCURVESPLOT 1"}},
        {[] {}, 1228, {"HYCURVESPLOT 2"}},
        {[] {}, 1232, {"LOADHYCURVEDIALOG"}},
        // No option on yet: the value read goes on unchanged, and the plot draws torsion.
        {[] { menu(143, 1325, 4, 2); }, 1325, {"HYCURVESPLOT " + std::to_string(UndefinedValues.integer)}},
        {[] {
             radioOn(143, 1228);
             menu(143, 1325, 4, 3);
         },
         1325, {"HYCURVESPLOT 2"}},
        {[] {}, 1465, {"DRAWPILECAPDISPCONTOURPLOT 1 158"}},
        {[] {}, 1318, {"DRAWPILECAPDISPCONTOURPLOT 2 158"}},
        {[] {}, 1466, {"DRAWPILECAPDISPCONTOURPLOT 3 158"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.prepare();
        changed(c.field);
        EXPECT_EQ(calls, c.expected) << c.field;
    }
}

TEST_F(FieldChanges, APileOfTheCapResultsIsMarkedAndRebuildsTheSceneTheViewShows) {
    WDialogLoad(156);
    for (int display : {0, 1}) {
        calls.clear();
        RESULTSDISPLAY = display;
        menu(156, 1264, 4, 3 - display);
        changed(1264);
        const int pile = 3 - display;
        EXPECT_EQ(RESULTSPILENUM, pile);
        EXPECT_EQ(calls, (Calls{"UPDATEPILECAPRESULTS " + std::to_string(pile),
                                "DRAWPILELAYOUTRESULTSDISPLAY " + std::to_string(pile),
                                display ? "BUILDDEFORMEDVELLISONT3DVIEW" : "BUILDVELLISONT3DVIEW", "VELLISONT3DVIEW"}));
        EXPECT_EQ(WindowTable.currentWindow, 2);
    }
    // The focus reaching the list, as the dialog opens, takes the pile it shows as chosen.
    calls.clear();
    RESULTSPILENUM = 0;
    MessageRecordType focus;
    focus.win = 156;
    focus.value1 = focus.value2 = 1264;
    focus.value3 = 0;
    shellHooks().UPDATEINPUTINFO(focus);
    EXPECT_EQ(RESULTSPILENUM, 2);
    EXPECT_EQ(calls, (Calls{"UPDATEPILECAPRESULTS 2", "DRAWPILELAYOUTRESULTSDISPLAY 2", "BUILDDEFORMEDVELLISONT3DVIEW",
                            "VELLISONT3DVIEW"}));
}

}  // namespace

namespace {

// The focus reaching an option button (the first tab stop of a dialog as it shows, or a tab back
// into its group) chooses nothing: the pile-head curves stay those of the button that is on, and a
// cycle count typed stays. Choosing the button reacts.
TEST_F(FieldChanges, TheFocusOnARadioButtonChoosesNothing) {
    const auto focusOn = [](int dialog, int field) {
        MessageRecordType r;
        r.win = dialog;
        r.value1 = r.value2 = field;
        r.value3 = 0;
        shellHooks().UPDATEINPUTINFO(r);
    };
    WDialogLoad(143);
    radioOn(143, 1228);
    focusOn(143, 1227);
    EXPECT_EQ(calls, Calls{});
    changed(1227, 0, 0, 143);
    EXPECT_EQ(calls, Calls{"HYCURVESPLOT 1"});

    using namespace loads;
    DEFAULTCYCLELOADING = 0;
    openLoadsDialog(CyclicPage);
    radioOn(CyclicPage, CyclicRadio);
    WDialogSelect(CyclicPage);
    WDialogPutInteger(CycleField, 40);
    focusOn(CyclicPage, CyclicRadio);
    EXPECT_EQ(text(CyclicPage, CycleField), "40");
}

}  // namespace

#include "app/commands/updateinputinfo.h"

#include <algorithm>
#include <vector>

#include "app/commands/refreshsteps.h"
#include "app/commands/resultsplotpicture.h"
#include "app/commands/shellsteps.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/load/distributedloadtable.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/load/pycurveoutput.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/sectionids.h"
#include "input/section/sectioninput.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The button that is on in the radio group starting at `first` of the current dialog, from 1;
// 0 when none is.
int radioPosition(int first) {
    int position = 0;
    WDialogGetRadioButton(first, &position);
    return std::max(position, 0);
}

// A grid message names the cell that was current before (x) and the cell it concerns (y): the
// same cell means a new value in it, another cell only a move. Gives the row of a new value, 0
// for a move.
int rowOfNewValue(const MessageRecordType& r, int* column = nullptr) {
    if (r.x != r.y) return 0;
    int c = 0, row = 0;
    IValueUnpack(r.y, c, row);
    if (column) *column = c;
    return row;
}

void soilLayerField(const MessageRecordType& r, int) { soilLayerFieldChanged(r.value2); }
void sectionField(const MessageRecordType& r, int) { sectionFieldChanged(r.value2); }
void segmentList(const MessageRecordType& r, int) { bendingStiffnessFieldChanged(r.value2); }
void sectionPanelList(const MessageRecordType&, int) { panelSectionChosen(); }

// Panel 182's list has the same id: either list shows the pile chosen in dialog 133's, which
// becomes the layout's pile.
void pileList(const MessageRecordType&, int) {
    if (findDialogById(pilelayout::PileLayoutDialog)) {
        WDialogSelect(pilelayout::PileLayoutDialog);
        if (const int n = chosenItemNumber(pilelayout::PileList)) LAYOUTPILE = n;
    }
    pileLayoutFieldChanged(pilelayout::PileLayoutDialog, pilelayout::PileList);
}

// Only dialog 133 stores its pile at once. Dialog 184 shares the id and stores its section with
// its other fields: storing dialog 133 then would write its stale fields over that pile.
void pileSectionMenu(const MessageRecordType& r, int) { pileLayoutFieldChanged(r.win, pilelayout::SectionMenu); }

void layoutKindMenu(const MessageRecordType&, int) {
    pileGridFieldChanged(pilelayout::LayoutWizardDialog, pilelayout::LayoutTypeMenu);
}

void headCondition(const MessageRecordType& r, int) {
    pileGridFieldChanged(pilelayout::ConnectionDialog, r.value2);
    checkInputChange();
}

void connectionCell(const MessageRecordType& r, int) {
    int column = 0;
    if (const int row = rowOfNewValue(r, &column))
        pileGridFieldChanged(pilelayout::ConnectionDialog, pilelayout::ConnectionGrid, column, row);
}

void loadCaseList(const MessageRecordType&, int) {
    WDialogSelect(loads::LoadCasePage);
    DISPLAYVELLISONTLOADCASE();
}

void loadOption(const MessageRecordType& r, int) { loadOptionFieldChanged(r.value2); }

// The model and the picture follow every message of the grid, a mere move included: a typed
// number is in its cell only once the cell is left.
void distributedLoadCell(const MessageRecordType&, int) {
    distributedLoadGridChanged();
    DRAWDISTRIBUTEDLOADS();
}

void groupFactorOption(const MessageRecordType&, int) {
    WDialogSelect(groupfactors::GroupFactorsDialog);
    CLICKGROUPFACTOROPTIONS(radioPosition(groupfactors::IgnoreRadio));
    checkInputChange();
}

void pyCurvePile(const MessageRecordType&, int) { UPDATEPYCURVEDIALOG(); }

void resultQuantity(const MessageRecordType&, int quantity) { replotResults(quantity); }

// The quantity read from the options goes on as it is: with no option on (undefined) the grid
// shows the pile's levels beside zeros. Only a pile must be chosen.
void resultsPile(const MessageRecordType&, int) {
    WDialogSelect(resultsdialog::DialogId);
    int quantity = 0;
    WDialogGetRadioButton(RESULTQUANTITYRADIOS[0], &quantity);
    const int pile = chosenItemNumber(resultsdialog::PileMenu);
    if (pile == 0) return;
    shellHooks().LOADRESULTSDIALOGCLICKPILENOMENU(quantity, pile, UNITTYPE);
}

void headCurves(const MessageRecordType&, int kind) { shellHooks().HYCURVESPLOT(kind); }
void momentCurves(const MessageRecordType&, int) { shellHooks().LOADHYCURVEDIALOG(); }

// The kind read from the options goes on as it is: with no option on yet (undefined) the plot
// draws the torsion curve, as the set-up did.
void headCurvesPile(const MessageRecordType&, int) {
    WDialogSelect(headcurves::DialogId);
    int kind = 0;
    WDialogGetRadioButton(headcurves::AxialOption, &kind);
    shellHooks().HYCURVESPLOT(kind);
}

// The pile chosen for the cap results is marked in the plan and highlighted in the 3D view.
void pileCapPile(const MessageRecordType&, int) {
    WDialogSelect(pilecapresults::CapDialog);
    const int pile = chosenItemNumber(pilecapresults::PileMenu);
    if (pile == 0) return;
    shellHooks().UPDATEPILECAPRESULTS(pile);
    shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(pile);
    RESULTSPILENUM = pile;
    select3DPane();
    refreshCurrent3DView();
}

void capContour(const MessageRecordType&, int kind) {
    WDialogSelect(pilecapresults::ContourDialog);
    shellHooks().DRAWPILECAPDISPCONTOURPLOT(kind);
}

// A count of the older wizard: two rows or more give its spacing grid count - 1 rows, each its
// number and a spacing of 2.0 m; fewer hide the grid.
void olderWizardCount(const MessageRecordType& r, int grid) {
    using namespace pilelayout;
    WDialogSelect(OlderWizardDialog);
    int count = 0;
    WDialogGetInteger(r.value2, count);
    if (count < 2) {
        WDialogFieldState(grid, Hidden);
        return;
    }
    WGridRows(grid, count - 1);
    WDialogFieldState(grid, Enabled);
    // As many rows as the grid took: the count may ask for more than it holds.
    const int rows = std::min(count - 1, WInfoGrid(grid, 3));
    for (int i = 1; i <= rows; ++i) {
        WGridPutCellInteger(grid, 1, i, i);
        WGridPutCellDouble(grid, 2, i, 2.0);
    }
}

struct FieldReaction {
    int field;
    Senders from;
    void (*react)(const MessageRecordType& record, int argument);
    int argument = 0;
};

const std::vector<FieldReaction>& reactions() {
    static const std::vector<FieldReaction> table = [] {
        std::vector<FieldReaction> t = {
            // Soil layers: the list (the fields stored into the layer shown until now), the
            // class, the two default boxes, the p-y default (and page 121's water table), the
            // p-y model.
            {soillayer::LayerList, {soillayer::SoilLayerDialog}, soilLayerField},
            {soillayer::ClassMenu, {soillayer::SoilLayerDialog}, soilLayerField},
            {soillayer::StrengthDefaultBox, {soillayer::BasicPage}, soilLayerField},
            {soillayer::StiffnessDefaultBox, {soillayer::AdvancedPage}, soilLayerField},
            {soillayer::PyDefaultBox, {soillayer::BasicPage, soillayer::AdvancedPage}, soilLayerField},
            {soillayer::ModelMenu, {soillayer::AdvancedPage}, soilLayerField},
            // Sections: installation type, shape, the direction buttons; the segment list.
            {section::TypeMenu, {section::DefineSectionDialog}, sectionField},
            {section::ShapeMenu, {section::DefineSectionDialog}, sectionField},
            {section::Dir1Radio, {section::DefineSectionDialog}, sectionField},
            {section::Dir2Radio, {section::DefineSectionDialog}, sectionField},
            {section::SegmentList, {section::BendingInputDialog}, segmentList},
            // The property panel's list shows the section chosen; panel 223's list only chooses.
            {section::SectionList, {section::SectionPropertyPanel}, sectionPanelList},
            // Layout and connection.
            {pilelayout::PileList, {pilelayout::PileLayoutDialog, pilelayout::PileListPanel}, pileList},
            {pilelayout::SectionMenu, {pilelayout::PileLayoutDialog, pilelayout::PilePositionDialog}, pileSectionMenu},
            {pilelayout::PinnedRadio, {pilelayout::ConnectionDialog}, headCondition},
            {pilelayout::RigidRadio, {pilelayout::ConnectionDialog}, headCondition},
            {pilelayout::RestrainedRadio, {pilelayout::ConnectionDialog}, headCondition},
            {pilelayout::ConnectionGrid, {pilelayout::ConnectionDialog}, connectionCell},
            {pilelayout::LayoutTypeMenu, {pilelayout::LayoutWizardDialog}, layoutKindMenu},
            {pilelayout::OlderXCount, {pilelayout::OlderWizardDialog}, olderWizardCount, pilelayout::OlderXSpacingGrid},
            {pilelayout::OlderZCount, {pilelayout::OlderWizardDialog}, olderWizardCount, pilelayout::OlderZSpacingGrid},
            // Loads and group effects.
            {loads::CaseList, {loads::LoadCasePage}, loadCaseList},
            {loads::StaticRadio, {loads::CyclicPage}, loadOption},
            {loads::CyclicRadio, {loads::CyclicPage}, loadOption},
            {loads::NoDistributedRadio, {loads::DistributedPage}, loadOption},
            {loads::ManualDistributedRadio, {loads::DistributedPage}, loadOption},
            {loads::NoGroupRadio, {loads::GroupEffectPage}, loadOption},
            {loads::ManualGroupRadio, {loads::GroupEffectPage}, loadOption},
            {loads::DistributedGrid, {loads::DistributedTable}, distributedLoadCell},
            {groupfactors::GeneratedRadio, {groupfactors::GroupFactorsDialog}, groupFactorOption},
            {groupfactors::IgnoreRadio, {groupfactors::GroupFactorsDialog}, groupFactorOption},
            {groupfactors::UserRadio, {groupfactors::GroupFactorsDialog}, groupFactorOption},
            {pycurveoutput::PileMenu, {pycurveoutput::PyCurvesDialog}, pyCurvePile},
            // Results.
            {resultsdialog::PileMenu, {resultsdialog::DialogId}, resultsPile},
            {headcurves::AxialOption, {headcurves::DialogId}, headCurves, 1},
            {headcurves::TorsionOption, {headcurves::DialogId}, headCurves, 2},
            {headcurves::HiddenOption, {headcurves::DialogId}, momentCurves},
            {headcurves::PileMenu, {headcurves::DialogId}, headCurvesPile},
            {pilecapresults::PileMenu, {pilecapresults::CapDialog}, pileCapPile},
            {pilecapresults::ContourUxRadio, {pilecapresults::ContourDialog}, capContour, 1},
            {pilecapresults::ContourUyRadio, {pilecapresults::ContourDialog}, capContour, 2},
            {pilecapresults::ContourUzRadio, {pilecapresults::ContourDialog}, capContour, 3},
        };
        // Each quantity radio of the results dialog replots its own quantity.
        for (int q = 1; q <= RESULTQUANTITYCOUNT; ++q)
            t.push_back(
                {RESULTQUANTITYRADIOS[static_cast<std::size_t>(q - 1)], {resultsdialog::DialogId}, resultQuantity, q});
        return t;
    }();
    return table;
}

}  // namespace

void UPDATEINPUTINFO(MessageRecordType& INFO) {
    // A radio button reacts to being chosen. The focus reaching one (the first tab stop of a
    // dialog just shown, a tab back into its group) chooses nothing, so it changes nothing
    // either: its reaction would plot what another button is on for, or put back a cycle count
    // just typed.
    if (INFO.value3 == 0) {
        Dialog* d = findDialogById(INFO.win);
        const Field* f = d ? d->field(INFO.value2) : nullptr;
        if (f && isAutoRadio(*f)) return;
    }
    for (const FieldReaction& e : reactions())
        if (e.field == INFO.value2 && sentBy(e.from, INFO.win)) return e.react(INFO, e.argument);
}

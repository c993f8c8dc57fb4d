// The toolkit errors the input dialogs' routines meet, each provoked once on a fresh program
// toolkit: the report (number and the toolkit routine that gave it) is seen, and the routine left
// what the error says (a blank field or a list without a choice keeps what the project holds).
// Then what these routines meet without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilelayouttable.h"
#include "input/layout/pilelayoutwizard.h"
#include "input/layout/piletopconnection.h"
#include "input/load/distributedloadtable.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadids.h"
#include "input/section/bendingstiffnessdialog.h"
#include "input/section/drawpilesegment.h"
#include "input/section/loadpilesection.h"
#include "input/section/savepilesection.h"
#include "input/section/sectioninput.h"
#include "input/section/sectionids.h"
#include "input/section/sectionlist.h"
#include "input/section/sectionpropertypanel.h"
#include "input/section/sectionsketches.h"
#include "input/soil/displaysoillayer.h"
#include "input/soil/pilegroundprofile.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilreactions.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/drawablekind.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

using Case = ErrorCase;

// Marks on any drawable: lines, shapes, texts, clears and copies.
bool drewSomething() {
    for (const RecordedElement& e : ElementRecorder::elements())
        switch (e.code) {
            case GraphicsElementCode::Line: case GraphicsElementCode::EllipseOutline:
            case GraphicsElementCode::FilledEllipse: case GraphicsElementCode::FilledQuadrilateral:
            case GraphicsElementCode::FilledRectangle: case GraphicsElementCode::FilledTriangle:
            case GraphicsElementCode::FilledArc: case GraphicsElementCode::FilledPolygon:
            case GraphicsElementCode::Clear: case GraphicsElementCode::Text: case GraphicsElementCode::CopyArea:
            case GraphicsElementCode::Point: case GraphicsElementCode::Polyline:
            case GraphicsElementCode::ArcOutline: case GraphicsElementCode::ShadedPolygon:
                return true;
            default:
                break;
        }
    return false;
}

void loadAndSelect(int dialog) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
}

// A sketch with the load case page current, which has no field 1140: drawing starts after the
// recorder does.
void loadCasePageCurrent() {
    loadAndSelect(loads::LoadCasePage);
    ElementRecorder::start();
}

bool nothingDrawn() {
    const bool drawn = drewSomething();
    ElementRecorder::stop();
    return !drawn;
}

// The ground profile's bitmap made as the shell makes it.
void profileBitmap() {
    loadAndSelect(profile::Dialog);
    int n = 0;
    WBitmapCreate(n, WInfoDialogField(profile::Picture, 3), WInfoDialogField(profile::Picture, 4));
    GROUNDPROFILEBITMAP = n;
}

void drawProfile() { PILEGROUNDPROFILE(0); }

// Dialog 137 open on one 25 m segment.
void oneSegment() {
    PILESEGNUM = 1;
    PILESEGLENGTH(1) = 25;
    SECTIONYIELDMOMENT(1) = 1000;
    openBendingStiffnessInput();
}

std::string stiffnessShown;
double storedPerimeter = 0;

// Section 1 of the list opened in dialog 183, as the list's Edit opens it.
void sectionOneEdited() {
    WDialogLoad(section::SectionListPanel);
    LOADPILESECTIONLIST();
    WDialogSelect(section::SectionListPanel);
    WDialogPutOption(section::SectionList, 1);
    sectionButton(section::SectionListPanel, section::EditButton);
}

void typed(int dialog, int id, const std::string& text) {
    Field& f = harness::dialogField(dialog, id);
    f.text = text;
    f.modified = true;
}

// Every pile the model holds, of section 1.
void fiveHundredPiles() {
    PILEN = MAXPILES;
    for (int i = 1; i <= PILEN; ++i) {
        PILETYPEG(i) = 1;
        PILELG(i) = 25;
        PILEXG(i) = i;
    }
}

// Soil layer 2 stored as a clay of 30 kPa, model 21 with default parameters (J 0.25 of 30 kPa),
// the dialog opened on it and page 122's J typed over, so that a new layout shows.
void clayLayerShown() {
    LAYERTYPE(2) = 2;
    PYPARA(6, 2) = 21;
    PYPARA(2, 2) = 30;
    DEFAULTPYPARA(2) = 1;
    SELECTEDLAYER = 2;
    openSoilLayerDialog();
    typed(soillayer::AdvancedPage, 1023, "0.9");
}
void clayStrengthEmptied() {
    clayLayerShown();
    typed(soillayer::BasicPage, soillayer::Strength, "");
}
void noLayerChosen() {
    clayLayerShown();
    harness::dialogField(soillayer::SoilLayerDialog, soillayer::LayerList).current = 0;
    harness::dialogField(soillayer::SoilLayerDialog, soillayer::ClassMenu).current = 4;
}
double jShown() { return std::stod(harness::dialogField(soillayer::AdvancedPage, 1023).text); }

int gridRows(int dialog, int grid) {
    WDialogSelect(dialog);
    return WInfoGrid(grid, 3);
}

const Case Cases[] = {
    // The eight section sketches on a dialog without their field: the failed selection is
    // reported and nothing is drawn over the window that is current instead.
    {"CircularSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWCIRCULARSECTION, nothingDrawn},
    {"RectangularSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWRECTANGULARSECTION, nothingDrawn},
    {"TurnedRectangularSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWRECTANGULARSECTION2,
     nothingDrawn},
    {"OctagonalSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWOCTANGONALSECTION, nothingDrawn},
    {"HSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWHSECTION, nothingDrawn},
    {"TurnedHSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWHSECTION2, nothingDrawn},
    {"PipeSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWPIPESECTION, nothingDrawn},
    {"GeneralSketchWithoutItsField", 1019, "IGrSelect", loadCasePageCurrent, DRAWGENERALSECTION, nothingDrawn},
    {"SketchWithNoDialogCurrent", 1019, "IGrSelect",
     [] {
         loadAndSelect(section::DefineSectionDialog);
         WDialogUnload();
         ElementRecorder::start();
     },
     DRAWCIRCULARSECTION, nothingDrawn},

    // The ground profile of no layer and no pile has no depth: the toolkit refuses the empty unit
    // range and takes 0..1, and the picture is still put into its field.
    {"GroundProfileOfNoDepth", 16, "IGrUnits",
     [] {
         profileBitmap();
         LAYERNO = 0;
         PILEN = 0;
     },
     drawProfile, [] { return WInfoDrawable(1) == DrawableField; }},
    // A pile of 1000 m has no room in "(F5.1)": its length shows as asterisks.
    {"GroundProfilePileLengthTooWide", 18, "IDoubleToString",
     [] {
         profileBitmap();
         for (int i = 1; i <= PILEN; ++i) PILELG(i) = 1000;
     },
     drawProfile, [] { return PL == 1000; }},

    // A segment's value too wide for "(F13.1)", a length too wide for "(F6.1)".
    {"SegmentValueTooWide", 18, "IDoubleToString", [] { oneSegment(); SECTIONYIELDMOMENT(1) = 1.0e13; },
     [] { DRAWPILESEGMENT(0); }, [] { return true; }},
    {"SegmentLengthTooWide", 18, "IRealToString", [] { oneSegment(); PILESEGLENGTH(1) = 100000; },
     [] { DRAWPILESEGMENT(0); }, [] { return true; }},
    // Default offers E x I only within the EI field's range (10 to 1E11): the field keeps its text.
    {"DefaultStiffnessOutsideItsField", 1009, "WDialogPutDouble",
     [] {
         oneSegment();
         PILEE = 2.0;
         PILEI = 1.0;
         stiffnessShown = harness::dialogField(section::BendingInputDialog, section::StiffnessField).text;
     },
     [] { bendingStiffnessButton(section::DefaultStiffnessButton); },
     [] { return harness::dialogField(section::BendingInputDialog, section::StiffnessField).text == stiffnessShown; }},

    // An emptied number cell of the load case table reads as the toolkit's undefined value, which
    // is stored as 0.
    {"LoadCaseCellEmptied", 1010, "WGridGetCellDouble",
     [] {
         LOADPILELOADTABLEINPUT();
         WGridClearCell(loads::CaseGrid, 4, 1);  // Fx of case 1
     },
     SAVEPILELOADTABLEINPUT, [] { return FX(1) == 0.0; }},

    // A distributed load table of no row (a session's start): its grid refuses the count and
    // keeps the rows it has.
    {"DistributedTableOfNoRow", 1113, "WGridRows", [] { DISTRILOADNUM = 0; }, LOADDISTRIBUTEDLOADSTABLE,
     [] { return DISTRILOADNUM == 0; }},

    // The distributed load picture with its table never loaded: the selection is reported, and
    // nothing is drawn over the picture that is current instead.
    {"DistributedLoadPictureWithoutItsTable", 1008, "WDialogSelect",
     [] {
         if (findDialogById(loads::DistributedTable)) {
             WDialogSelect(loads::DistributedTable);
             WDialogUnload();
         }
         loadAndSelect(profile::Dialog);
         ElementRecorder::start();
     },
     DRAWDISTRIBUTEDLOADS, nothingDrawn},

    // A group of no pile: the grids refuse a row count of 0, and each shows one blank row.
    {"GroupFactorsOfNoPile", 1113, "WGridRows",
     [] {
         WDialogLoad(groupfactors::GroupFactorsDialog);
         PILEN = 0;
     },
     OPENGROUPFACTORSDIALOG,
     [] {
         return gridRows(groupfactors::GroupFactorsDialog, groupfactors::LateralGrid) == 1 &&
                gridRows(groupfactors::GroupFactorsDialog, groupfactors::AxialGrid) == 1;
     }},

    // A blank field is reported as the toolkit's read of it reports it, and keeps the stored value
    // rather than take the undefined one.
    {"BlankSectionDimensionKeepsTheStoredOne", 1010, "WDialogGetDouble",
     [] {
         sectionOneEdited();
         typed(section::DefineSectionDialog, section::DimensionField1, "");
     },
     [] { SAVEPILESECTION(); }, [] { return P1SECTION(1) == 0.6; }},
    {"BlankPanelPropertyKeepsTheStoredOne", 1010, "WDialogGetDouble",
     [] {
         WDialogLoad(section::SectionPropertyPanel);
         LOADPILEINFO();
         storedPerimeter = PILELSSECTION(1);
         typed(section::SectionPropertyPanel, section::PerimeterField, "");
     },
     [] { SAVEPILEINFO(); }, [] { return PILELSSECTION(1) == storedPerimeter; }},
    {"BlankPanelDimensionKeepsTheStoredOne", 1010, "WDialogGetDouble",
     [] {
         WDialogLoad(section::SectionPropertyPanel);
         LOADPILEINFO();
         typed(section::SectionPropertyPanel, section::DimensionField1, "");
     },
     CLOSESECTIONPROPERTYDIALOG, [] { return P1SECTION(1) == 0.6 && PILEDXSECTION(1) == 0.6; }},
    {"BlankSegmentLengthKeepsTheStoredOne", 1010, "WDialogGetDouble",
     [] {
         oneSegment();
         typed(section::BendingInputDialog, section::SegmentLength, "  ");
     },
     SAVENONLINEARBENDINGPROPS, [] { return PILESEGLENGTH(1) == 25 && PL == 25; }},
    // A pile, a load case or a distributed load row beyond its capacity (for the rows, the pile's
    // last node) is refused by the Add of its table, whatever the button shows: the count, the
    // grid and the next entry stay as they were.
    {"LayoutTableAddAtThePileCapacity", 0, "",
     [] {
         fiveHundredPiles();
         LOADPILELAYOUTTABLEINPUT();
     },
     ADDPILELAYOUTTABLEINPUT,
     [] { return PILEN == MAXPILES && gridRows(pilelayout::LayoutTableDialog, pilelayout::LayoutGrid) == MAXPILES; }},
    {"DistributedTableAddAtTheLastNode", 0, "",
     [] {
         DISTRILOADNUM = NE + 1;
         for (int r = 1; r <= DISTRILOADNUM; ++r) DISTRILOADNODEARRAY(r) = r;
         LOADDISTRIBUTEDLOADSTABLE();
     },
     ADDDISTRIBUTEDLOADS,
     [] { return DISTRILOADNUM == NE + 1 && gridRows(loads::DistributedTable, loads::DistributedGrid) == NE + 1; }},
    {"LoadCaseTableAddAtTheCapacity", 0, "",
     [] {
         LOADNUM = MAXLOADCASES;
         for (int c = 1; c <= MAXLOADCASES; ++c) FY(c) = c;
         LOADPILELOADTABLEINPUT();
     },
     ADDPILELOADTABLEINPUT,
     [] { return LOADNUM == MAXLOADCASES && FY(MAXLOADCASES) == MAXLOADCASES &&
                 gridRows(loads::LoadCaseTable, loads::CaseGrid) == MAXLOADCASES; }},
    // The grids hold every pile (and the spacing grid every count the wizard takes), so none
    // refuses a row count or a cell. The pile page is loaded, as the program has it: the plan
    // drawn after the table reads its list.
    {"LayoutTableOf500Piles", 0, "",
     [] {
         fiveHundredPiles();
         WDialogLoad(pilelayout::PileListPanel);
     },
     LOADPILELAYOUTTABLEINPUT,
     [] { return gridRows(pilelayout::LayoutTableDialog, pilelayout::LayoutGrid) == MAXPILES; }},
    {"ConnectionTableOf500Piles", 0, "", fiveHundredPiles, LOADPILETOPCONNECTIONINPUT,
     [] { return gridRows(pilelayout::ConnectionDialog, pilelayout::ConnectionGrid) == MAXPILES; }},
    {"SpacingTableOfTheLargestCount", 0, "",
     [] {
         LOADWIZARDPILELAYOUTINPUT();
         WDialogPutInteger(pilelayout::FirstCount, 2147483647);
     },
     [] { LOADPILELAYOUTSPACING(1); },
     [] { return gridRows(pilelayout::SpacingDialog, pilelayout::SpacingGrid) == MAXPILES; }},
    // No section chosen in the list: the read of the list reports it, and nothing is stored.
    {"NoSectionChosenStoresNothing", 1010, "WDialogGetMenu",
     [] {
         sectionOneEdited();
         typed(section::DefineSectionDialog, section::DimensionField1, "0.9");
         WDialogSelect(section::SectionListPanel);
         WDialogPutOption(section::SectionList, 0);
     },
     [] { SAVEPILESECTION(); }, [] { return P1SECTION(1) == 0.6; }},
    // A blank strength on page 121 is reported as read; page 122 proposes the defaults of the
    // stored strength, when turned to and when its default box is ticked.
    {"BlankLayerStrengthOnTurningToTheAdvancedPage", 1010, "WDialogGetDouble", clayStrengthEmptied,
     UPDATEADVANTABINPUT, [] { return jShown() == 0.25; }},
    {"BlankLayerStrengthWithTheDefaultBoxTicked", 1010, "WDialogGetDouble", clayStrengthEmptied,
     CLICKPYDEFAULTOPTION, [] { return jShown() == 0.25; }},
    // No layer chosen in the list: the read of the list reports it, page 122 is not laid out
    // again and a new class changes no layer.
    {"NoLayerChosenLaysOutNothing", 1010, "WDialogGetMenu", noLayerChosen, UPDATEADVANTABINPUT,
     [] { return jShown() == 0.9; }},
    {"NoLayerChosenKeepsEveryClass", 1010, "WDialogGetMenu", noLayerChosen, CLICKSOILTYPEMENU,
     [] { return LAYERTYPE(1) == 3 && LAYERTYPE(2) == 2; }},
    // The section refresh while "Define Section" was never loaded leaves the current dialog alone.
    {"SectionRefreshWithoutItsDialog", 0, "",
     [] {
         WDialogLoad(section::SectionListPanel);
         LOADPILESECTIONLIST();
     },
     DISPLAYPILESECTION,
     [] {
         return !findDialogById(section::DefineSectionDialog) &&
                DialogTable.currentDialogId == section::SectionListPanel;
     }},
};

class InputErrors : public ProgramTest, public testing::WithParamInterface<Case> {};

TEST_P(InputErrors, AreReportedAsTheyOccur) {
    expectReportedAsItOccurs(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, InputErrors, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace

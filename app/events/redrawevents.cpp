#include "app/events/redrawevents.h"

#include "app/commands/refreshsteps.h"
#include "app/commands/resultsplotpicture.h"
#include "app/commands/shellsteps.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/drawpilelayout.h"
#include "input/layout/layoutids.h"
#include "input/layout/plotpilelayout.h"
#include "input/load/drawdistributedloads.h"
#include "input/load/drawforcepicture.h"
#include "input/load/loadids.h"
#include "input/load/pycurveoutput.h"
#include "input/section/sectionids.h"
#include "input/section/sectioninput.h"
#include "input/soil/pilegroundprofile.h"
#include "input/soil/profileids.h"
#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "view3d/view3dids.h"

namespace {

// The ground profile in a fresh bitmap of the field's present size.
void groundProfile(const MessageRecordType&) {
    WDialogSelect(profile::Dialog);
    const int width = WInfoDialogField(profile::Picture, 3), height = WInfoDialogField(profile::Picture, 4);
    int& bitmap = PICTUREBITMAPS.PROFILEBITMAP;
    if (bitmap > 0) WBitmapDestroy(bitmap);
    WBitmapCreate(bitmap, width, height);
    PILEGROUNDPROFILE(0);
}

void resultsPlan(const MessageRecordType&) {
    if (RESULTSPILENUM != 0) shellHooks().DISPLAYPILECAPRESULTS(RESULTSPILENUM);
    shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(RESULTSPILENUM);
}

// The sign convention drawn into the dialog that showed it (the load case page or table).
void forcePicture(const MessageRecordType& r) {
    WDialogSelect(r.win);
    DRAWFORCEPICTURE();
}

// The picture alone: the value grid keeps the pile the engineer chose for it, which a refill
// would put back to the first pile ticked whenever the dialog is uncovered or resized.
void resultsPlot(const MessageRecordType&) {
    WDialogSelect(resultsdialog::DialogId);
    int quantity = 0;
    WDialogGetRadioButton(resultsdialog::DeflectionUxRadio, &quantity);
    if (quantity >= 1 && quantity <= RESULTQUANTITYCOUNT) updateResultsPlot();
}

void view3D(const MessageRecordType&) { refreshCurrent3DView(); }

void sectionSketch(const MessageRecordType&) { redrawSectionPropertyPicture(); }

// A resize of the panel's sketch comes while the pane is resized: the drawing needs the pane.
void sectionSketchInPane(const MessageRecordType& r) {
    WindowSelect(INPUTPANE);
    sectionSketch(r);
}

// What an expose and a resize of a picture field draw (nullptr: nothing). A field id names a
// picture only within its dialogs: field 1141 is the layout plot of dialog 185 and the plan or
// pile sketch of dialog 133 (whose redraw draws the plot as well). Field 1140, the sketch of panel
// 124 and of "Define Section", redraws the panel's sketch whichever of the two asks.
struct PictureRedraw {
    int field;
    Senders from;
    void (*exposed)(const MessageRecordType& record);
    void (*resized)(const MessageRecordType& record);
};
void layoutPlot(const MessageRecordType&) { PLOTPILELAYOUT(); }
// Dialog 133's plan is a bitmap put back as it is; the layout plot follows every picture 1141.
void pilePicture(const MessageRecordType&) {
    showPilePicture();
    PLOTPILELAYOUT();
}
void distributedLoads(const MessageRecordType&) { DRAWDISTRIBUTEDLOADS(); }
// A redraw works like Plot/Update: the ticks become the node selection of the pile in the menu.
void pyCurves(const MessageRecordType&) { UPDATEPYCURVEPLOT(); }
// The whole set-up again: the pile menu refilled (pile 1 chosen) and the curves of the option on.
void headCurves(const MessageRecordType&) { shellHooks().LOADHYCURVEDIALOG(); }
void capContours(const MessageRecordType&) { refreshCapContours(); }

const PictureRedraw pictures[] = {
    {profile::Picture, {profile::Dialog}, groundProfile, groundProfile},
    {pilelayout::LayoutPicture, {pilelayout::LayoutPlotDialog}, layoutPlot, layoutPlot},
    {pilelayout::LayoutPicture, {pilelayout::PileLayoutDialog}, pilePicture, pilePicture},
    {pilecapresults::LayoutPicture, {pilecapresults::CapDialog}, resultsPlan, nullptr},
    {loads::ForcePicture, {loads::LoadCasePage, loads::LoadCaseTable}, forcePicture, nullptr},
    {loads::DistributedPicture, {loads::DistributedTable}, distributedLoads, nullptr},
    {resultsdialog::Picture, {resultsdialog::DialogId}, resultsPlot, resultsPlot},
    {pycurveoutput::Picture, {pycurveoutput::PyCurvesDialog}, pyCurves, nullptr},
    {headcurves::Picture, {headcurves::DialogId}, headCurves, nullptr},
    {pilecapresults::ContourPicture, {pilecapresults::ContourDialog}, capContours, nullptr},
    {section::SketchField, {section::SectionPropertyPanel, section::DefineSectionDialog}, sectionSketch,
     sectionSketchInPane},
    {view3d::Picture, {view3d::Pane}, view3D, view3D},
};

const PictureRedraw* pictureOf(const MessageRecordType& record) {
    for (const PictureRedraw& p : pictures)
        if (p.field == record.value4 && sentBy(p.from, record.win)) return &p;
    return nullptr;
}

}  // namespace

void pictureExposed(MessageRecordType& record) {
    if (const PictureRedraw* p = pictureOf(record)) {
        if (p->exposed) p->exposed(record);
        return;
    }
    if (record.win == VIEW3DPANE) {
        select3DPane();
        refreshCurrent3DView();
    }
}

void pictureResized(MessageRecordType& record) {
    if (const PictureRedraw* p = pictureOf(record)) {
        if (p->resized) p->resized(record);
        return;
    }
    if (record.win == VIEW3DPANE) {
        select3DPane();
        refreshCurrent3DView();
        WindowSelect(INPUTPANE);
        redrawSectionPropertyPicture();
    }
}

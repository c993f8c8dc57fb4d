#include "app/events/redrawevents.h"

#include "app/commands/refreshsteps.h"
#include "app/commands/resultsplotpicture.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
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

// What an expose of a picture field draws, and whether its resize draws the same.
struct PictureRedraw {
    int field;
    void (*draw)(const MessageRecordType& record);
    bool onResize;
};
const PictureRedraw pictures[] = {
    {profile::Picture, groundProfile, true},
    {pilelayout::LayoutPicture, [](const MessageRecordType&) { PLOTPILELAYOUT(); }, true},
    {pilecapresults::LayoutPicture, resultsPlan, false},
    {loads::ForcePicture, forcePicture, false},
    {loads::DistributedPicture, [](const MessageRecordType&) { DRAWDISTRIBUTEDLOADS(); }, false},
    {resultsdialog::Picture, resultsPlot, true},
    // The curves last plotted: only Plot/Update takes the ticks as the node selection.
    {pycurveoutput::Picture, [](const MessageRecordType&) { redrawPyCurvePlot(); }, false},
    // The curves of the pile and kind chosen: refilling the dialog would put its pile back to 1.
    {headcurves::Picture, [](const MessageRecordType&) { refreshHeadCurves(); }, false},
    {pilecapresults::ContourPicture, [](const MessageRecordType&) { refreshCapContours(); }, false},
    {view3d::Picture, view3D, true},
};

const PictureRedraw* pictureOf(int field) {
    for (const PictureRedraw& p : pictures)
        if (p.field == field) return &p;
    return nullptr;
}

}  // namespace

void pictureExposed(MessageRecordType& record) {
    const int INFO = record.value4;
    if (const PictureRedraw* p = pictureOf(INFO)) return p->draw(record);
    if (INFO == section::SketchField) return redrawSectionPropertyPicture();
    if (record.win == VIEW3DPANE) {
        select3DPane();
        refreshCurrent3DView();
    }
}

void pictureResized(MessageRecordType& record) {
    const int INFO = record.value4;
    if (const PictureRedraw* p = pictureOf(INFO)) {
        if (p->onResize) p->draw(record);
        return;
    }
    if (INFO == section::SketchField) {
        WindowSelect(INPUTPANE);
        return redrawSectionPropertyPicture();
    }
    if (record.win == VIEW3DPANE) {
        select3DPane();
        refreshCurrent3DView();
        WindowSelect(INPUTPANE);
        redrawSectionPropertyPicture();
    }
}

#include "app/events/mouseevents.h"

#include "app/commands/refreshsteps.h"
#include "app/commands/shellsteps.h"
#include "app/commands/view3dcamera.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/pilenumberfromclick.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayernumberfromclick.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/bars/wmenufloating.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/view3dids.h"

namespace {

constexpr int IDR_VIEW3DMENU = 30004, IDR_HEADCURVEMENU = 30005;
constexpr int kLeft = 1, kRight = 3, kWheelForward = 4, kWheelBack = 5;
constexpr int kCtrl = 1;
constexpr float kWheelSteps = 2.5f;

// The last mouse position of a drag, pixels.
int IXSTART = 0, IYSTART = 0;

void pickResultsPile(const MessageRecordType& r) {
    const int K = pileAtPlanPixel(resultsPlanPicture(), r.pixelX, r.pixelY);
    RESULTSPILENUM = K;
    if (K != 0) shellHooks().DISPLAYPILECAPRESULTS(K);
    shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(K);
    // The 3D views mark the picked pile in a colour of its own.
    select3DPane();
    refreshCurrent3DView();
}

// The pan of a drag step: a third of the eye distance across the pane's full width, and
// vertically as much per pixel, scaled by the pane's proportions. The model follows the pointer:
// a view moved up the picture shows the model lower, and pixel rows count downwards.
void pan(int IXPOS, int IYPOS) {
    IGrSelect(DrawableWindow, VIEW3DPANE);
    const int IWINW = WInfoDrawable(4), IWINH = WInfoDrawable(5);
    if (IWINW <= 0 || IWINH <= 0) return;
    const float ARAT = static_cast<float>(IWINW) / static_cast<float>(IWINH);
    const float third = VIEW3DSTATE.EYEDISTANCE / 3.0f;
    const float XSTEP = third * static_cast<float>(IXSTART - IXPOS) / static_cast<float>(IWINW);
    const float YSTEP = third * static_cast<float>(IYPOS - IYSTART) / static_cast<float>(IWINH) / ARAT;
    W3dTranslate(XSTEP, YSTEP, 0.0f);
}

// A mouse move of a drag: Ctrl held, and the position in pixels.
struct DragStep {
    bool ctrl;
    int IXPOS, IYPOS;
};

// The view turned or moved by the drag's step from the last position, by Ctrl or the tool;
// the step's position becomes the last one.
void dragBy(const DragStep& s) {
    if (s.ctrl) {
        W3dRotate(static_cast<float>(IXSTART - s.IXPOS), 2);
    } else if (IPAN == 1) {
        pan(s.IXPOS, s.IYPOS);
    } else if (IROTATE == 1) {
        // A degree a pixel; pixel rows count downwards, so a drag up turns as the Up key does.
        W3dRotate(static_cast<float>(IXSTART - s.IXPOS), 2);
        W3dRotate(static_cast<float>(IYSTART - s.IYPOS), 1);
    }
    IXSTART = s.IXPOS;
    IYSTART = s.IYPOS;
}

// The context menu at a position of a window's client area (pane 2's origin taken) or of a
// dialog's picture field, in screen pixels.
void contextMenuOfPane(const MessageRecordType& r) {
    WindowSelect(VIEW3DPANE);
    WMenuFloating(IDR_VIEW3DMENU, WInfoWindow(InfoWindow::ClientLeft) + r.pixelX, WInfoWindow(InfoWindow::ClientTop) + r.pixelY, 1);
}

// The pictures with a context menu of their own.
struct FieldMenu {
    int field;
    Senders from;
    int menu;
    int window;  // chosen first, so that the menu takes the states of its menu's commands; -1 none
};
const FieldMenu fieldMenus[] = {
    {view3d::Picture, {view3d::Pane}, IDR_VIEW3DMENU, VIEW3DPANE},
    {headcurves::Picture, {headcurves::DialogId}, IDR_HEADCURVEMENU, -1},
};

// A viewer chosen last (Copy 3D Graph) would lend the 3D menu its own menu, which lacks the
// input commands: they would be offered while the input is locked.
void contextMenuOfField(const MessageRecordType& r, int dialog, int menu, int window) {
    if (window >= 0) WindowSelect(window);
    WDialogSelect(dialog);
    const int field = r.value4;
    WMenuFloating(menu, WInfoDialogField(field, 1) + r.pixelX + WInfoDialog(InfoDialog::ClientLeft),
                  WInfoDialogField(field, 2) + r.pixelY + WInfoDialog(InfoDialog::ClientTop), 1);
}

void openLayerOfProfile(const MessageRecordType& r) {
    int KK = 0;
    SOILLAYERNUMBERFROMCLICK(r.unitX, r.unitY, KK);
    if (KK == 0) return;
    INPUTSTEP = 31;
    SELECTEDLAYER = KK;
    openSoilLayerDialog();
}

}  // namespace

void mouseDown(MessageRecordType& record) {
    if (record.win == pilecapresults::CapDialog) return pickResultsPile(record);
    if (record.win != view3d::Pane) return;
    switch (record.value1) {
        case kLeft:
            WMessageEnable(MouseMove, 1);
            WMessageEnable(MouseButtonUp, 1);
            IXSTART = record.pixelX;
            IYSTART = record.pixelY;
            break;
        case kWheelForward: zoomView(-kWheelSteps, kWheelZoomLimits); break;
        case kWheelBack: zoomView(kWheelSteps, kWheelZoomLimits); break;
        default: break;
    }
}

void mouseUp(MessageRecordType& record) {
    if (record.value1 == kLeft) return WMessageEnable(MouseMove, 0);
    if (record.value1 != kRight) return;
    // The empty window left by New offers no menu of the 3D view: its commands would act on the
    // project left.
    if (record.value3 == 0) {
        if (projectInMainWindow()) contextMenuOfPane(record);
        return;
    }
    for (const FieldMenu& m : fieldMenus)
        if (m.field == record.value4 && sentBy(m.from, record.win)) return contextMenuOfField(record, record.win, m.menu, m.window);
}

void mouseMove(MessageRecordType& record) {
    WindowSelect(VIEW3DPANE);
    // One reference in the change, so that a drag step allocates nothing.
    const DragStep step{(record.value2 & kCtrl) != 0, record.pixelX, record.pixelY};
    changeView([&step] { dragBy(step); });
}

void doubleClick(MessageRecordType& record) {
    switch (record.win) {
        case profile::Dialog: openLayerOfProfile(record); break;
        case pilelayout::PileLayoutDialog:
            pileLayoutPlanClicked(record.pixelX, record.pixelY);
            LAYOUTPILE = CURRENTITEMNUM;
            break;
        default: break;
    }
}

#include "app/ruderi.h"

#include <string>

#include "app/commands/analysisprogress.h"
#include "app/commands/filecommands.h"
#include "app/commands/picturecopies.h"
#include "app/commands/refreshsteps.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/load/pycurvesplothook.h"
#include "model/vellisontunit.h"
#include "results/plots/pycurvesplot.h"
#include "soil/engineprogress.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics3d/opengl/wglselect.h"
#include "toolkit/output/toolkitlayers.h"

namespace {

bool endRequested = false;

}  // namespace

void rootWindowSize(int screenWidth, int screenHeight, int& width, int& height) {
    // The height is not looked at: a wide screen gets 1366 x 768 whatever its height.
    if (screenWidth >= 1366) {
        width = 1366;
        height = 768;
    } else {
        width = 8 * screenWidth / 10;
        height = 8 * screenHeight / 10;
    }
}

void showStartDialog() {
    INPUTSTEP = 10;
    WDialogLoad(IDD_START);
    WDialogSelect(IDD_START);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void startVellisont() {
    resetShellState();
    resetAnalysisDisplay();
    setEngineProgress(&analysisDisplay());
    endRequested = false;
    bindToolkitLayers();
    // The p-y curve output of the load input draws through the results' plot.
    setPyCurvesPlotter(PYCURVESPLOT);
    WInitialise();
    // The OpenGL driver loads on a thread of its own while the windows are built, ready for the
    // 3D view. After the start-up has asked for the default printer: the printer's plugin would
    // otherwise wait for the driver's libraries to load.
    prepareWglSelect();
    WErrorReportMode(2);
    WDialogOptions(4, 0);
    int width = 0, height = 0;
    rootWindowSize(WInfoScreen(InfoScreen::Width), WInfoScreen(InfoScreen::Height), width, height);
    WindowOpen({.flags = FlagSystemMenu + FlagMinimizeBox + FlagMaximizeBox + FlagStatusBar,
                .width = width,
                .height = height,
                .title = "Zozuvovi ver Oruv Arevo ruruz Erodidu Divuved",
                .backgroundColour = IGrRGB(239, 239, 239)});

    // A path as long as the system takes: the argument is never cut to another name.
    PathText argument;
    IOsArgument(1, argument.chars);
    // The file is not put on the recent list. One that cannot be opened has said why; the
    // engineer chooses again from the start dialog.
    WindowSelect(ROOTWINDOW);
    if (IStringFirstNonBlank(argument.view()) == 0 || !OPENDEFAULTWINDOWINPUT(0, argument.trimmed())) {
        showStartDialog();
    } else {
        WindowSelect(ROOTWINDOW);
        WMenuSetState(IDM_SAVE, 1, 1);
        WMenuSetState(IDM_SAVEAS, 1, 1);
        setProjectTitle();
    }

    WindowSelect(ROOTWINDOW);
    for (int type : {MouseDoubleClick, FieldChanged, TabChanged, MouseButtonUp}) WMessageEnable(type, 1);
}

void requestProgramEnd() { endRequested = true; }

void runMessageLoop() {
    ShellHooks& h = shellHooks();
    while (!endRequested) {
        int ITYPE = 0;
        MessageRecordType record;
        WMessageGet(ITYPE, record);
        switch (ITYPE) {
            case KeyPressed: h.key(record); break;
            case MenuSelect: h.command(record); break;
            // The close box and Escape of a dialog (control 2) too: the push-button dispatch
            // hands them on to the close.
            case PushButton: h.pushButton(record); break;
            case MouseButtonDown: h.mouseDown(record); break;
            case MouseButtonUp: h.mouseUp(record); break;
            case MouseMove: h.mouseMove(record); break;
            case Expose: h.expose(record); break;
            case Resize: h.resize(record); break;
            case CloseRequest:
                // A child window, such as the bitmap viewer, closes alone.
                if (record.win > 0)
                    closeChildWindow(record.win);
                else
                    exitCommand();
                break;
            case FieldChanged: h.UPDATEINPUTINFO(record); break;
            case TabChanged: h.tabChanged(record); break;
            case MouseDoubleClick: h.doubleClick(record); break;
            default: break;  // frame buttons, timers, editor command lines, viewer scrolling
        }
        // Every store of the input, whichever button, close, field, grid cell, tree, page or
        // command made it, passes here: results the model no longer matches go before the next
        // event. Keys, clicks and drags on the windows themselves store no input.
        if (ITYPE == PushButton || ITYPE == FieldChanged || ITYPE == TabChanged || ITYPE == MouseDoubleClick ||
            ITYPE == MenuSelect || ITYPE == CloseRequest)
            withdrawStaleResults();
    }
    endRequested = false;  // the request is spent on this loop
}

int endVellisont() {
    WBitmapDestroy(PICTUREBITMAPS.PYCURVEBITMAP);
    WindowCloseAll();
    return 0;
}

int RUDERI() {
    startVellisont();
    runMessageLoop();
    return endVellisont();
}

/*
 * Holds the one table of callables through which the shell reaches its 3D views, result dialogs
 * and message handlers. A fresh table bound to the real routines fills it at program start and
 * again on a reset. Callers work on the shared table by reference, so a replaced entry takes
 * effect at the next call through it, even in a message loop already running.
 */
#include "app/shellhooks.h"

#include "app/commands/commanddispatch.h"
#include "app/commands/shellbuttons.h"
#include "app/commands/updateinputinfo.h"
#include "app/events/keyevents.h"
#include "app/events/mouseevents.h"
#include "app/events/redrawevents.h"
#include "app/events/tabevents.h"
#include "results/dialog/loadresultsdialog.h"
#include "results/dialog/openresultsplotdialog.h"
#include "results/dialog/resultsplot.h"
#include "results/plots/drawpilecapdispcontourplot.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "results/plots/hycurvesplot.h"
#include "results/plots/loadhycurvedialog.h"
#include "results/report/savevellisontresultsintortf.h"
#include "results/tables/displaypilecapresults.h"
#include "results/tables/loadpileheadresultstable.h"
#include "results/tables/loadresultstable.h"
#include "results/tables/showhycurveresultstable.h"
#include "results/tables/showloadinputsummary.h"
#include "results/tables/showpilecapresults.h"
#include "results/tables/showpileinputsummary.h"
#include "results/tables/showpycurveresultstable.h"
#include "results/tables/showsoillayerinputsummary.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/displaysettingdialog.h"
#include "view3d/vellisont3dview.h"
#include "view3d/view3dpresets.h"

namespace {

// Builds a complete table instead of patching the current one, so nothing of a test's replacements
// survives a reset. An entry added to ShellHooks needs a line here: left empty, it would throw
// std::bad_function_call when called.
ShellHooks defaults() {
    const auto noMessage = [](MessageRecordType&) {};
    ShellHooks h;
    h.BUILDVELLISONT3DVIEW = BUILDVELLISONT3DVIEW;
    h.BUILDDEFORMEDVELLISONT3DVIEW = BUILDDEFORMEDVELLISONT3DVIEW;
    h.VELLISONT3DVIEW = VELLISONT3DVIEW;
    h.RESETVELLISONT3DVIEW = RESETVELLISONT3DVIEW;
    h.TOPVELLISONT3DVIEW = TOPVELLISONT3DVIEW;
    h.LEFTVELLISONT3DVIEW = LEFTVELLISONT3DVIEW;
    h.FRONTVELLISONT3DVIEW = FRONTVELLISONT3DVIEW;
    h.LOADDISPLAYSETTINGDIALOG = LOADDISPLAYSETTINGDIALOG;
    h.SAVEDISPLAYSETTINGDIALOG = SAVEDISPLAYSETTINGDIALOG;
    h.SAVEVELLISONTRESULTSINTORTF = SAVEVELLISONTRESULTSINTORTF;
    h.OPENRESULTSPLOTDIALOG = OPENRESULTSPLOTDIALOG;
    h.OPENRESULTSPLOTDIALOGSINGLEPILE = OPENRESULTSPLOTDIALOGSINGLEPILE;
    h.RESULTSPLOT = RESULTSPLOT;
    h.LOADRESULTSDIALOG = LOADRESULTSDIALOG;
    h.LOADRESULTSDIALOGCLICKPILENOMENU = LOADRESULTSDIALOGCLICKPILENOMENU;
    h.SHOWPILEINPUTSUMMARY = SHOWPILEINPUTSUMMARY;
    h.SHOWSOILLAYERINPUTSUMMARY = SHOWSOILLAYERINPUTSUMMARY;
    h.SHOWLOADINPUTSUMMARY = SHOWLOADINPUTSUMMARY;
    h.LOADRESULTSTABLE = LOADRESULTSTABLE;
    h.LOADPILEHEADRESULTSTABLE = LOADPILEHEADRESULTSTABLE;
    h.DISPLAYPILECAPRESULTS = DISPLAYPILECAPRESULTS;
    h.UPDATEPILECAPRESULTS = UPDATEPILECAPRESULTS;
    h.DRAWPILELAYOUTRESULTSDISPLAY = DRAWPILELAYOUTRESULTSDISPLAY;
    h.SHOWPILECAPRESULTS = SHOWPILECAPRESULTS;
    h.DRAWPILECAPDISPCONTOURPLOT = DRAWPILECAPDISPCONTOURPLOT;
    h.LOADHYCURVEDIALOG = LOADHYCURVEDIALOG;
    h.SHOWPYCURVERESULTSTABLE = SHOWPYCURVERESULTSTABLE;
    h.SHOWHYCURVERESULTSTABLE = SHOWHYCURVERESULTSTABLE;
    h.HYCURVESPLOT = HYCURVESPLOT;
    h.WDialogTabState = WDialogTabState;
    // Gives the message handlers a do-nothing callable first, so one listed here but not bound
    // below would ignore its message instead of throwing. The loop has to stay ahead of the
    // assignments that follow; after them it would silence the real handlers.
    for (ShellHooks::Handler* f : {&h.key, &h.command, &h.pushButton, &h.dialogClose, &h.mouseDown, &h.mouseUp,
                                   &h.mouseMove, &h.expose, &h.resize, &h.UPDATEINPUTINFO, &h.tabChanged,
                                   &h.doubleClick})
        *f = noMessage;
    h.command = COMMANDDISPATCH;
    h.pushButton = pushButtonDispatch;
    // The message loop does not call this entry itself: a dialog's close box and Escape arrive as
    // push buttons, which the push-button dispatch hands on.
    h.dialogClose = dialogCloseDispatch;
    h.UPDATEINPUTINFO = UPDATEINPUTINFO;
    h.tabChanged = tabChanged;
    h.key = keyPressed;
    h.mouseDown = mouseDown;
    h.mouseUp = mouseUp;
    h.mouseMove = mouseMove;
    h.doubleClick = doubleClick;
    h.expose = pictureExposed;
    h.resize = pictureResized;
    return h;
}

// Filled during static initialisation, before main; that only stores the routines and calls none.
// A static object of another source file must not use the table in its own initialiser, as the
// order between files is not fixed.
ShellHooks hooks = defaults();

}  // namespace

// The message loop keeps this reference for its whole run, so the table has to remain the same
// object.
ShellHooks& shellHooks() { return hooks; }

// Assigns into the existing table, which keeps references already handed out valid. Do not call it
// from inside a replaced entry: the assignment destroys the callable that is still running.
void resetShellHooks() { hooks = defaults(); }

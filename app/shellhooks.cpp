#include "app/shellhooks.h"

#include "input/layout/pilepositiondialog.h"

namespace {

ShellHooks defaults() {
    const auto none = [] {};
    const auto noMessage = [](MessageRecordType&) {};
    ShellHooks h;
    h.LOADPILESECTIONLIST = h.LOADVELLISONTINPUTTREEVIEW = none;
    h.LOADPILEPOSLIST = LOADPILEPOSLIST;
    h.BUILDVELLISONT3DVIEW = h.BUILDDEFORMEDVELLISONT3DVIEW = h.VELLISONT3DVIEW = none;
    // Panel 224's tab field has no pages until the section and pile lists exist; the real
    // routine would report 1012 for each. Bound to WDialogTabState with those pages.
    h.WDialogTabState = [](int, int, int) {};
    for (ShellHooks::Handler* f : {&h.key, &h.command, &h.pushButton, &h.dialogClose, &h.mouseDown, &h.mouseUp,
                                   &h.mouseMove, &h.expose, &h.resize, &h.UPDATEINPUTINFO, &h.tabChanged,
                                   &h.doubleClick})
        *f = noMessage;
    return h;
}

ShellHooks hooks = defaults();

}  // namespace

ShellHooks& shellHooks() { return hooks; }

void resetShellHooks() { hooks = defaults(); }

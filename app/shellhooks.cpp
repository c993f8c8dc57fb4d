#include "app/shellhooks.h"

#include "toolkit/core/neighbours.h"

namespace {

ShellHooks defaults() {
    const auto none = [] {};
    const auto noMessage = [](MessageRecordType&) {};
    ShellHooks h;
    h.LOADPILESECTIONLIST = h.LOADPILEPOSLIST = h.LOADVELLISONTINPUTTREEVIEW = none;
    h.BUILDVELLISONT3DVIEW = h.BUILDDEFORMEDVELLISONT3DVIEW = h.VELLISONT3DVIEW = none;
    h.WDialogTabState = [](int, int, int) {};
    // Until the dialog layer answers every code, the field's size (3 width, 4 height) as the
    // window core knows it.
    h.WInfoDialogField = [](int field, int code) {
        int width = 0, height = 0;
        if (code == 3 || code == 4) dialogHooks().fieldSize(DialogTable.currentDialogId, field, width, height);
        return code == 3 ? width : height;
    };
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

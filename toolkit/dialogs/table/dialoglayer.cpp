/*
 * Connects the window core to the dialog table and the dialog views. One call fills a set of
 * hooks, hands it over whole, then installs the field event sink and the grid parts. Hooks that
 * get a slot or an id look the dialog up afresh at each call, so they hold no dialog pointer
 * between calls.
 */
#include "toolkit/dialogs/table/dialoglayer.h"

#include "platform/dialogs/dialoghost.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/fieldcursors.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/grid/model/yygridextradata.h"
#include "toolkit/dialogs/grid/model/yygridregisterclasses.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/yydialogextradata.h"
#include "toolkit/dialogs/table/yydialoginfo.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/dialogs/view/yydialogproc.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

void bindDialogLayer() {
    DialogHooks h;
    h.create = [](int resourceId, int number, int window, bool holder, int& error) {
        YYDialogCreate(resourceId, number, window, holder, error);
    };
    h.find = YYDialogFind;
    h.widget = [](int slot) -> plat::Widget* {
        Dialog* d = dialogAtSlot(slot);
        // A slot without a dialog, or a dialog without a host, gives nullptr; the number hook
        // below answers 0 for a missing dialog.
        return d ? d->host.get() : nullptr;
    };
    h.dialogNumber = [](int slot) {
        Dialog* d = dialogAtSlot(slot);
        return d ? d->record.dialogId : 0;
    };
    // The core shows and hides the dialogs of its windows itself, past the protections of the
    // public routines.
    h.show = YYDialogShow;
    h.hide = YYDialogHide;
    h.unload = YYDialogUnload;
    h.detachChildren = [](plat::Widget* w) {
        // A widget that hosts no dialog is passed over silently.
        if (Dialog* d = dialogOfHost(w)) YYDialogDetachChildren(*d);
    };
    h.forgetWindow = [](plat::Widget* w) {
        // True for the window itself and for whatever it contains, since a remembered widget deep
        // inside it goes away with it.
        const auto inside = [w](plat::Widget* p) { return p && (p == w || w->contains(*p)); };
        for (int s = 1; s <= dialogCount(); ++s) {
            Dialog* d = dialogAtSlot(s);
            // These three record pointers do not own their widgets, so each dialog has to drop
            // them before the window is gone.
            if (inside(d->record.previousActive)) d->record.previousActive = nullptr;
            if (inside(d->record.modalOwner)) d->record.modalOwner = nullptr;
            if (inside(d->record.shownBeside)) d->record.shownBeside = nullptr;
        }
    };
    h.owner = YYDialogOwner;
    h.resizable = YYWindowRecordFlag;
    h.undefinedInteger = YYDialogUndefinedInteger;
    h.selectFocusText = [](plat::Widget* w) {
        if (Dialog* d = dialogOfHost(w))
            if (Field* f = d->field(d->record.currentField)) YYFieldSelectText(*f);
    };
    h.drawActive = [](const plat::Widget* active) {
        // Only dialogs lying in a drawn frame have a look to change; a null active widget makes
        // all of them inactive.
        for (int s = 1; s <= dialogCount(); ++s)
            if (Dialog* d = dialogAtSlot(s); d->frame) d->frame->setActiveLook(active && d->host.get() == active);
    };
    h.fieldSize = [](int number, int field, int& width, int& height) {
        // Zeroed first, so an unknown dialog or field reports 0 by 0. Field 0 asks for the
        // dialog's own client area.
        width = height = 0;
        Dialog* d = findDialogById(number);
        if (!d) return;
        if (field == 0 && d->host) {
            const plat::Rect g = d->host->clientRect();
            width = g.width;
            height = g.height;
        } else if (Field* f = d->field(field)) {
            const plat::Rect client = fieldClientArea(*f);
            width = client.width;
            height = client.height;
        }
    };
    h.drawingField = YYDialogDrawingField;
    h.setFieldCursor = setFieldCursor;
    h.fieldCursor = fieldCursor;
    h.clearFieldCursors = clearFieldCursors;
    h.info = YYDialogInfo;
    h.modalSnapshot = YYModalSnapshot;
    h.modalDisable = YYModalDisable;
    h.modalEnable = YYModalEnable;
    // The hooks are moved out here, so every assignment to h has to stand above this line.
    setDialogHooks(std::move(h));
    setFieldEventSink(YYDialogProc);
    bindExtraDataParser();
    YYGridRegisterClasses();
    setGridExtraDataHandler(YYGridExtraData);
}

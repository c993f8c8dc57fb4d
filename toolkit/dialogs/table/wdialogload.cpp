// WDialogLoad: loading a dialog from the resources into the table, with its fields' initial states.
#include <optional>

#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yybitmapfacebackground.h"

namespace {

plat::Widget* clientOfWindow(int window) {
    if (window < 0 || window > kMaxChildWindow) return nullptr;
    return WindowTable.client(window).get();
}

// The last stage of loading: the initial state of every field and the tool tips of image buttons.
void recordInitialStates(Dialog& d) {
    for (Field& f : d.fields) {
        f.record.state = !f.visible ? 3 : !f.enabled ? 0 : f.readOnly ? 2 : 1;
        // A bitmap of the resources on a button shows the button face where it has the colour
        // of its top-left pixel, as a bitmap put there later does, and the face's own colours
        // where it has the system's greys.
        if (f.cls == FieldClass::Button && f.imageKind == 2) YYBitmapFaceBackground(d, f, true);
        if (f.cls == FieldClass::Button && f.imageKind != 0 && !f.text.empty())
            YYFieldTooltip(d, f, 0, YYStrStripMnemonic(f.text.c_str()));
    }
}

}  // namespace

plat::Widget* YYDialogOwner() {
    plat::Widget* active = DialogTable.activeModeless;
    if (!active || !active->isVisible()) {
        // Before any window of the program has had the focus (a dialog shown as the program
        // starts) the main window owns it, and takes the input back when it closes.
        if (DialogTable.defaultOwnerFrame) return DialogTable.defaultOwnerFrame;
        plat::Frame* main = WindowTable.frame(0).get();
        return main && main->isVisible() ? main : nullptr;
    }
    const Dialog* d = dialogOfHost(active);
    return d && d->record.combinedWindow ? d->record.combinedWindow : active;
}

int YYDialogCreate(int resourceId, int dialogId, int window, bool combine, int& error) {
    error = 0;
    if (Dialog* d = findDialogById(dialogId)) {
        setCurrentDialog(d);
        return 1;
    }
    if (dialogCount() >= kMaxDialogs) {
        error = ToolkitError::TooManyDialogs;
        return 0;
    }
    const res::Dialog* templ = res::findDialog(resourceId);
    if (!templ) {
        error = ToolkitError::NoSuchDialog;
        return 0;
    }
    auto d = std::make_unique<Dialog>();
    d->resourceId = resourceId;
    d->templ = templ;
    d->style = templ->style;
    d->window = window;
    d->record.dialogId = dialogId;
    if (combine && window >= 0 && window <= kMaxChildWindow) d->record.combinedWindow = WindowTable.frame(window).get();

    plat::Widget* parent = nullptr;
    if (window == -1) {
        parent = YYDialogOwner();
        d->parent = dialogOfHost(parent);
    } else {
        parent = clientOfWindow(window);
    }
    plat::Widget* activeBefore = DialogTable.activeModeless;
    DialogPendingShow = {};
    DialogCreating = true;
    YYDialogInitFields(*d);
    const bool created = createDialogView(*d, parent);
    DialogCreating = false;
    if (!created) {
        error = ToolkitError::DialogNotCreated;
        return 0;
    }
    Dialog& loaded = appendDialog(std::move(d));
    setCurrentDialog(&loaded);
    applyExtraData(loaded, slotOf(&loaded));
    recordInitialStates(loaded);
    for (Field& f : loaded.fields) mirrorField(loaded, f);
    DialogTable.activeModeless = activeBefore;
    return 0;
}

void YYDialogLoad(int resourceId, int dialogId, int window, int& loadedBefore, int& error) {
    loadedBefore = YYDialogCreate(resourceId, dialogId, window, false, error);
}

void WDialogLoad(int resourceId, std::optional<int> newId, std::optional<int> window) {
    const int id = newId.value_or(resourceId);
    int loadedBefore = 0, error = 0;
    Dialog* before = currentDialog();
    YYDialogLoad(resourceId, id, window.value_or(0), loadedBefore, error);
    if (error) {
        setCurrentDialog(before);
        YYErrorReport(error, "WDialogLoad");
        return;
    }
    selectDialogOnBothSides(id);
    DialogAlreadyLoaded = loadedBefore == 1;
}

// WDialogUnload: unloading the current dialog, its child dialogs and (unless kept) its pages.
#include <optional>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// A dialog whose chain of parents and owners reaches `ancestor`.
bool descendsFrom(const Dialog& d, const Dialog& ancestor) {
    for (const Dialog* p = d.parent; p; p = p->parent)
        if (p == &ancestor) return true;
    return false;
}

// The page dialogs of the dialog's tab fields that are loaded.
std::vector<Dialog*> pagesOf(const Dialog& d) {
    std::vector<Dialog*> pages;
    for (const Field& f : d.fields)
        if (f.cls == FieldClass::Tab)
            for (const TabItem& t : f.tabItems)
                if (Dialog* p = findDialogById(t.pageId); p && p != &d) pages.push_back(p);
    return pages;
}

bool anyWindowVisible() {
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (WindowTable.frame(n) && WindowTable.frame(n)->isVisible()) return true;
    return false;
}

}  // namespace

// Pages sit in their dialog; before it goes they are taken out (back to the root window's
// client, hidden), so that they live on when the unload keeps them.
void YYDialogDetachChildren(Dialog& d) {
    for (Dialog* p : pagesOf(d)) {
        if (p->parent == &d) p->parent = nullptr;
        detachDialogView(*p);
    }
}

void YYDialogDestroy(Dialog& d, int keepPages) {
    // Pages first, unless kept; they go without the page check of the public routine.
    if (!keepPages)
        for (Dialog* p : pagesOf(d))
            if (slotOf(p)) YYDialogDestroy(*p, 0);
    // Tool tips go with their controls (the view). Then every dialog that sits in this one or
    // is owned through a chain that reaches it, from the last slot down.
    for (int s = dialogCount(); s >= 1; --s) {
        Dialog* other = dialogAtSlot(s);
        if (!other || other == &d || !descendsFrom(*other, d)) continue;
        int error = 0;
        YYDialogHide(s, error);
        if (!error) YYDialogDestroy(*other, 0);
    }
    std::unique_ptr<Dialog> gone = removeDialog(&d);
    // A fallback owner that is gone would leave the next message box or dialog owned by a
    // window that no longer exists: the root window takes its place.
    if (gone && gone->host.get() == DialogTable.defaultOwnerFrame) DialogTable.defaultOwnerFrame = WindowTable.frame(0).get();
    releaseDialog(std::move(gone));
    // With the last dialog gone and no window shown, dialogs fall back to the root window.
    if (dialogCount() == 0 && WindowTable.frame(0) && !anyWindowVisible())
        DialogTable.defaultOwnerFrame = WindowTable.frame(0).get();
}

void YYDialogUnload(int keepPages, int slot) {
    Dialog* d = dialogAtSlot(slot);
    if (!d) return;
    YYDialogDetachChildren(*d);
    YYDialogDestroy(*d, keepPages);
}

void WDialogUnload(std::optional<int> keepPages) {
    if (DialogTable.currentDialogId == 0 || !currentDialog()) {
        YYErrorReport(ToolkitError::NoDialogSelected, "WDialogUnload");
        return;
    }
    int error = 0;
    YYDialogHide(-1, error);
    if (error) {
        YYErrorReport(error, "WDialogUnload");
        return;
    }
    YYDialogUnload(keepPages.value_or(0), -1);
    selectDialogOnBothSides(0);
}

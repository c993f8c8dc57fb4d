/*
 * Switches the pages of a tab field, where every tab holds the id of the dialog that is its page.
 * Callers name a tab by this page id; the code turns it into a 1-based position, keeps that in the
 * field's current and mirrors the field to its control. When the control is visible, the old page
 * is then hidden, the new one shown and the focus moved; otherwise the page is only noted in the
 * dialog's record.
 */
#include "toolkit/dialogs/fields/tabfield.h"

#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogattachpages.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

namespace {

// The 1-based tab with the page, enabled ones only when asked; 0 none.
int tabWithPage(const Field& tab, int page, bool enabledOnly) {
    // Where two tabs name the same page, the first that qualifies wins; with pages 101, 205 and
    // 310, page 205 gives 2.
    for (std::size_t k = 0; k < tab.tabItems.size(); ++k)
        if (tab.tabItems[k].pageId == page && !(enabledOnly && tab.tabItems[k].disabled)) return static_cast<int>(k) + 1;
    return 0;
}

}  // namespace

Dialog* tabPageDialog(const Field& tab, int index) {
    if (index < 1 || index > static_cast<int>(tab.tabItems.size())) return nullptr;
    return findDialogById(tab.tabItems[static_cast<std::size_t>(index - 1)].pageId);
}

// tab.current must already hold the new tab when this runs, and before is the only trace of the
// old one. A left page that is also the new page stays up, as when two tabs share a page.
void YYTabShowPage(Dialog& d, Field& tab, int before) {
    Dialog* left = tabPageDialog(tab, before);
    Dialog* now = tabPageDialog(tab, tab.current);
    // A tab that names the dialog holding it has no page to hide or show: it is the dialog.
    if (left && left != now && left != &d) hideDialogView(*left), left->record.shown = 0;
    if (now && now != &d) showTabPage(tab, *now);
    const bool any = tab.current >= 1 && tab.current <= static_cast<int>(tab.tabItems.size());
    d.record.selectedPage = any ? tab.tabItems[static_cast<std::size_t>(tab.current - 1)].pageId : 0;
}

int YYDialogSetTab(int field, int tabNumber) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    const int index = f->cls == FieldClass::Tab ? tabWithPage(*f, tabNumber, true) : 0;
    if (!index) return ToolkitError::BadTabNumber;
    // Read before it is overwritten, since YYTabShowPage needs the old position to find the page
    // to hide.
    const int before = f->current;
    f->current = index;
    mirrorField(*d, *f);
    if (before == index) return 0;
    if (!f->control || !f->control->isVisible()) {
        d->record.selectedPage = tabNumber;  // shown with the dialog
        return 0;
    }
    YYTabShowPage(*d, *f, before);
    // The page's first field that takes Tab gets the focus, else the tab field.
    if (Dialog* page = tabPageDialog(*f, index); page && d->record.shown) YYDialogFocusFirst(f, *page, true);
    return 0;
}

void YYDialogFocusFirst(Field* fallback, Dialog& d, bool focus) {
    if (!focus) return;
    if (Field* first = nextTabStop(d, nullptr, false)) {
        focusField(d, *first);
        YYFieldSelectText(*first);
    } else if (fallback && fallback->control) {
        fallback->control->focusInput();
    }
}

int YYDialogTabState(int field, int tabNumber, int state) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    // Disabled tabs are searched too, or a disabled tab could never be enabled again.
    const int index = f->cls == FieldClass::Tab ? tabWithPage(*f, tabNumber, false) : 0;
    if (!index) return ToolkitError::BadTabNumber;
    f->tabItems[static_cast<std::size_t>(index - 1)].disabled = state == 0 ? 1 : 0;
    mirrorField(*d, *f);
    return 0;
}

int YYDialogCurrentTab(int field, int& tabNumber) {
    const Field* f = YYDialogFindField(field);
    if (!f || f->cls != FieldClass::Tab) return ToolkitError::BadField;
    // Having no current tab is not an error: the page number is then 0 and the call still
    // succeeds.
    const bool any = f->current >= 1 && f->current <= static_cast<int>(f->tabItems.size());
    tabNumber = any ? f->tabItems[static_cast<std::size_t>(f->current - 1)].pageId : 0;
    return 0;
}

void WDialogSetTab(int field, int tabNumber) {
    runFieldRoutine("WDialogSetTab", [&] { return YYDialogSetTab(field, tabNumber); });
}

void WDialogTabState(int field, int tabNumber, int state) {
    runFieldRoutine("WDialogTabState", [&] { return YYDialogTabState(field, tabNumber, state); });
}

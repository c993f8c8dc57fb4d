// WDialogTitle: the current dialog's title and icon.
#include "platform/dialogs/dialoghost.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// A page without a caption shows its title as the label of every tab that holds it.
void relabelTabs(const Dialog& page, const std::string& label) {
    // A tab item refers to its page by dialog id alone, so the tab fields of every loaded dialog
    // are searched, not just those of the page's parent.
    for (int s = 1; s <= dialogCount(); ++s) {
        Dialog* d = dialogAtSlot(s);
        if (!d || d == &page) continue;
        for (Field& f : d->fields) {
            if (f.cls != FieldClass::Tab) continue;
            bool changed = false;
            for (TabItem& item : f.tabItems)
                if (item.pageId == page.record.dialogId) item.text = label, changed = true;
            // Mirrored once per tab field, after all its items are done, and only when a label
            // changed.
            if (changed) mirrorField(*d, f);
        }
    }
}

}  // namespace

void YYDialogTitle(std::optional<std::string_view> title, int icon, int& error) {
    error = 0;
    Dialog* d = currentDialog();
    if (!d || !d->templ) return;
    const bool captioned = d->style.has(res::Style::Caption);
    // An absent title skips this step, while an empty one is applied and clears the caption or the
    // tab labels. A dialog with neither a caption nor a child's place ignores the title.
    if (title) {
        const std::string text(vl::platformText(*title));
        if (captioned) {
            d->record.caption = text;
            if (d->host) d->host->setCaption(text);
            if (d->frame) d->frame->setTitle(text);
        } else if (d->isChild()) {
            relabelTabs(*d, text);
        }
    }
    // Without a caption the icon number is not even looked up, so a bad one raises no error here.
    if (!captioned || icon == -1) return;
    const res::Icon* image = icon == 0 ? res::findIcon("icon1") : res::findIcon(icon);
    if (!image) {
        error = ToolkitError::BadImageId;
        return;
    }
    // Recorded only once the image is found, so a bad number keeps the earlier icon; 0 is stored
    // as 0, though "icon1" is shown.
    d->record.bigIcon = icon;
    if (d->host) d->host->setIcon(image);
}

void WDialogTitle(std::optional<std::string_view> title, std::optional<int> icon) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) {
        YYErrorReport(ToolkitError::NoDialogSelected, "WDialogTitle");
        return;
    }
    int error = 0;
    YYDialogTitle(title, icon.value_or(-1), error);
    if (error) YYErrorReport(error, "WDialogTitle");
}

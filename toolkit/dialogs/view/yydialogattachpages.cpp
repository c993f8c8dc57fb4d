#include "toolkit/dialogs/view/yydialogattachpages.h"

#include "platform/dialogs/dialoghost.h"
#include "toolkit/dialogs/table/dialogtable.h"

plat::Rect tabDisplayArea(const Field& tab) {
    if (!tab.control) return tab.geometry;
    const plat::Rect inner = tab.control->displayArea();
    return {tab.geometry.x + inner.x, tab.geometry.y + inner.y, inner.width, inner.height};
}

namespace {

// Over the display area, as large as it (a page that stretches lays itself out).
void placeOnTab(const Field& tab, Dialog& page) {
    const plat::Rect area = tabDisplayArea(tab);
    page.host->setGeometry(area);
    page.width = area.width;
    page.height = area.height;
}

// To the display area's corner at its own size, as a show of its dialog places it: loading sized
// it, and a size the program gave it since stays.
void placeAtTabCorner(const Field& tab, Dialog& page) {
    const plat::Rect area = tabDisplayArea(tab), g = page.host->geometry();
    page.host->setGeometry({area.x, area.y, g.width, g.height});
}

// The page lies directly over its tab field: over the tab's display area, and under the fields
// that come after the tab field.
void stackOverTab(const Field& tab, Dialog& page) {
    if (tab.control) page.host->stackAbove(*tab.control);
    else page.host->raise();
}

}  // namespace

void placeTabPages(Dialog& d, const Field& tab) {
    for (const TabItem& item : tab.tabItems) {
        Dialog* page = findDialogById(item.pageId);
        if (page && page != &d && page->parent == &d && page->host) placeOnTab(tab, *page);
    }
}

void showTabPage(const Field& tab, Dialog& page) {
    if (!page.host) return;
    placeAtTabCorner(tab, page);
    page.host->setVisible(true);
    stackOverTab(tab, page);
    page.record.shown = 1;
}

void YYDialogAttachPages(Dialog& d) {
    if (!d.host) return;
    for (Field& tab : d.fields) {
        if (tab.cls != FieldClass::Tab) continue;
        for (std::size_t k = 0; k < tab.tabItems.size(); ++k) {
            Dialog* page = findDialogById(tab.tabItems[k].pageId);
            if (!page || page == &d || !page->host) continue;
            // A page is a child of its dialog, whatever its template: no frame, caption or size
            // grip of its own, no modal show, and Return presses the default button of the
            // dialog that holds it.
            for (res::Style s : {res::Style::Popup, res::Style::Caption, res::Style::SysMenu, res::Style::ModalFrame})
                page->style.remove(s);
            page->style.add(res::Style::Child);
            page->style.add(res::Style::Control);
            page->host->removeSizeGrip();
            page->host->embed(*d.host);
            page->frame.reset();
            page->parent = &d;
            placeAtTabCorner(tab, *page);
            stackOverTab(tab, *page);
            const bool selected = static_cast<int>(k) + 1 == tab.current && tab.visible;
            page->host->setVisible(selected);
            page->record.shown = selected ? 1 : 0;
            page->host->setEnabled(true);
            YYDialogAttachPages(*page);
        }
    }
}

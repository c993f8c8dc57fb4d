/*
 * Owns the loaded dialogs and keeps the window core's count and current slot in step with them.
 * Dialogs enter through appendDialog and leave through removeDialog, which hands ownership back so
 * the caller can pass it to releaseDialog. The current dialog is held as a pointer, and each
 * change of the table publishes its slot anew. Because the core may write the slot too,
 * currentDialog compares both sides before it answers.
 */
#include "toolkit/dialogs/table/dialogtable.h"

#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/eventloop.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/view/drawingfield.h"

DialogOptionsType DialogOptions;
PendingShowType DialogPendingShow;
bool DialogAlreadyLoaded = false;
bool DialogCreating = false;

namespace {

// Dense, so taking out slot 2 of 3 turns the old slot 3 into slot 2.
std::vector<std::unique_ptr<Dialog>> table;  // slot k is table[k - 1]
Dialog* current = nullptr;

// The window core reads the count and the current slot from its own record.
void publish() {
    DialogTable.count = static_cast<int>(table.size());
    DialogTable.currentSlot = slotOf(current);
}

// The window core and the drawing state keep no pointer to a dialog that is gone.
void forgetDialog(const Dialog& d) {
    // Runs at release and again in the destructor, so it has to bear being repeated for one
    // dialog.
    YYDialogDrawableRelease(d);
    if (d.host && DialogTable.defaultOwnerFrame == d.host.get()) DialogTable.defaultOwnerFrame = nullptr;
    if (d.host && DialogTable.activeModeless == d.host.get()) DialogTable.activeModeless = nullptr;
}

}  // namespace

Dialog::~Dialog() {
    // Has to come before the host is reset, because the core's pointers are recognised by
    // comparing them with the host.
    forgetDialog(*this);
    // The fields do not own their controls; the pointers are cleared before the view is destroyed.
    for (Field& f : fields) f.control = nullptr;
    host.reset();
}

void releaseDialog(std::unique_ptr<Dialog> d) {
    if (!d) return;
    forgetDialog(*d);
    // Set before the view is hidden, so an event raised by the hiding already finds the dialog
    // released.
    d->released = true;
    if (d->host) d->host->setVisible(false);
    if (d->frame) d->frame->setVisible(false);
    plat::releaseAfterHandlers(std::move(d));
}

Field* Dialog::field(int id) {
    for (Field& f : fields)
        if (f.id == id) return &f;
    return nullptr;
}

int dialogCount() { return static_cast<int>(table.size()); }

Dialog* dialogAtSlot(int slot) {
    if (slot == -1) return currentDialog();
    if (slot < 1 || slot > dialogCount()) return nullptr;
    return table[static_cast<std::size_t>(slot - 1)].get();
}

int slotOf(const Dialog* d) {
    if (!d) return 0;
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].get() == d) return static_cast<int>(k) + 1;
    return 0;
}

int YYDialogFind(int dialogId) {
    // If two dialogs shared an id, the one in the lowest slot would be found.
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k]->record.dialogId == dialogId) return static_cast<int>(k) + 1;
    return -1;
}

Dialog* findDialogById(int dialogId) {
    const int slot = YYDialogFind(dialogId);
    return slot > 0 ? dialogAtSlot(slot) : nullptr;
}

Dialog* currentDialog() {
    // The window core switches the current slot itself for a while (showing the dialog of a
    // window); a slot it wrote is taken over here.
    if (DialogTable.currentSlot != slotOf(current)) {
        const int s = DialogTable.currentSlot;
        // A slot outside 1..count leaves no current dialog.
        current = s >= 1 && s <= dialogCount() ? table[static_cast<std::size_t>(s - 1)].get() : nullptr;
    }
    return current;
}

void setCurrentDialog(Dialog* d) {
    current = d;
    publish();
}

Dialog& appendDialog(std::unique_ptr<Dialog> d) {
    // Called for its side effect: a slot the core wrote is taken over before publish overwrites
    // it.
    currentDialog();
    table.push_back(std::move(d));
    publish();
    return *table.back();
}

std::unique_ptr<Dialog> removeDialog(Dialog* d) {
    auto it = std::find_if(table.begin(), table.end(), [d](const auto& p) { return p.get() == d; });
    if (it == table.end()) return nullptr;
    // Must precede the erase, while slot numbers still fit. If the core wrote 3 and slot 1 goes,
    // the same dialog is then published as slot 2.
    currentDialog();
    std::unique_ptr<Dialog> out = std::move(*it);
    table.erase(it);
    if (current == d) current = nullptr;
    // Dialogs that sat in the removed one or were owned by it stay loaded, without a parent.
    for (auto& other : table)
        if (other->parent == d) other->parent = nullptr;
    publish();
    return out;
}

Dialog* pageOwner(const Dialog& d) {
    // Ownership of a page is not stored, but found by searching the tab items for the dialog's id;
    // a dialog naming itself does not count.
    for (auto& other : table)
        for (const Field& f : other->fields)
            if (f.cls == FieldClass::Tab)
                for (const TabItem& t : f.tabItems)
                    if (t.pageId == d.record.dialogId && other.get() != &d) return other.get();
    return nullptr;
}

bool dialogWithin(const Dialog& s, const Dialog& d) {
    // Climbs by parent, or by tab owner where a child has none. A pop-up ends the climb, since its
    // parent merely owns it.
    for (const Dialog* p = &s; p; p = p->isChild() ? (p->parent ? p->parent : pageOwner(*p)) : nullptr)
        if (p == &d) return true;
    return false;
}

void clearDialogTable() {
    while (!table.empty()) {
        // Taken out of the table before its release, so lookups made meanwhile no longer find it.
        std::unique_ptr<Dialog> d = std::move(table.back());
        table.pop_back();
        if (current == d.get()) current = nullptr;
        releaseDialog(std::move(d));
    }
    current = nullptr;
    DialogAlreadyLoaded = DialogCreating = false;
    DialogPendingShow = {};
    DialogOptions = {};
    publish();
}

#pragma once
// The table of loaded dialogs: at most 100, dense, searched by id in slot order. The current
// dialog is held as the dialog itself; its slot number is derived, so taking a slot out never
// leaves the current slot naming another dialog. The window core's DialogTable record
// (toolkit/core/neighbours.h) carries the count and the current slot, kept in step here.
#include <memory>
#include <vector>

#include "toolkit/dialogs/table/dialogrecord.h"

constexpr int kMaxDialogs = 100;

// Options of all numeric and grid fields (WDialogOptions).
struct DialogOptionsType {
    int warningSound = 3;       // 1 default beep, 2 asterisk, 3 exclamation
    int valueMayBeEmpty = 0;    // default of new numeric fields
};
extern DialogOptionsType DialogOptions;

// Where and with which focus field the next show places a dialog; cleared before each
// creation.
struct PendingShowType {
    int focusField = 0;
    int x = 0, y = 0;
};
extern PendingShowType DialogPendingShow;

// The already-loaded flag of the last WDialogLoad, and the creating flag.
extern bool DialogAlreadyLoaded;
extern bool DialogCreating;

int dialogCount();
Dialog* dialogAtSlot(int slot);      // slot 1..count; -1 the current slot; nullptr outside
int slotOf(const Dialog* d);         // 0 when not loaded
// YYDialogFind: the slot of the dialog with the id, -1 when none is loaded.
int YYDialogFind(int dialogId);
Dialog* findDialogById(int dialogId);

// The dialog the window layer works on (the current slot), nullptr none.
Dialog* currentDialog();
void setCurrentDialog(Dialog* d);

// Adds a dialog in the next slot; removes one, moving later slots down.
Dialog& appendDialog(std::unique_ptr<Dialog> d);
std::unique_ptr<Dialog> removeDialog(Dialog* d);
// The one way a dialog taken out of the table goes: nothing of the toolkit names it any more,
// its view is hidden and takes no events, and it is freed once no handler runs (one of its own
// handlers, or the handler of another window that unloaded it, may still be on the stack).
void releaseDialog(std::unique_ptr<Dialog> d);

// The dialog whose tab field holds this dialog as a page, nullptr none.
Dialog* pageOwner(const Dialog& d);
// Whether s is d or sits in it (as a child dialog or a tab page, however deep).
bool dialogWithin(const Dialog& s, const Dialog& d);

// Every dialog destroyed and the table as at start (tests, the end of the program).
void clearDialogTable();

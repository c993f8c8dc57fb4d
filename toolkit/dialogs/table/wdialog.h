#pragma once
// The public dialog routines of the table: load, select, unload, options, and the window-layer
// routines behind them. Public routines report failures through the toolkit's error reporter
// under their own name; window-layer routines return the error number (0 success) through
// their last argument and leave the table as it was when they fail.
#include <optional>
#include <string_view>

#include "platform/windows/widget.h"
#include "toolkit/core/dialogshowmode.h"

struct Dialog;

// Loads dialog resourceId under newId (default: the resource id) as a child or pop-up of the
// client of toolkit window `window` (default 0; -1: the owner the dialog layer chooses), hidden,
// and makes it current. Loading an id that is loaded already only selects it.
void WDialogLoad(int resourceId, std::optional<int> newId = std::nullopt, std::optional<int> window = std::nullopt);
void WDialogSelect(int dialogId);
// Hides and destroys the current dialog, its tab pages (unless keepPages is set), the dialogs
// that sit in it and the dialogs it owns; no dialog is current afterwards.
void WDialogUnload(std::optional<int> keepPages = std::nullopt);
// Code 1: warning sound of numeric and grid fields (1 default beep, 2 asterisk, 3 exclamation);
// code 4: default of the value-may-be-empty entry of new numeric fields.
void WDialogOptions(int code, int value);

// Window layer.
void YYDialogLoad(int resourceId, int dialogId, int window, int& loadedBefore, int& error);
// Returns 1 when the dialog was loaded already; combine: the dialog fills toolkit window `window`.
int YYDialogCreate(int resourceId, int dialogId, int window, bool combine, int& error);
void YYDialogSelect(int dialogId, int& error);
// Slot -1: the current slot.
void YYDialogUnload(int keepPages, int slot);
// Takes the tab pages out of the dialog before it is destroyed.
void YYDialogDetachChildren(Dialog& d);
// Destroys the dialog: its pages first (unless kept), then the dialogs that sit in it or that
// it owns, from the last slot down; then the dialog, its slot and its view.
void YYDialogDestroy(Dialog& d, int keepPages);
// Hides the dialog of the slot (-1 the current one): DialogHasWindow for the current dialog
// combined with a window, SubDialogCannotClose for a tab page. A modal show ends; dialogs that
// would give the focus back to it or that it made modal are handed on to its own return-focus
// window and modal owner.
void YYDialogHide(int slot, int& error);
// Shows the current dialog at x, y (pixels; -999999 not given: the default place), with show
// type DialogModeless or DialogSemiModeless; a modeless show under a semi-modeless dialog stays
// modeless and takes input beside it. combine: 0 from the public routine; the window core shows a
// dialog combined with a window with another value, 2 leaving the focus alone.
void YYDialogShow(int x, int y, int showType, int focusField, int combine, int& error);
// See DialogShowMode; without a mode the dialog is shown modeless.
void WDialogShow(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                 std::optional<int> focusField = std::nullopt, std::optional<int> mode = std::nullopt);
void WDialogHide();
// Sets the current dialog's caption (trailing blanks dropped) or, for a tab page without a
// caption, its tab's label; and the big icon of a dialog with a caption (absent or -1 keeps it,
// 0 the program icon "icon1"; an icon not in the resources is BadImageId, the title still set).
void WDialogTitle(std::optional<std::string_view> title = std::nullopt, std::optional<int> icon = std::nullopt);
void YYDialogTitle(std::optional<std::string_view> title, int icon, int& error);
// Sizes (0 keeps; dialog units unless `units` is set) and moves (absent keeps) the current
// dialog. A fixed dialog hides the fields its client area no longer holds and brings back, in
// their recorded state, those it holds again.
void WDialogSizePos(std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
                    std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                    std::optional<int> units = std::nullopt);
void WDialogSize(int width, int height, std::optional<int> units = std::nullopt);
void YYDialogSizePos(int width, int height, int x, int y, int units, int& error);
// Fills the coordinates not given (-999999): a child dialog centred in its parent, a top-level
// one on the monitor of its owner.
void YYDialogDefaultPosition(Dialog& d, int& x, int& y);
// A resizable dialog (its stretch field set) gets a size grip, unless the window it is combined
// with has a status bar of its own or is a pane of a split window.
void YYDialogSizeGrip(Dialog& d);
// Whether the dialog is resizable.
bool YYWindowRecordFlag(const plat::Widget* dialog);
// The owner of a message box or common dialog, of a dialog loaded for window -1, and the window a
// dialog shown now hands the focus back to: while the active dialog is visible, the window it is
// combined with or the dialog itself; else the fallback owner.
plat::Widget* YYDialogOwner();

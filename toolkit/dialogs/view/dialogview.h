#pragma once
// The view of a loaded dialog: its platform DialogHost with one control per field, made from
// the model and kept a mirror of it. The controls' events come back to the dialog layer
// (dialogevents.h); nothing is read back from a control.
#include "toolkit/dialogs/table/dialogrecord.h"

// Creates the host (a child of `parent`, or top-level when it is nullptr) and its controls,
// hidden. False when the window cannot be made (a child template without a parent).
bool createDialogView(Dialog& d, plat::Widget* parent);
// The field's client area in the dialog's client: its rectangle less the sunken edge its control
// shows inside it (a framed static), where a drawing on it lies and its mouse positions count from.
plat::Rect fieldClientArea(const Field& f);
// The image a field shows, nullptr none.
const res::Image* fieldImage(const Field& f);
// Shows the field's state in its control.
void mirrorField(Dialog& d, Field& f);
// The field, as written, painted now and handed to the window system when its dialog is up:
// what a long command writes is on the screen before it goes on, without a round of the loop.
void repaintFieldNow(const Field& f);
void showDialogView(Dialog& d, int x, int y);
void hideDialogView(Dialog& d);
// Where the dialog lies in its parent, its frame included (a pop-up: on the screen).
plat::Rect dialogViewGeometry(const Dialog& d);
// Moves the dialog's outer corner to x, y and gives it this client size.
void placeDialogView(Dialog& d, int x, int y, int width, int height);
// Brings the dialog, with its frame, to the top of its siblings.
void raiseDialogView(Dialog& d);
// The dialog's frame (if any) is drawn as the active one among the framed dialogs, and the
// toolkit window around it as active.
void drawFrameActive(Dialog& d);
// A child dialog shown is drawn as the active toolkit window: its frame and the windows around
// it (a combined dialog's window among them) look active; the focus is not moved.
void drawChildDialogActive(Dialog& d);
// A child dialog in a window's client comes to the top as the active dialog, with the focus.
void activateChildDialogView(Dialog& d);
// Gives the focus to the field the dialog reported last (its pages' fields included); that
// field, nullptr when it has none that can take it.
Field* focusLastNotifyingField(Dialog& d);
// Takes the dialog out of the window it sits in: back to the root window's client, hidden.
void detachDialogView(Dialog& d);
// The loaded dialog whose host is w, nullptr none.
Dialog* dialogOfHost(const plat::Widget* w);

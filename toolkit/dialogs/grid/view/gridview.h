#pragma once
// The grid on the screen: the grid field's platform control shows the grid painted into its
// backing image, its scroll bars and the in-place editor it hosts; the control's and the
// editor's events go to the grid's routines. Bound once with the grid class set.
#include "toolkit/dialogs/table/dialogrecord.h"

// The view hooks of every grid (gridredraw.h) bound to the platform controls.
void bindGridView();
// A grid field's control made the grid's view: its handler, its first picture and its editor.
void attachGridView(Dialog& d, Field& f);
// The same for the grid of a grid editing window, which has no dialog.
void attachWindowGridView(Field& f);
// The scroll bars a grid field's control carries.
void gridControlSpec(const Field& f, plat::ControlSpec& spec);

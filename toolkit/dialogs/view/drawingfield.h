#pragma once
// Dialogs and fields as drawing targets: the graphics layer draws into the backing image of a
// field (or of the dialog itself), and the field reports mouse, expose and resize events as the
// program's messages.
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/view/dialogevents.h"

struct Dialog;

// Field `field` of the dialog in `slot` (0: the dialog itself) as the drawable: sets its
// drawn-on flag and answers its backing image and how to show an area of it. Empty when the
// dialog or the field has no window.
DrawingField YYDialogDrawingField(int slot, int field);
// A dialog about to go: the current drawable no longer names one of its images.
void YYDialogDrawableRelease(const Dialog& d);
// The message of a drawing field's mouse, paint or resize event (origin dialog, the field in
// value 4, the dialog's id as the window); other events are left to the dialog procedure.
void YYDrawingFieldMessage(const FieldEvent& e);

#pragma once
// The pictures drawn again when the toolkit asks: an expose or a resize of a picture field is
// handled by the field's id and the dialog that holds it (dialogs reuse picture ids); one of the
// 3D pane itself redraws the 3D view.
struct MessageRecordType;

// Expose (type 7).
void pictureExposed(MessageRecordType& record);
// Resize (type 8): as an expose for the pictures that fit their drawing to the field's size,
// nothing for the others.
void pictureResized(MessageRecordType& record);

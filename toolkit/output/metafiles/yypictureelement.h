#pragma once
// The picture recorder: while the drawable is a memory picture of CGM form, every graphics
// element is appended to the picture as binary CGM elements instead of being drawn. Drawable
// units are the picture's VDC units.
void YYPictureElement(int element);

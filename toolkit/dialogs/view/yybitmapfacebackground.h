#pragma once
#include "toolkit/dialogs/table/dialogrecord.h"

// The field's image shown with its background, the colour of its top-left pixel, in the
// button-face colour: the field keeps a copy of the image's palette with that colour replaced.
// With `systemGreys`, as a button's template loads its bitmap, the image's dark, light and lighter
// greys (128, 192 and 223) also become the face's shadow, face and light colours.
void YYBitmapFaceBackground(Dialog& d, Field& f, bool systemGreys = false);

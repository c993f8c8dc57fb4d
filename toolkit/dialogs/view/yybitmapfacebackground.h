#pragma once
#include "toolkit/dialogs/table/dialogrecord.h"

// The field's image shown with its background, the colour of its top-left pixel, in the
// button-face colour: the field keeps a copy of the image's palette with that colour replaced.
void YYBitmapFaceBackground(Dialog& d, Field& f);

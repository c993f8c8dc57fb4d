#pragma once
// The start values of image printing for its device: 2 PostScript, 4 raster printer file,
// anything else the printer (10). The start-up calls it through the window core's output hooks.
void YYImagePrintDefaults(int device);

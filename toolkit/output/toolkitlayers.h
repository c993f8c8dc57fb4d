#pragma once
// Binds every toolkit layer above the window core to the core's hooks
// (toolkit/core/neighbours.h), in one place: the dialog layer (its field events, extra-data
// parsers and grid classes), the graphics layer (memory bitmaps, the bitmap viewer's scroll
// state) and the output drivers. The program's start-up and the tests of the program call it
// before WInitialise, whose printer check needs the drivers. Text editors, grid windows and bitmap
// viewers need no binding: their window records answer the core.
void bindToolkitLayers();

#pragma once
// The graphics layer takes the hooks of the window core (toolkit/core/neighbours.h) that it
// serves: the state's defaults at window opening, message completion, the area after a resize,
// the screen viewport; with it the memory bitmaps and the bitmap viewer. bindToolkitLayers calls
// it; tests of this library call it alone.
void bindGraphicsLayer();

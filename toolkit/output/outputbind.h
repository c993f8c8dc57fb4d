#pragma once
// Binds the window core's output hooks (toolkit/core/neighbours.h) to this layer: the driver
// requests of the graphics layer and the start-up's hardcopy defaults. bindToolkitLayers calls
// it; tests of this library call it alone.
void bindOutputLayer();

#pragma once
// Binds the window core's output hooks (toolkit/core/neighbours.h) to this layer: the driver
// requests of the graphics layer and the start-up's hardcopy defaults. Called once at start-up,
// after WInitialise and YYGraphicsBind; the program's main and the tests call it.
void YYOutputBind();

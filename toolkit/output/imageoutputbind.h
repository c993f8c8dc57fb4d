#pragma once
// Binds the window core's image output hook (toolkit/core/neighbours.h) to IGrSaveImage, so
// that the memory bitmaps below this layer save through it. Called once at start-up, after
// WInitialise; the program's main and the tests call it.
void YYImageOutputBind();

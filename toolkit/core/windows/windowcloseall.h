#pragma once
// The end of the toolkit: graphics back to the screen, every bitmap, picture, window and dialog
// released, the state of WInitialise with no window open.
void WindowCloseAll();
void YYToolkitRelease();
void YYMemoryPictureTable();
void YYImageDataTable();

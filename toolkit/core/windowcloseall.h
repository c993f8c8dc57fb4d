#pragma once
// The end of the toolkit: graphics back to the screen, every bitmap, picture, window and dialog
// released, the state of WInitialise with no window open.
#include <string_view>

void WindowCloseAll();
// With the output "S" ends a pending hard copy and returns graphics output to the screen.
void IGrHardcopy(std::string_view output, std::string_view second = {});
void YYToolkitRelease();
void YYMemoryPictureTable();
void YYImageDataTable();

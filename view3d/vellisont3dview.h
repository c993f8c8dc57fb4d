#pragma once
// The 3D picture of the pile group in the right-hand pane (window 2): the current 3D model,
// drawn with the camera of VIEW3DSTATE into a fresh memory bitmap of the pane's size, a caption
// overlay on it, and the bitmap copied into the picture field 1518 of dialog 181 (the pane's
// dialog). The scene builders fill the model; this is the one routine that draws it.
#include <string_view>

#include "view3d/view3dids.h"

constexpr int VIEW3DWINDOW = 2;

// The program line of the picture.
inline constexpr std::string_view PROGRAMLINE = "Vellisont 2.3";

void VELLISONT3DVIEW();
// The overlay on VIEW3DBITMAP: frame, program line, the project's time and date, the caption
// while results are shown, and the project file name.
void ADDTEXTTOVELLISONT3DVIEW();

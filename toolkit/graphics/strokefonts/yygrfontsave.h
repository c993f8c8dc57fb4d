#pragma once
// Keeps one copy of the current stroke font, its installed weight included, with the chosen font
// kind (stroke or device): an odd mode saves them, replacing an earlier save; an even mode makes
// the saved ones current again. Callers bracket a borrowed font with the two; saves do not nest.
void YYGrFontSave(int mode);

#pragma once
// Copies of pictures: the 3D pane and the pile-head curves onto the clipboard after the "Copying"
// notice, at once the current window's picture or, where it shows none of its own, the 3D
// view's (Copy Graph), and the 3D picture into a bitmap viewer window of its own, from whose
// menu it is saved as a BMP file.
//
// Each viewer shows a copy of the 3D picture made for it: the 3D view makes its picture anew at
// every redraw, and the viewer keeps the one it was opened on. The copy is released when its
// viewer closes.

// Carries out `command` when it is one of the copies or the viewer's Save As BMP File (`window`:
// the window whose menu sent it); false (nothing done) for any other.
bool pictureCopyCommand(int command, int window);

// Closes child window n; a bitmap viewer's copy goes with it.
void closeChildWindow(int n);

// Closes every bitmap viewer with its copy (the project whose pictures they show is left).
void closeBitmapViewers();

// The memory bitmap viewer window n shows, 0 when it is no viewer of ours.
int viewerBitmap(int n);

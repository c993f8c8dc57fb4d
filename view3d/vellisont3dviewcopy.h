#pragma once
// A copy of the 3D view for use outside the program: the current 3D model rendered with a camera
// and lights of its own, the 3D pane's picture taken into a memory bitmap that goes to the
// clipboard, into a "Bitmap viewer" window and into "QOVA.BMP" in the current directory, and an
// annotated sheet beside it (program name, time, the quantity shown with its extremes).
// Afterwards the 2D drawing target is the 3D pane again. Nothing in the program calls it.
#include <string>

void VELLISONT3DVIEWCOPY();

// The legend's title and value unit for a VIEW3DQUANTITY; an empty title for a quantity that has
// none, an empty unit for one without value blocks.
struct View3DLegend {
    const char* title;
    const char* unit;
};
View3DLegend view3dCopyLegend(int quantity);
// The value lines of an extreme: " =  " and the value with the unit, the pile number and the
// depth in metres, from the deformed view's caption texts first, first + 1 and first + 3 (1 the
// largest, 6 the smallest), separated by carriage returns.
std::string view3dCopyValueLines(int first, const char* unit);

#pragma once
// The mouse in the program's pictures. In the 3D pane a left drag turns or moves the view by the
// tool chosen (Ctrl turns it whatever the tool), the wheel zooms it, and a right click opens its
// context menu; a click on the results plan picks a pile, a double click on the ground profile
// opens the layer under it and one on the layout plan picks a pile.
struct MessageRecordType;

// Mouse button pressed (type 4): a pick on the results plan (156), a drag started or a wheel
// step in the 3D view (181).
void mouseDown(MessageRecordType& record);
// Mouse button released (type 5): the left button ends a drag wherever it is released; the right
// one opens the context menu of the 3D pane or of the pile-head curves.
void mouseUp(MessageRecordType& record);
// Mouse moved during a drag (type 6): the view changed by the drag's step, and shown.
void mouseMove(MessageRecordType& record);
// Double click (type 16): a layer of the ground profile (130), a pile of the layout plan (133).
void doubleClick(MessageRecordType& record);

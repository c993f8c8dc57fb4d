#pragma once
// Completion of window messages with graphics coordinates.
#include <functional>

struct MessageRecordType;

// Fills the world position (user units of the current area, for the message's own window,
// field or viewed bitmap), the WindowUnits and the pixel sizes of key, mouse, expose, resize and
// viewer-scrolled messages; a resize of the current drawable re-derives its area.
void YYGrRefresh(int type, MessageRecordType& record);

// The scroll state of a bitmap viewer window: code 3 its horizontal position, 4 the number of
// the bitmap it shows, 5 its vertical position. The graphics layer binds the bitmap viewer's
// (YYBitmapViewerInfo); until then every code answers 0.
using WindowScrollInfo = std::function<int(int window, int code)>;
void setWindowScrollInfo(WindowScrollInfo info);

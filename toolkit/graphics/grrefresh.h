#pragma once
// Completion of window messages with graphics coordinates.
struct MessageRecordType;

// Fills the world position (user units of the current area, for the message's own window or
// field), the WindowUnits and the pixel sizes of key, mouse, expose and resize messages; a
// resize of the current drawable re-derives its area.
void YYGrRefresh(int type, MessageRecordType& record);

#pragma once
// The keys of the 3D pane: the cursor keys turn the view, the page keys zoom it.
struct MessageRecordType;

// A key message (type 1), from whichever window, acts on the 3D pane; codes other than 258 to
// 263 do nothing. Shift with a cursor key comes as that code plus 4, so Shift+Up and Shift+Down zoom
// like the page keys.
void keyPressed(MessageRecordType& record);

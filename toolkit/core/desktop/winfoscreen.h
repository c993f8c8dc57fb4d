#pragma once
// What the toolkit tells about the display: WInfoScreen and the monitor, task-bar and font
// back ends that window opening shares.
#include <string>

#include "platform/windows/widget.h"

// 1, 2 size of the primary monitor; 3 number of colours; 6 to 26 system colours; 27 desktop
// composition (YYDwmEnabled); 28 to 31 the task bar; 34, 35 screen size in millimetres; 36 monitors; 37 to
// 40 the virtual desktop; 41 the monitor of the window or dialog activated last; other 0.
int WInfoScreen(int code);
// The codes of WInfoScreen by name; the system colours run from WindowText to ButtonFace2.
namespace InfoScreen {
enum Code : int {
    Width = 1, Height = 2, Colours = 3, WindowText = 6, ButtonFace2 = 26, Composition = 27, TaskbarLeft = 28,
    TaskbarTop = 29, TaskbarWidth = 30, TaskbarHeight = 31, WidthMillimetres = 34, HeightMillimetres = 35,
    Monitors = 36, DesktopLeft = 37, DesktopTop = 38, DesktopWidth = 39, DesktopHeight = 40, ActiveMonitor = 41,
};
}  // namespace InfoScreen
// Every code of WInfoScreen but 3, 34 and 35; other codes leave the result.
void YYScreenInfo(int code, int& result);
// Code 1 left, 2 top, 3 width, 4 height of monitor 1..count; other codes and monitors leave it.
void YYMonitorRect(int code, int monitor, int& result);
void YYMonitorAtPoint(int x, int y, int& result);  // 1-based
int YYWindowMonitor(const plat::Widget* w);        // 0-based
int YYOwnerMonitor();                              // 0-based
struct TaskbarRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// There is no task-bar window here: an empty rectangle.
void YYTaskbarRect(TaskbarRect& rect);
void YYOsMonitorInfo(int code, int& result);
// 1, 2 the face behind the dialog font (size 8); 3 menu, 4 status, 5 message-box font.
void YYFontInfo(int code, int& size, std::string& name);
// 2 mouse buttons, 3 double-click time in milliseconds; other codes leave the result.
void YYMouseInfo(int code, int& result);

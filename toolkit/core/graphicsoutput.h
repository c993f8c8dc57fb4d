#pragma once
// Where graphics elements go (screen or picture recorder), the drawing target's release, memory
// pictures as targets, and small queries and helpers of the window core.

// The graphics elements every back end takes (screen, picture recorder, hardcopy drivers), one
// code per call; the element's arguments wait in the element cells of the graphics state.
namespace GraphicsElementCode {
enum Code : int {
    SetUp = 1,                 // a driver's probe when ElementCount is -999
    Line = 2,
    Colour = 3,
    EllipseOutline = 4,
    FilledEllipse = 5,
    FilledQuadrilateral = 7,
    FilledRectangle = 9,
    FilledTriangle = 11,
    FilledArc = 13,
    FilledPolygon = 15,
    Clear = 17,
    BeginPicture = 18,         // also: the drawable changed size
    EndOutput = 19,            // the hardcopy file is closed
    EndPicture = 20,
    TextFont = 21,             // text size or font changed
    Text = 22,
    CopyArea = 23,
    Clip = 24,
    TextWidth = 25,            // a measuring back end answers the width
    Point = 26,
    PlotMode = 27,
    PaletteSlot = 28,
    LineType = 29,
    LineWidth = 30,
    ReadPixel = 31,
    Polyline = 32,
    TextAngle = 33,
    ArcOutline = 34,
    ColourAgain = 35,
    LineJoin = 36,
    LineCap = 37,
    ImageFile = 38,
    PictureHeader = 39,        // the picture recorder's own
    ShadedPolygon = 40,
    ShapeStart = 41,           // the back end answers how the shape is to be filled
    ShapeEnd = 42,             // hardcopy only
};
}  // namespace GraphicsElementCode

// Beeps are on after start-up.
extern int BeepsEnabled;

void YYGraphicsOutput(int element);
int YYOutputMode();
void YYReleaseDrawDC();
void YYSelectMetafileTarget(int slot, int& width, int& height, int& errorFlag);
void YYDisplayUpdate(int ignored);
int YYDwmEnabled();
int YYMenuItemInfoSize();
void YYDefaultBeep(int force);
// Fills (x1, y1) to (x2 + 2, y2 + 2) of the current window; colour >= 0 an RGB value, -1 the
// current colour of the colour table, other negatives the window's background.
void YYWindowFillRect(int x1, int y1, int x2, int y2, int colour);
// Scrolls the current window's client; the uncovered strips get the colour.
void YYWindowScroll(int dx, int dy, int colour);

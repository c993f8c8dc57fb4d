#pragma once
// The text group of the graphics state: what every text routine obeys (font kind, style, size,
// angle, alignment, pitch, options, proportional widths), the per-text vectors of the text
// output, what each output tells of its text drawing, and the text element the back ends read.
// Reals are 4-byte floats.
#include <array>
#include <string>

#include "toolkit/base/fixedtext.h"
#include "toolkit/core/textstylebit.h"

struct TextStateType {
    int strokeOn = 0;        // 1 stroke fonts are the chosen kind, 0 device fonts
    // 0 the named face, 1 fixed, 2 swiss, 3 roman, 4 symbol; 101..103 the system's menu,
    // status-bar and message-box fonts
    int deviceVariant = 1;
    vl::FixedText<100> faceName;
    int charset = 0;
    int style = 0;           // TextStyleBit bits
    // In effect and as last asked for, fractions of the graphics area's width and height; the
    // text and the markers return to the size asked for.
    float charWidth = 1.0f / 75, charHeight = 1.0f / 30;
    float requestedWidth = 1.0f / 75, requestedHeight = 1.0f / 30;
    // Advances of proportional text relative to one cell: codes 32 to 127 (127's entry serves
    // code 128), and 161 to 255. The graphics start-up fills them with the built-in values.
    std::array<float, 96> widths32{};
    std::array<float, 95> widths161{};
    float slant = 0;         // shear of stroke glyphs: 0, or tan 25 degrees for italic
    float cellsX = 0, cellsY = 0;  // device-font cells across and down the text frame
    // The cell of the device font obtained, in pixels: its sample width over 54 and its height
    // (0 until a screen back end makes one for the current size).
    float deviceCellWidth = 0, deviceCellHeight = 0;
    float userAngle = 0, effectiveAngle = 0;  // degrees in [0, 360)
    // cos, sin * k and sin / k of the user angle and of the effective angle; k makes angles
    // true on an area whose user units are not square in pixels.
    float userCos = 1, userSinK = 0, userSinByK = 0;
    float cos = 1, sinK = 0, sinByK = 0;
    int alignment = 1;       // reference point at the text's start 0, middle 1, end 2
    // 0 along the line; otherwise characters stacked downwards. The third of the text
    // attributes, kept with the drawing settings.
    int direction = 0;
    int justification = 2;   // 0 "L", 1 "C", 2 "R": a number inside its field
    int pitchState = 0;      // 0 fixed, 1 proportional placed here, 2 spaced by the device
    int sizeMode = 0;        // 0 as asked, 1 height from width, 2 width from height, 3 largest fit
    int sizePercent = 0;     // 0 the family's ratio, else height / width in hundredths
    float sizeRatio = 1.8f;
    int fallbackFamily = 1;  // 1 fixed, 2 swiss, 3 roman, 4 symbol, 101..103 swiss
    // Stroke text may stand in for badly matched or oversized device characters on the screen
    // and on hardcopy.
    int fallbackScreen = 1, fallbackHardcopy = 1;
    // 0 a fallback borrows its family's font for one text; else it stays with the installed one.
    int fallbackKeepsFont = 0;
    // One cell along the reference line and one cell height towards the next line, device units.
    float advanceX = 0, advanceY = 0, downX = 0, downY = 0;
    // Position of the first character a text block left out, for the screen and the hardcopy.
    std::array<int, 2> blockUnplaced{0, 0};
};

extern TextStateType TextState;

// What one output tells of its text drawing when it starts.
struct DeviceTextCapsType {
    bool drawsText = true;
    float sizeLimit = 3.4e38f;  // largest character in device units; negative: no size test
    int rotation = 360;         // 0 none, 1 unrotated only, 2 and more any angle
    bool spacesProportional = true;
    float scaleX = 1, scaleY = 1;  // device units per drawable unit (hardcopy)
    float aspect = 1;              // page width / height (hardcopy)
    int optionFlags = 0;           // hardcopy option flags; bit value 16: the device paints text boxes
};
extern DeviceTextCapsType ScreenTextCaps, HardcopyTextCaps;

// The text element: written by the text routines before elements 22 and 25, read by the back
// ends, which answer in the done and measured members.
struct TextElementType {
    float x = 0, y = 0;             // the first character's left edge at mid-height, device units
    int cellWidth = 0, cellHeight = 0;
    float end1X = 0, end1Y = 0, end2X = 0, end2Y = 0;
    std::string text;               // at most 1024 characters
    int count = 0;
    int firstLast = 3;              // 1 first, 2 last, 3 both, 0 neither of a split string
    int done = 0;
    int measured = 0;
    float measuredWidth = 0;        // pixels
};
extern TextElementType TextElement;

constexpr int kTextElementCapacity = 1024;

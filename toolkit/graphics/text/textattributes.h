#pragma once
// Text attributes and fonts of the 2D graphics: the font kind (device or stroke), style, size,
// angle, alignment and options that every text routine obeys; the decision, text by text,
// whether an output must draw a device font's text with strokes; the family font installers;
// and the window font of the toolkit's plain text output.
#include <optional>
#include <string_view>

#include "platform/drawing/canvas.h"
#include "toolkit/core/textstylebit.h"

// kind 1 stroke fonts, 2 device fonts, 100 the named face, 101..104 fixed, swiss, roman,
// symbol, 201..203 the system's menu, status-bar and message-box fonts. style TextStyleBit bits.
// pitch 0 natural, 1 fixed, 2 proportional.
void WGrTextFont(std::optional<int> kind = std::nullopt, std::optional<int> style = std::nullopt,
                 std::optional<float> width = std::nullopt, std::optional<float> height = std::nullopt,
                 std::optional<std::string_view> name = std::nullopt, std::optional<int> pitch = std::nullopt,
                 std::optional<int> charset = std::nullopt);
// alignment 0 start, 1 middle, 2 end; angle in degrees; direction 0 along the line, other
// values stacked; justification of numbers 0 "L", 1 "C", 2 "R".
void IGrTextAttributes(std::optional<int> alignment = std::nullopt, std::optional<float> angle = std::nullopt,
                       std::optional<int> direction = std::nullopt, std::optional<int> justification = std::nullopt);
// The codes of IGrTextOption: the stroke fallback on the screen and on hardcopy; the size mode
// 0..3; whether a fallback keeps the installed stroke font; the height-to-width ratio in
// hundredths (0 the family's).
namespace TextOption {
enum Code : int { FallbackScreen = 1, FallbackHardcopy = 2, SizeMode = 3, FallbackKeepsFont = 4, SizeRatio = 5 };
}  // namespace TextOption
void IGrTextOption(int code, int value);

void YYGrTextRatio();
// Given together, width and height become the requested size; then the size mode applies and
// the outputs are told.
void YYGrTextSize(std::optional<float> width = std::nullopt, std::optional<float> height = std::nullopt);
void YYGrTextAngle(float angle);
// output 0 the screen, 1 the hardcopy; the cell in device units.
bool YYGrStrokeNeeded(int output, float width, float height);

// Each installs its family's bold font when the style's bold bit is set, else the normal one.
void YYGrFontFixedLoad();
void YYGrFontSwissLoad();
void YYGrFontRomanLoad();

// Installs the stroke font of a fallback family (1 fixed, 2 swiss, 3 roman, 4 symbol, 101..103
// swiss) in the current weight.
void YYGrFallbackFontLoad(int family);

// kind 1 the system fixed font, 2 roman, 3 swiss, 4 fixed, 5 symbol, 6 pictographs, other the
// system font; width and height in pixels, answered with the font's average character width
// and height.
void YYGrWindowFont(int kind, int bold, int italic, int& width, int& height);
// The window font the toolkit's plain text output draws with.
extern plat::CanvasFont WindowFont;

// WInfoGraphics for the text codes (10 to 21, 101 to 105).
int YYGrTextInfo(int code);

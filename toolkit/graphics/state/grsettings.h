#pragma once
// Keeping and setting parts of the graphics state for other toolkit routines: one saved copy
// of the drawing settings, the plot mode, moving the area without moving the units' picture,
// the character size and width tables, and the paper table the hardcopy option sets choose from.
#include <array>
#include <optional>
#include <string_view>

// 0 saves colours, line type, the third text attribute (the direction) and the fill pattern (not its outline
// switch); 1 puts them back, re-sending the colours (previous, then current) to both outputs.
// One save area: pairs do not nest.
void YYGrStateSaveRestore(int mode);
// The plot mode (0 replace, 1 or, 2 and, 3 exclusive or), sent to the screen only.
void YYGrDeviceMode(std::optional<int> mode = std::nullopt);
// Moves the graphics area to (x1, y1)..(x2, y2) of the drawable; the units follow so that every
// user coordinate stays where it was on the drawable.
void YYGrAreaKeepUnits(float x1, float y1, float x2, float y2);
// Character width and height as fractions of the area (<= 0: 1/75 and 1/30), in effect and as
// the size asked for, which the text and the markers return to.
void YYGrTextSizeStore(float width, float height);
// Code 0 resets both character-width tables to the built-in factors; 32..126 and 161..255 one
// entry; 128 the entry of code 127. Any other code: error 66 under the routine at work. The
// graphics start-up calls it with code 0 and the tables of TextState.
void YYGrTextWidthTable(int code, std::array<float, 96>& table32, std::array<float, 95>& table161);

struct PaperSize {
    std::string_view name;
    int width, height;  // points
};
// Papers 1..22 of the option dialogs.
const PaperSize& paperSize(int index);
constexpr int kPaperCount = 22;

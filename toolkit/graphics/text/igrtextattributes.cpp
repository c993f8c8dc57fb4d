// The text attributes, options, size ratio, size and angle, and their information codes.
#include <cmath>
#include <string>

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textsizeangle.h"
#include "toolkit/graphics/text/textstate.h"

// Changes only what is given. An alignment or justification outside 0 to 2 is ignored without an
// error, the direction is stored unchecked, and an angle goes to the open outputs at once.
void IGrTextAttributes(std::optional<int> alignment, std::optional<float> angle, std::optional<int> direction,
                       std::optional<int> justification) {
    if (alignment && *alignment >= 0 && *alignment <= 2) TextState.alignment = *alignment;
    if (angle) YYGrTextAngle(*angle);
    if (direction) TextState.direction = *direction;
    if (justification && *justification >= 0 && *justification <= 2) TextState.justification = *justification;
}

void IGrTextOption(int code, int value) {
    TextStateType& t = TextState;
    switch (code) {
        case 1: t.fallbackScreen = value; break;
        case 2: t.fallbackHardcopy = value; break;
        case 3:
            // An unchanged or out-of-range mode is skipped, which spares the outputs a needless
            // new text font.
            if (value >= 0 && value <= 3 && value != t.sizeMode) {
                t.sizeMode = value;
                YYGrTextRatio();
                YYGrTextSize();
            }
            break;
        case 4: t.fallbackKeepsFont = value; break;
        case 5:
            // A negative percentage counts as 0, which lets YYGrTextRatio choose the ratio by the
            // font again.
            if (value < 0) value = 0;
            if (value != t.sizePercent) {
                t.sizePercent = value;
                YYGrTextRatio();
                YYGrTextSize();
            }
            break;
        default: break;
    }
}

// Chooses the size ratio, the first rule that applies winning: size mode 0 keeps the ratio as it
// is, a percentage sets it directly (150 gives 1.5), and otherwise the device variant or the
// stroke font decides. A stroke font whose name matches no prefix also keeps the old ratio.
void YYGrTextRatio() {
    TextStateType& t = TextState;
    if (t.sizeMode == 0) return;
    if (t.sizePercent != 0) {
        t.sizeRatio = static_cast<float>(t.sizePercent) / 100;
    } else if (t.strokeOn == 0) {
        t.sizeRatio = t.deviceVariant == 1 ? 1.6f : (t.deviceVariant == 2 || t.deviceVariant == 3) ? 1.95f : 1.8f;
    } else if (StrokeFont.lineFont) {
        t.sizeRatio = 1.8f;
    } else {
        const std::string name = StrokeFont.name.trimmed();
        // Prefixes cover the bold fonts too: "swissbld.chr" gets 1.95 just as "swiss.chr" does.
        if (name.starts_with("fixed")) t.sizeRatio = 1.6f;
        else if (name.starts_with("swiss") || name.starts_with("roman")) t.sizeRatio = 1.95f;
        else if (name.starts_with("symbol")) t.sizeRatio = 1.8f;
    }
}

// Stores a new size only when both values are given; with one or none the sizes are worked out
// anew without storing anything first, as IGrTextOption needs after a change of ratio.
void YYGrTextSize(std::optional<float> width, std::optional<float> height) {
    if (width && height) YYGrTextSizeStore(*width, *height);
    // With stroke text on the screen no device font is made, so the cells and the font cell of
    // the last one made stay: they are what device text meets when it comes back.
    TextStateType& t = TextState;
    const bool keepScreenCells = GraphicsState.outputCount > 0 && t.strokeOn != 0;
    const float cellsX = t.cellsX, cellsY = t.cellsY;
    vl::computeTextSize();
    if (keepScreenCells) t.cellsX = cellsX, t.cellsY = cellsY;
    YYGrHardcopyElement(GraphicsElementCode::TextFont);
    if (GraphicsState.outputCount > 0 && t.strokeOn == 0) {
        // Comes before the cell counts below, which read the cell of the device font last made.
        YYGraphicsOutput(GraphicsElementCode::TextFont);
        // The desktop's own fonts keep their size whatever was asked: the drawable holds as many
        // of their characters and lines as their own cell allows.
        const bool desktopFont = t.deviceVariant >= 101 && t.deviceVariant <= 103;
        // The device cell is 0 until a first device font is made, so the test keeps the divisions
        // valid. A drawable 640 wide with a cell 8 wide gives 80 cells.
        if (desktopFont && t.deviceCellWidth > 0 && t.deviceCellHeight > 0) {
            t.cellsX = static_cast<float>(CurrentDrawable.width) / t.deviceCellWidth;
            t.cellsY = static_cast<float>(CurrentDrawable.height) / t.deviceCellHeight;
        }
    }
}

// The angle is worked out before either output is told, so that both draw with the new one.
void YYGrTextAngle(float angle) {
    vl::computeTextAngle(angle);
    if (GraphicsState.outputCount > 0) YYGraphicsOutput(GraphicsElementCode::TextAngle);
    YYGrHardcopyElement(GraphicsElementCode::TextAngle);
}

// Answers the text codes that WInfoGraphics passes on, and 0 for an unknown code.
int YYGrTextInfo(int code) {
    const TextStateType& t = TextState;
    switch (code) {
        // Stroke text answers 1 and device text its variant plus 100, so variant 2 gives 102.
        case 10: return t.strokeOn == 1 ? 1 : t.deviceVariant + 100;
        case 11: return t.style;
        case 12: return t.pitchState;
        case 13: return t.alignment;
        case 14: return t.direction;
        case 15: return t.justification;
        case 16: return t.blockUnplaced[0];
        case 17: return t.blockUnplaced[1];
        case 18: return StrokeFont.characterBits;
        // The cell of the last device font made, 0 before the first.
        case 19: return static_cast<int>(std::lround(t.deviceCellWidth));
        case 20: return static_cast<int>(std::lround(t.deviceCellHeight));
        case 21: return t.charset;
        case 101: return t.fallbackScreen;
        case 102: return t.fallbackHardcopy;
        case 103: return t.sizeMode;
        case 104: return t.fallbackKeepsFont;
        case 105: return t.sizePercent;
        default: return 0;
    }
}

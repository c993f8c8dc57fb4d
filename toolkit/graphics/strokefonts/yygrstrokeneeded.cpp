// YYGrStrokeNeeded (textattributes.h): whether a text must be drawn in the stroke font.
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

bool YYGrStrokeNeeded(int output, float width, float height) {
    const TextStateType& t = TextState;
    const bool hardcopy = output == 1;
    const DeviceTextCapsType& caps = hardcopy ? HardcopyTextCaps : ScreenTextCaps;
    if (hardcopy) width *= caps.scaleX, height *= caps.scaleY;
    // How far the device font's width strays from the one asked for.
    const float q = hardcopy ? 1.0f : t.cellsX * t.charWidth * GrState.area.width;
    const bool option = (hardcopy ? t.fallbackHardcopy : t.fallbackScreen) != 0;
    // For the hardcopy q is 1, so only the screen can be mismatched: with the option on, 0.7 or
    // 1.4 asks for stroke text.
    const bool mismatched = option && (q < 0.8f || q > 1.3f);

    bool stroke = false;
    if (!caps.drawsText) {
        stroke = true;
    } else if (t.pitchState == 0) {
        const float limit = caps.sizeLimit;
        // With a limit of 0 or more both sizes must exceed it; a negative limit leaves the choice
        // to the mismatch.
        stroke = limit >= 0 ? option && width > limit && height > limit : mismatched;
    } else {
        const std::string& driver = hardcopy ? DeviceCapabilities.hardcopy : DeviceCapabilities.screen;
        // The length test keeps index 26 within the string; a shorter one counts as drawing
        // proportional text.
        const bool drawsProportional = driver.size() < 27 || driver[26] != '0';
        stroke = !drawsProportional || mismatched;
    }
    // The rotation tests come last because they can only add a reason for stroke text, never
    // withdraw one.
    if (caps.rotation == 0) stroke = true;
    if (caps.rotation == 1 && t.effectiveAngle > 1) stroke = true;
    return stroke;
}

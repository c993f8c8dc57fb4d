// Choosing the current colour and the colour model.
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"

void YYGrColourSet(GrColour colour, int device, int mode) {
    GrColourGroup& c = GrState.colours;
    // The current colour must be kept before it is overwritten. The device argument then replaces
    // whatever device value the passed colour carried.
    c.previous = c.current;
    c.current = colour;
    c.current.device = device;
    if (mode != 2) YYGraphicsOutput(GraphicsElementCode::Colour);
    if (mode != 1) YYGrHardcopyElement(GraphicsElementCode::Colour);
}

void IGrColourN(int colour) {
    const GrColourGroup& c = GrState.colours;
    GrColour chosen;
    if (c.model == 1) {
        if (colour < 0 || colour > 255) {
            YYErrorReport(ToolkitError::UnknownColour, "IGrColourN");
            return;
        }
        chosen.slot = colour;
        chosen.rgb = chosen.full = c.palette[static_cast<std::size_t>(colour)];
    } else {
        // The full member keeps the value as passed, rgb only its low 24 bits, the form in which
        // YYGrColourIndex looks for an exact match.
        chosen.full = colour;
        chosen.rgb = colour & 0xFFFFFF;
        // A device that shows palette colours only needs the nearest slot.
        const bool screenPalette = GraphicsState.outputCount > 0 && DisplayInfo.colours <= 256;
        const bool hardcopyPalette = GraphicsState.hardcopyOpenCount > 0 && !GrState.hardcopy.trueColour;
        // Slot -1 means that no palette slot was looked up; YYGrDeviceColour hands it on as -1.
        chosen.slot = -1;
        if (screenPalette || hardcopyPalette) YYGrColourIndex(chosen.rgb, chosen.slot);
    }
    YYGrColourSet(chosen, YYGrDeviceColour(chosen.slot), 0);
}

void IGrColourMode(int mode, std::optional<int> makedefault) {
    GrColourGroup& c = GrState.colours;
    c.model = mode == 24 ? 2 : 1;
    if (c.model == 1) {
        for (GrColour* colour : {&c.previous, &c.current}) {
            // A colour chosen in the RGB model may have slot -1 and needs a real one for the
            // palette model. Only the stored state changes; no colour element is sent.
            if (colour->slot >= 0) continue;
            YYGrColourIndex(colour->rgb, colour->slot);
            colour->device = YYGrDeviceColour(colour->slot);
        }
    }
    // Negative odd values count too, since -1 % 2 is -1 and not 0.
    if (makedefault.value_or(0) % 2 != 0) c.defaultModel = c.model;
}

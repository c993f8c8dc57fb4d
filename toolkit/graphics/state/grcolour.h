#pragma once
// Colours of the 2D graphics: the palette of 256 slots in 16 ramps, its reduction to devices of
// fewer colours, the nearest-slot search, and the routines that choose and define colours.
// Colour values are red + 256 x green + 65536 x blue (IGrRGB, toolkit/base/colour.h).
#include <optional>

#include "toolkit/base/colour.h"

struct GrColour;

// Builds the palette, its device tables and the hue-cone point of every slot.
void YYGrDefaultPalette();
// mode 24 the RGB model, any other the palette model; makedefault odd keeps it as the default.
void IGrColourMode(int mode, std::optional<int> makedefault = std::nullopt);
// A palette slot 0..255 (palette model) or a colour value (RGB model); error 42 for a slot
// outside the palette.
void IGrColourN(int colour);
// Redefines palette slot 0..255 (any other slot changes nothing); batch goes to the back ends.
void IGrColourDefine(int slot, int rgb, std::optional<int> batch = std::nullopt);
// The nearest palette slot to an RGB value: an exact match first, else by the hue cone.
void YYGrColourIndex(int rgb, int& slot);
// The device colour value of a slot for the current number of device colours.
int YYGrDeviceColour(int slot);
// Makes the colour current (the current one becomes the previous) and emits element 3: mode 0
// to both outputs, 1 to the screen only, 2 to the hardcopy only. The colour is taken by value:
// callers pass the previous colour itself, which the call overwrites.
void YYGrColourSet(GrColour colour, int device, int mode);
// The index of ramp 0..15 in the 8-colour (table 8) or 16-colour table; -1 for another ramp.
int YYGrColourSlot(int ramp, int table);
// Hue in radians, saturation and value 0..1.
void YYRGBToHSV(int rgb, double& hue, double& saturation, double& value);

#pragma once
// The pixels of a picture at points in the user units of the plot last drawn.
namespace plat {
class Surface;
}

int pixelAtUnits(const plat::Surface& picture, float x, float y);
// Is a pixel of the colour within two pixels of the point?
bool colourNearUnits(const plat::Surface& picture, float x, float y, int colour);

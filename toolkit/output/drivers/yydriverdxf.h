#pragma once
// The DXF driver (hardcopy device 8): an ASCII drawing in inches with a header, the line-type,
// text-style and layer tables and one entity per primitive, every group code and value on a
// line of its own.
#include <span>
#include <string>
#include <string_view>

void YYDriverDxf(int element);
// One group: the code, then the value as it stands.
void YYDxfGroup(int code, std::string_view value);
void YYDxfIntGroup(int code, int value);
// A real by (G15.7) trimmed: 0.5, 1., 0., 0.12345E-01.
void YYDxfRealGroup(int code, double value);
std::string dxfRealText(double value);
// A point of the drawable as two real groups in inches on the page.
void YYDxfPointGroups(int xCode, int yCode, float x, float y);
// The start of an entity: its name, layer "1" and the colour group.
void YYDxfEntity(std::string_view name);
// The 1-based index of the entry nearest the RGB colour (the later of equals), 0 for none.
int YYDxfNearestColour(int rgb, std::span<const int> table);
// The driver's colour and colour cache as after start-up (tests).
void resetDxfDriverState();

#pragma once
// Restores default advances of the 3D text's proportional spacing: code 0 all of them, 32 to 126
// and 161 to 255 that character's, 128 the one of position 127. Any other code: error 66 and
// nothing changes.
void W3dTextWidth(int code);

namespace vl {
// The TextWidth entry (from 0) of code 32 to 127 or 161 to 255.
int textWidthEntry(int code);
}  // namespace vl

#pragma once
// How a back end carries out the next area fill: 3 a half-tone of the current and the previous
// colour, when the fill style is half-tone (3) and the two entries of the colour model differ
// (palette numbers or RGB values compared, not the colours they stand for); else 4, solid in the
// current colour. It reads only the graphics state, so the screen back end, the picture recorder
// and the output drivers all ask it.
int YYFillKind();

// The same routine under the name the output drivers know it by.
inline constexpr int (&YYImageOutputMode)() = YYFillKind;

#pragma once
// The bits of a text style, as the text state stores them and WGrTextFont, the outputs, the 3D
// text and the font dialogs pass them: one number, so that a style travels whole through the
// graphics elements. The font dialogs know only the bold and the italic bit.
namespace TextStyleBit {
// OpaqueBox: the text's box filled in the background colour behind it.
enum Bit : int { Plain = 0, Bold = 1, Italic = 2, Underline = 4, OpaqueBox = 8 };
}  // namespace TextStyleBit

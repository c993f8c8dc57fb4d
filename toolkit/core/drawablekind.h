#pragma once
// What a drawing goes to: a window's client, a memory bitmap, a field of the current dialog or
// a memory picture slot. Window records and the graphics layer's selection both speak it.
enum DrawableKind : int { DrawableWindow = 1, DrawableBitmap = 2, DrawableField = 3, DrawablePicture = 4 };

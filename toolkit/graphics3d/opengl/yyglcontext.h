#pragma once
// The worker of WglSelect: lets go of the rendering context held, with its display lists, then,
// for kinds 1 to 3, binds one in the state of a new one to the target (GlContext.serial counts
// them) and sets its clear colour. The target must exist (WglSelect checked a bitmap; a window or dialog field is
// checked here: error BadTarget); error OpenGlFailed, with the platform's code in systemCode,
// when no rendering context can be made.
// Kind 1: number a window; kind 2: number a bitmap slot (from 0), fillColour its fill colour;
// kind 3: number a field of the current dialog (0 the dialog itself).
void YYGlContext(int kind, int number, int options, int fillColour, int stencilBits, int& error, int& systemCode);

// The client size of window `number` (kind 1) or of field `number` of `dialog` (kind 3), pixels;
// other kinds, and targets that do not exist, leave width and height unchanged.
void YYGlDrawableSize(int kind, int number, int dialog, int& width, int& height);

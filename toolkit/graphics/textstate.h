#pragma once
// The text members of the graphics state that the stroke-font routines read and write. The
// text attributes (sizes, angles, alignment, options) join this group when the text output
// is built.
struct TextStateType {
    int strokeOn = 0;    // 1 stroke fonts are the chosen kind, 0 device fonts
    int pitchState = 0;  // 0 fixed pitch, 1 proportional placed by the toolkit, 2 spaced by the device
};

extern TextStateType TextState;

#pragma once
// Brings a double-buffered drawing to the front: the framebuffer goes into the target's image.
// Without double buffering, or with nothing bound, it changes nothing.
void WglFlip();

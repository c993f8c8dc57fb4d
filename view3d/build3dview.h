#pragma once
// The earlier builder of the undeformed 3D scene: a box for the pile cap, every pile a solid
// 36-sided prism of its section's first dimension turned by its batter angles, three coloured
// axis bars with their letters; then the caption, which also becomes the 3D pane's title. It
// starts a new 3D model (50 000 vertices, the toolkit's other default limits) and renders
// nothing. With no piles it sets only the caption and the title. Nothing in the program calls it.
void BUILD3DVIEW();

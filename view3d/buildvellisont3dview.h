#pragma once
// The 3D scene of the pile group as entered: soil layers, cap, global axes, the shown piles
// through their nodes (PICKEDPILE in its own colour), local axes, load symbols, pile numbers and head boxes.
// It starts a new 3D model, large enough for everything it adds, leaves the transformation at
// the identity and sets the caption; VELLISONT3DVIEW draws it.

void BUILDVELLISONT3DVIEW();

// The least model limits a scene of the current model and display options needs.
struct SceneLimits {
    int vertices = 0, facets = 0, materials = 0, polylines = 0;
};
SceneLimits undeformedSceneLimits();

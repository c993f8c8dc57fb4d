#pragma once
// The colour a soil layer is drawn in: white for a layer of the null class, whatever colour it
// keeps, else its own. Pictures ask for it instead of writing white into the model, so that
// viewing a project changes nothing in it.
int shownLayerColour(int layer);

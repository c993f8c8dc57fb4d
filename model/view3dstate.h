#pragma once
#include <array>

#include "model/capacities.h"

// The settings of the 3D views that a new project and an opened project set. They live with
// the model data because the project routines set them; the 3D views read and change them.

// View3DPreset 0: free view in perspective.
// Contour options: 1 "Show Model Contour", 2 "Show Soil Volume - Open",
// 3 "Hide Soil Volume and Model Contour".
struct DisplayOptions3D {
    int showGlobalAxes = 0;
    int showLocalAxes = 0;
    int showPileCap = 0;
    int showPileNumbers = 0;
    int showPileLoads = 0;
    int contourOption = 0;
    int pileThickness = 0;
    int scalingFactor = 0;
    int displacementColour = 0;
    int bendingMomentColour = 0;
    int shearForceColour = 0;
    int soilReactionColour = 0;
    int axialForceColour = 0;
};

struct VIEW3DSTATE_T {
    int View3DPreset = 0;
    float panX = 0.0f;
    float panY = 0.0f;
    DisplayOptions3D options;
    // The camera: the distance of the eye, its limits and the step of a zoom, and the view
    // matrix (the camera rotation the renderer turns into the eye position, column order).
    float eyeDistance = 0.0f;
    float nearestEyeDistance = 0.0f;
    float farthestEyeDistance = 0.0f;
    float zoomStep = 0.0f;
    std::array<float, 16> viewMatrix{};
};

extern VIEW3DSTATE_T VIEW3DSTATE;
extern int PILECOLOR;
extern int PILECAPCOLOR;
// What the deformed 3D view draws along the piles: 1..11, 0 when nothing is chosen.
extern int VIEW3DQUANTITY;

// The program's 3D display settings, which no project file holds: the view, its options and
// colours, the pile and cap colours, the quantity shown and the piles shown. Opening a project
// keeps them as the user left them.
struct DisplaySettings3D {
    VIEW3DSTATE_T view;
    int pileColour = 0;
    int capColour = 0;
    int quantity = 0;
    int shownPiles[MAXPILES] = {};  // PILE3DSELECT
};
DisplaySettings3D currentDisplaySettings3D();
void restoreDisplaySettings3D(const DisplaySettings3D& settings);

#pragma once
// The work data of one deformed-view build and its stages, in the order the build runs them.
// Every array is sized by the pile count PN and the node count NE + 1 of the model; the
// stages fill them one after another and later ones rely on what earlier ones left.
#include <vector>

#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/calculatepile3dnodexyz.h"

struct DeformedWork {
    int PN = 0;
    int quantity = 10;  // VIEW3DQUANTITY

    // Stage 4: the pile layout, the head displacements, the plain result copies, their
    // normalised diagram pairs and the axial force split along the cap's sway.
    PileValues PXG, PZG, PZG0, PLG, PAG, PBG, PAG0, PBG0;
    PileNodeArray DISPPILETOP;  // PN x 6
    PileNodeArray DISPV0, DISPW0, BMV0, BMW0, SFV0, SFW0, SRV0, SRW0, PAU0, DISPVW;
    PileNodeArray DISPV, DISPW, BMV, BMW, SFV, SFW, SRV, SRW, PAU, PAV0, PAW0;
    // Stage 5: the undeformed nodes in scene axes.
    PileNodeArray NODE3DX, NODE3DY, NODE3DZ;
    // Stage 6: the chosen diagram in global components, the real vertical displacement
    // (quantities 1 and 10), the sign tags and the extremes.
    PileNodeArray DISPX, DISPY, DISPZ, DISPY0;
    PileNodeIntArray POSTAG;
    double OUTPUTMAX = 0, MAXPILEDEPTH = 0, OUTPUTMIN = 0, MINPILEDEPTH = 0;
    int MAXPILENUM = 0, MAXPILENODE = 0, MINPILENUM = 0, MINPILENODE = 0;
    // Stage 7.
    float FACTOR = 0, ARROWLENGTH = 0;
    int MNUM = 0;
    // Stages 8 and 9: the drawn pile heads, one pile's line or curve, the vertex numbers of the
    // nodes on the piles and on the diagrams, and the ordinate lengths.
    std::vector<float> XCORTOP, YCORTOP, ZCORTOP, XCOR, YCOR, ZCOR;
    std::vector<int> IVERT, DEFORMEDIVERT;
    PileNodeIntArray DISPLAYARROWFROM, DISPLAYARROWTO;
    PileNodeArray PLOTDL;
    int MNUMPILE = 0, POSMAT = 0, NEGMAT = 0;

    // Stage 1: every array sized for `piles` piles of `nodes` nodes, zero-filled.
    void allocate(int piles, int nodes);
    int nodes() const { return NODE3DX.nodes(); }
};

// Stages 1 to 16 on the given record, in order (BUILDDEFORMEDVELLISONT3DVIEW with a record of
// its own, released afterwards).
void runDeformedBuild(DeformedWork& w);

// Stage 2: MAXABSDISPUV .. MAXABSPAFORCE over piles 1..PILEN and nodes 1..NE + 1.
void findResultMaxima();
// Stage 4.
void fillPileWorkData(DeformedWork& w);
// Stage 6: the diagram in global components, the extremes, the sign tags and the caption.
void runResultStage(DeformedWork& w);
// Stage 7: a model large enough for stages 8 to 16, SAVEDTRANSFORM, ARROWLENGTH, FACTOR.
void startDeformedModel(DeformedWork& w);
// Stages 8 to 16.
void drawDeformedPiles(DeformedWork& w);
void drawResultDiagrams(DeformedWork& w);
void drawExtremeMarkers(DeformedWork& w);
void drawDeformedPileCap(DeformedWork& w);
void drawDeformedAxesAndSoil(DeformedWork& w);  // stages 12 to 14
void drawDeformedLoads(DeformedWork& w);
void drawDeformedPileNumbers(DeformedWork& w);

// The scales of the deformed shape: H for the plan components of a point's displacement, V
// for its vertical one (both at least 1e-8).
double deformedPlanScale();
double deformedVerticalScale();

// The marker and pile-number direction of a quantity: along scene x for Ux, Mz, Qx and SRx.
bool alongX(int quantity);
// Whether the quantity names a result (1 to 11). Any other value builds the piles, cap, axes,
// soil, loads and numbers without a diagram or markers, and leaves the caption as it was.
bool namesResult(int quantity);

#pragma once
// The scenery both 3D scenes draw alike: the cap, the global and local axes, the soil layers,
// the load and moment symbols, the pile-head boxes and the pile numbers. Every element group
// takes a material of its own from the scene's running counter MNUM (define, then make
// current), numbers its vertices from the model's vertex count, and leaves the current
// transformation as it found it. Coordinates are scene axes (x, minus model z, level).
#include <array>
#include <optional>
#include <string_view>

#include "view3d/calculatepile3dnodexyz.h"

namespace scene3d {
constexpr int kRed = 255;            // (255, 0, 0)
constexpr int kGreen = 48896;        // (0, 191, 0)
constexpr int kBlue = 16711680;      // (0, 0, 255)
constexpr int kBlack = 0;
constexpr int kGreyOutline = 7631988;  // (116, 116, 116)
// The pile picked on the pile-cap results plan.
constexpr int kPickedPile = kRed;
constexpr float kTan15 = 0.2679492f;

// What one piece of scenery adds at most, by the toolkit's counting rules: a cone made for both
// sides 20 vertices and 32 facets, a box 16 and 6, a stroke letter at most kLetter* (the
// simplex digits, signs and X, Y, Z need far fewer).
constexpr int kConeVertices = 20, kConeFacets = 32, kBoxVertices = 16, kBoxFacets = 6;
constexpr int kLetterVertices = 64, kLetterFacets = 64, kLetterLines = 8;
constexpr int kLoadCaseVertices = 125, kLoadCaseFacets = 134, kLoadCaseLines = 4, kLoadCaseMaterials = 5;
// The digits of n, as a pile number is written.
int digits(int n);

// Adds 1 to the counter, defines that material and makes it current; the line width is left
// undefined when absent.
int newMaterial(int& MNUM, int colour, int lineWidth = 0);
}  // namespace scene3d

// The plan extents of the scenery: the cap 2 D1 beyond the outermost pile heads (model x and
// z), the soil boxes 6 D1 further out (scene x and y). D1 is the first dimension of pile 1's
// section; BBYMIN is the scene y on the side of the smallest model z.
struct SceneExtents {
    float XMIN = 0, XMAX = 0, ZMIN = 0, ZMAX = 0;
    float BBXMIN = 0, BBXMAX = 0, BBYMIN = 0, BBYMAX = 0;
};
SceneExtents sceneExtents(int NPILE, const PileValues& PXG, const PileValues& PZG, double D1);

// The cap: a two-sided face in CAPCOLOR3D through the four corners and its blue outline.
void drawPileCap(int& MNUM, const std::array<float, 4>& x, const std::array<float, 4>& y,
                 const std::array<float, 4>& z);

// The three global axes from (0, 0, topLevel), vertical, x and z (scene -y), each a line of
// arrowLength with a cone at its end and its letter turned to the viewer by View3DPreset; the
// "Y" stands at yLetterLevel.
void drawGlobalAxes(int& MNUM, float topLevel, float arrowLength, float yLetterLevel);

// The local axes u, v, w of every pile at its head (green, blue, red): three materials are
// taken whether or not they are shown.
void drawLocalAxes(int& MNUM, int NPILE, const PileValues& PXG, const PileValues& PZG, const PileValues& PAG0,
                   const PileValues& PBG0, double topLevel, bool shown);

// The soil layers stacked down from topLevel as open boxes over the soil-box extents: outlines
// (layer colours for contour option 1, grey otherwise; a bottom only under the last layer) and
// the two walls on the sides of the smallest model z and x. Nothing for contour option 3.
void drawSoilLayers(int& MNUM, const SceneExtents& e, double topLevel, int contourOption);

// The symbols of load case k at the scene point (x, y, z): the force arrow, the moments about
// model x, z and the vertical, and always the load-point box.
void drawLoadCaseSymbols(int& MNUM, int k, float x, float y, float z);

// The symbols, sized by AVERAGEPILEDIAMETER alone.
void DRAWPILEHEADPOINTUNDEFORMEDMODEL(int& MNUM, float x, float y, float z);
void DRAWLOADPOINTUNDEFORMEDMODEL(int& MNUM, float x, float y, float z);
void DRAWMX3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M);
void DRAWMZ3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M);
void DRAWMY3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M);
// The arrow of the force (fx, fy, fz) in scene components, its tip at the point.
void DRAWPOINTLOAD3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float fx, float fy, float fz);
// The head box of the deformed scene, in material MNUM (the piles' own).
void DRAWPILEHEADPOINTDEFORMEDMODEL(int MNUM, float x, float y, float z);
// The deformed scene draws the same symbols.
inline constexpr auto& DRAWLOADPOINTDEFORMEDMODEL = DRAWLOADPOINTUNDEFORMEDMODEL;
inline constexpr auto& DRAWMXDEFORMEDMODEL = DRAWMX3DUNDEFORMEDMODEL;
inline constexpr auto& DRAWMZDEFORMEDMODEL = DRAWMZ3DUNDEFORMEDMODEL;
inline constexpr auto& DRAWMYDEFORMEDMODEL = DRAWMY3DUNDEFORMEDMODEL;
inline constexpr auto& DRAWPOINTLOAD3DDEFORMEDMODEL = DRAWPOINTLOAD3DUNDEFORMEDMODEL;

// Pile number n, upright and centred 1.5 below the level a vertical pile of the given length
// would reach from the pile top, below the toe at (x, y), in the current material; reading
// along scene x, or along model z.
void WRITEINTEGERIN3DMODELXDIR(float x, float y, float length, int n);
void WRITEINTEGERIN3DMODELZDIR(float x, float y, float length, int n);
// The text without its trailing blanks, upright from (x, y) at `depth` below the pile top,
// starting there, in the current material; reading along scene x, or along model z.
void WRITETEXTIN3DMODELXDIR(float x, float y, float depth, std::string_view text);
void WRITETEXTIN3DMODELZDIR(float x, float y, float depth, std::string_view text);

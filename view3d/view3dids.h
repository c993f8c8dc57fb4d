#pragma once
// The dialogs of the 3D scenes and the fields their routines and the shell's buttons address.
namespace view3d {

// The 3D pane's dialog 181: one picture field that shows the scene's bitmap.
inline constexpr int Pane = 181, Picture = 1518;

// Dialog 161 "Vellisont 3D Display Options".
inline constexpr int DisplayOptionsDialog = 161, DisplayOptionsIcon = 2003;
// The contour options, one radio group: model contour, open soil volume, neither.
inline constexpr int ContourRadios[3] = {1358, 1126, 1364};
inline constexpr int GlobalAxesBox = 1360, LocalAxesBox = 1446, PileCapBox = 1362, PileNumbersBox = 1445,
                     PileLoadsBox = 1516;
// Each colour's swatch and its "Color" button.
inline constexpr int PileSwatch = 1365, CapSwatch = 1366, DisplacementSwatch = 1450, MomentSwatch = 1451,
                     ShearSwatch = 1452, SoilReactionSwatch = 1453, AxialSwatch = 1513;
inline constexpr int PileColourButton = 1367, CapColourButton = 1368, DisplacementColourButton = 1456,
                     MomentColourButton = 1457, ShearColourButton = 1458, SoilReactionColourButton = 1459,
                     AxialColourButton = 1514;
inline constexpr int PileThickness = 1454, ScalingFactor = 1455;
// The piles shown: a grid with a tick column, and its two buttons.
inline constexpr int PileGrid = 1507, SelectAllButton = 1508, UnselectAllButton = 1509;
inline constexpr int OkButton = 1390;

}  // namespace view3d

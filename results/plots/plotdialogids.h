#pragma once
// The dialogs of the result curves and plots and the fields their routines and the shell's
// buttons address.

// Dialog 143, "Axial Load Settlement and Torque Rotation Curves for Pile Head", and the table of
// its curves, dialog 180.
namespace headcurves {

inline constexpr int DialogId = 143, DialogIcon = 2052;
inline constexpr int Picture = 1221, PileMenu = 1325;
// The plot options, one group: axial (kind 1), torsion (kind 2) and a third that stays hidden.
inline constexpr int AxialOption = 1227, TorsionOption = 1228, HiddenOption = 1232;
inline constexpr int TableButton = 1230, CopyButton = 1231, PrintButton = 1229;

inline constexpr int TableDialog = 180, TableGrid = 1517;

}  // namespace headcurves

// Dialog 144 "Load Settlement Curve at Pile Head" of the single pile.
namespace settlement {

inline constexpr int DialogId = 144, Picture = 1181;
inline constexpr int TableButton = 1186, CopyButton = 1182, PrintButton = 1183;

}  // namespace settlement

// Dialog 145 "Axial Load Transfer Plot" of the single pile.
namespace loadtransfer {

inline constexpr int DialogId = 145, Picture = 1187;

}  // namespace loadtransfer

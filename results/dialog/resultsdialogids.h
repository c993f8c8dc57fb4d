#pragma once
// Dialog 140 "Analysis Results" and the fields its routines and the shell's buttons address.
namespace resultsdialog {

inline constexpr int DialogId = 140;
inline constexpr int Picture = 1169;
inline constexpr int PileGrid = 1319;    // tick, pile number, length; row i is pile i
inline constexpr int ValueGrid = 1222;   // level and value of one pile's nodes
inline constexpr int PileMenu = 1176;
inline constexpr int MinField = 1258, MaxField = 1259;
inline constexpr int Icon = 2030;
inline constexpr int LightGrey = 12632256;  // grid lines, (192, 192, 192)

// The quantity radio buttons, one group in the order of the quantity codes 1 to 13.
inline constexpr int DeflectionUxRadio = 1175, DeflectionUzRadio = 1177, DeflectionUxzRadio = 1171,
                     MomentMxRadio = 1172, MomentMzRadio = 1173, MomentMxzRadio = 1174, ShearQxRadio = 1178,
                     ShearQzRadio = 1246, ShearQxzRadio = 1460, SoilReactionSRxRadio = 1461,
                     SoilReactionSRzRadio = 1462, SoilReactionSRxzRadio = 1463, AxialForceFyRadio = 1511;

// The buttons: "Update Plot", "Select All" and "Unselect All" of the pile grid, "&Display Results >>"
// (it widens the dialog to show the value grid), the graph's copy and print, "Close".
inline constexpr int UpdatePlotButton = 1321, SelectAllButton = 1322, UnselectAllButton = 1323, WidthButton = 1189,
                     CopyButton = 1190, PrintButton = 1184, CloseButton = 1185;

}  // namespace resultsdialog

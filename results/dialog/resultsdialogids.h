#pragma once
// Dialog 140 "Analysis Results" and the fields its routines fill.
namespace resultsdialog {

inline constexpr int DialogId = 140;
inline constexpr int Picture = 1169;
inline constexpr int PileGrid = 1319;    // tick, pile number, length; row i is pile i
inline constexpr int ValueGrid = 1222;   // level and value of one pile's nodes
inline constexpr int PileMenu = 1176;
inline constexpr int MinField = 1258, MaxField = 1259;
inline constexpr int Icon = 2030;
inline constexpr int LightGrey = 12632256;  // grid lines, (192, 192, 192)

}  // namespace resultsdialog

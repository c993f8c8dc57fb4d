#pragma once
// The pile cap results dialogs (resources/capresults.vlr) and the fields their routines fill:
// 156 "Pile Cap and Pile Top Results", 147 "Pile Group Results Summary" and 158 "Pile Cap
// Results Plot".
namespace pilecapresults {

inline constexpr int CapDialog = 156;
inline constexpr int PileNumberField = 1426;
inline constexpr int PileMenu = 1264;
inline constexpr int PilePlotButton = 1443, SummaryButton = 1444;
inline constexpr int PilePlotIcon = 2013, SummaryIcon = 2015;
inline constexpr int LayoutPicture = 1276;

inline constexpr int SummaryDialog = 147;
inline constexpr int CapActionGrid = 1312, CapDeformationGrid = 1316, PileGrid = 1314;
inline constexpr int LightGrey = 12632256;  // grid lines, (192, 192, 192)

inline constexpr int ContourDialog = 158;
inline constexpr int ContourPicture = 1317;

}  // namespace pilecapresults

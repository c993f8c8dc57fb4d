#pragma once
// The pile cap results dialogs (resources/capresults.vlr) and the fields their routines fill:
// 156 "Pile Cap and Pile Top Results", 147 "Pile Group Results Summary" and 158 "Pile Cap
// Results Plot".
namespace pilecapresults {

inline constexpr int CapDialog = 156;
// The cap's actions and deformations in the global axes.
inline constexpr int CapAxialForceFY = 1377, CapShearForceFX = 1375, CapShearForceFZ = 1379, CapTorsionMY = 1381,
                     CapMomentMX = 1383, CapMomentMZ = 1385;
inline constexpr int CapDisplacementY = 1392, CapDisplacementX = 1393, CapDisplacementZ = 1394, CapRotationY = 1395,
                     CapRotationX = 1396, CapRotationZ = 1397;
// The chosen pile: its number and geometry, its head's deformations and reactions in its own axes.
inline constexpr int PileNumberField = 1426;
inline constexpr int PileLength = 1428, PileDiameter = 1430, PileX = 1432, PileZ = 1434;
inline constexpr int PileDisplacementY = 1401, PileDisplacementX = 1403, PileDisplacementZ = 1405, PileRotationY = 1439,
                     PileRotationX = 1409, PileRotationZ = 1411;
inline constexpr int PileAxialForceFy = 1413, PileShearForceFx = 1415, PileShearForceFz = 1417, PileTorsionMy = 1419,
                     PileMomentMx = 1421, PileMomentMz = 1423;
inline constexpr int PileMenu = 1264;
inline constexpr int PilePlotButton = 1443, SummaryButton = 1444;
inline constexpr int PilePlotIcon = 2013, SummaryIcon = 2015;
inline constexpr int LayoutPicture = 1276;
inline constexpr int CapIcon = 2049, OkButton = 1435;

inline constexpr int SummaryDialog = 147;
inline constexpr int CapActionGrid = 1312, CapDeformationGrid = 1316, PileGrid = 1314;
inline constexpr int ExportButton = 1342;   // "Save Results to CSV File", the pile grid
inline constexpr int LightGrey = 12632256;  // grid lines, (192, 192, 192)

inline constexpr int ContourDialog = 158;
inline constexpr int ContourPicture = 1317, ContourIcon = 2051;
// The displacement shown, one radio group: Ux, Uz, Uy.
inline constexpr int ContourUxRadio = 1465, ContourUzRadio = 1466, ContourUyRadio = 1318;
inline constexpr int ContourCopyButton = 1467, ContourPrintButton = 1468, ContourOkButton = 1464;

}  // namespace pilecapresults

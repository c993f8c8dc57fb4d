#pragma once
// The result tables and input summaries (resources/resulttables.vlr, resultcurves.vlr) and the
// fields their routines fill and the shell's buttons address.
namespace resulttables {

// 141 "Pile Group Analysis Results Summary": the results along one pile, edited in a grid window.
inline constexpr int PileResultsDialog = 141, PileResultsGrid = 1191;
// 142 "P-Y Curve Result Table": the ticked nodes' p-y curves, or the single pile's load-settlement
// table in a grid window.
inline constexpr int CurveTableDialog = 142, CurveTableGrid = 1201;
// 174 "Tabulated Results along Pile Length" and 178 "Tabulated Results at the pile heads".
inline constexpr int NodeTableDialog = 174, NodeTableGrid = 1104;
inline constexpr int HeadTableDialog = 178, HeadTableGrid = 1515;

}  // namespace resulttables

// The input summaries: 160 "Summarised Pile Properties", 108 "Summarised Soil Properties" and 176
// "Summarised Loads", each one grid 1115; the first two export it to a CSV file.
namespace inputsummary {

inline constexpr int Grid = 1115;
inline constexpr int PileSummaryDialog = 160, PileSummaryIcon = 2044, PileExportButton = 1531;
inline constexpr int SoilSummaryDialog = 108, SoilSummaryIcon = 2043, SoilExportButton = 1532;
inline constexpr int LoadSummaryDialog = 176, LoadSummaryIcon = 2050;

}  // namespace inputsummary

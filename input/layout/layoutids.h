#pragma once
// The pile layout dialogs and the fields their routines address. The pile list panel (182), the
// pile position dialog (184) and the pile layout dialog (133) share most ids: the dialog
// selected decides which is meant.
namespace pilelayout {

inline constexpr int PileListPanel = 182, PilePositionDialog = 184, PileLayoutDialog = 133,
                     LayoutPlotDialog = 185, CoordinateSystemDialog = 154;

inline constexpr int PileList = 1078, SectionMenu = 1275, XPosition = 1265, ZPosition = 1204, Length = 1048,
                     XBatter = 1075, ZBatter = 1269, TopLevel = 1049, PileNumber = 1523;
inline constexpr int AddButton = 1202, DeleteButton = 1192, EditButton = 1519, DisplayButton = 1524,
                     TableButton = 1525, ApplyButton = 1274, OkButton = 1247, CoordinatesButton = 1339,
                     CloseRequest = 2;
// The plan of dialog 133 and the plot of dialog 185 are both field 1141 of their dialog.
inline constexpr int LayoutPicture = 1141;
inline constexpr int AxesPicture = 1338, AxesBitmap = 2040, DialogIcon = 2009;

// Field states.
inline constexpr int Enabled = 1, ReadOnly = 2;

}  // namespace pilelayout

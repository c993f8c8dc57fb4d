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
// The plan of dialog 133 and the plot of dialog 185 are both field 1141 of their dialog; the
// plan's "Copy Graph".
inline constexpr int LayoutPicture = 1141, CopyButton = 1346;
inline constexpr int AxesPicture = 1338, AxesBitmap = 2040, AxesIcon = 2042, DialogIcon = 2009;

// The layout table (166), the wizard (186) with its spacing table (187) and the pile-to-cap
// connections (135).
inline constexpr int LayoutTableDialog = 166, LayoutWizardDialog = 186, SpacingDialog = 187,
                     ConnectionDialog = 135;
// The hidden dialogs whose fields are the columns of the layout table and of the connections.
inline constexpr int LayoutColumnsDialog = 165, ConnectionColumnsDialog = 171;
inline constexpr int LayoutGrid = 1484, TableAddButton = 1488, TableDeleteButton = 1489, TableSaveButton = 1490,
                     TableOkButton = 1491, TableLayoutButton = 1483, WizardLayoutButton = 1505;
inline constexpr int LayoutTypeMenu = 1526, FirstCountLabel = 1529, SecondCountLabel = 1530, FirstCount = 1533,
                     SecondCount = 1534, FirstSpacingButton = 1540, SecondSpacingButton = 1541,
                     WizardSectionMenu = 1527, WizardLength = 1528, WizardOkButton = 1537,
                     WizardCancelButton = 1538, SpacingGrid = 1539;
inline constexpr int ConnectionGrid = 1510, ConnectionApplyButton = 1355, ConnectionOkButton = 1253,
                     PinnedRadio = 1142, RigidRadio = 1143, RestrainedRadio = 1144, SpringLabel = 1054,
                     SpringField = 1050, ConnectionIcon = 2036;
// The older wizard (168), which no routine shows: its two grid counts and their spacing grids.
inline constexpr int OlderWizardDialog = 168, OlderXCount = 1498, OlderZCount = 1499, OlderXSpacingGrid = 1359,
                     OlderZSpacingGrid = 1500;
// Grid lines are light grey: red = green = blue = 192.
inline constexpr int GridLineGrey = 192 + 256 * 192 + 65536 * 192;

// Field states.
inline constexpr int Enabled = 1, ReadOnly = 2, Hidden = 3;

}  // namespace pilelayout

#pragma once
// The dialogs and fields of the load input.
namespace loads {

enum : int {
    // The tabbed "Loads" dialog and its pages.
    LoadsDialog = 110, LoadsTab = 1110,
    LoadCasePage = 126, CyclicPage = 125, DistributedPage = 112, GroupEffectPage = 123,
    // The load case table, the distributed load table and the p-multiplier table.
    LoadCaseTable = 163, DistributedTable = 131, PMultiplierTable = 127,
    // The icons of the load case table and the cyclic page.
    LoadCaseTableIcon = 2026, CyclicIcon = 2028,
};

enum : int {
    // Page 126: the case list, the eight inputs (Fy, Fx, Mx, Fz, Mz, My, x, z), the six totals
    // (Fy, Fx, Mx, Fz, Mz, My), the notes and the buttons.
    CaseList = 1093,
    AddCase = 1288, DeleteCase = 1286, SaveCase = 1287, OkCase = 1244,
    // Dialog 163.
    CaseGrid = 1472, AddRow = 1493, DeleteRow = 1494, SaveTable = 1495, OkTable = 1496,
    // Both load case dialogs.
    ForcePicture = 1087, Notes = 1245,
};

inline constexpr int CaseInputs[8] = {1094, 1095, 1299, 1300, 1301, 1302, 1303, 1304};
inline constexpr int CaseTotals[6] = {1305, 1306, 1307, 1308, 1309, 1310};

enum : int {
    // Page 125.
    StaticRadio = 1013, CyclicRadio = 1036, CycleLabel = 1002, CycleField = 1035, OkCyclic = 1249,
    // Page 112 and dialog 131.
    NoDistributedRadio = 1119, ManualDistributedRadio = 1120, DefineDistributed = 1112, OkDistributed = 1250,
    DistributedGrid = 1116, DistributedPicture = 1163, AddLoad = 1166, DeleteLoad = 1167, ApplyLoads = 1168,
    // Page 123 and dialog 127.
    NoGroupRadio = 1113, ManualGroupRadio = 1114, DefineGroup = 1111, OkGroup = 1251, PMultiplierGrid = 1117,
};

// Field states.
enum : int { Enabled = 1, Greyed = 2, Hidden = 3 };

}  // namespace loads

// The dialog "Group Factors for Axial and Lateral Loading" (151) and its grid templates.
namespace groupfactors {

inline constexpr int GroupFactorsDialog = 151, LateralTemplate = 150, AxialTemplate = 152, DialogIcon = 2038;
inline constexpr int LateralGrid = 1330, AxialGrid = 1332;
// The lateral radio group in template order: ignore (position 1), user-specified (2),
// program-generated (3), whatever their ids say.
inline constexpr int IgnoreRadio = 1328, UserRadio = 1329, GeneratedRadio = 1327;
inline constexpr int AxialIgnoreRadio = 1333, AxialUserRadio = 1334, AxialGeneratedRadio = 1335;
inline constexpr int OkButton = 1337;

}  // namespace groupfactors

// The dialog "P-Y Curves Output" (103) and its node grid template.
namespace pycurveoutput {

inline constexpr int PyCurvesDialog = 103, NodeTemplate = 114, DialogIcon = 2032;
inline constexpr int Picture = 1200, NodeGrid = 1065, PileMenu = 1348;
inline constexpr int SelectAllButton = 1349, UnselectAllButton = 1350, PlotButton = 1194, TableButton = 1195,
                     CopyButton = 1196, PrintButton = 1197, CloseButton = 1199;

}  // namespace pycurveoutput

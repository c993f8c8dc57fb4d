#pragma once
// The grid windows' dialogs (resources/gridwindow.vlr, gridprinthtml.vlr) and their fields.
namespace griddialogs {

// "Find" and "Replace".
inline constexpr int FindDialog = 32106, ReplaceDialog = 32134;
inline constexpr int FindTextField = 1002, ReplaceTextField = 1006;
inline constexpr int MatchCaseBox = 1007, NumericColumnsBox = 1004, ByRowsBox = 1003;
inline constexpr int UpRadio = 1009, DownRadio = 1010;  // "Find" only
inline constexpr int FindNextButton = 1, ReplaceButton = 1506, ReplaceAllButton = 1507;

// "Goto Cell" (its column and row) and "Goto Row", which also serves a column (its label says
// which).
inline constexpr int GotoCellDialog = 32107, GotoLineDialog = 32108;
inline constexpr int GotoColumnField = 1002, GotoRowField = 1004;
inline constexpr int GotoLineField = 1002, GotoLineLabel = 1012;

// "Sort".
inline constexpr int SortDialog = 32109;
inline constexpr int SortColumnMenu = 1002, AscendingRadio = 1004, DescendingRadio = 1005, CaseSensitiveBox = 1007;

// "Print Grid": the printer, the lines, the headings (first page or every page), the colours
// (none, text, text and background; one radio group), the scale and "Page Setup...".
inline constexpr int PrintDialog = 32112;
inline constexpr int PrinterName = 1011, RowLinesBox = 1002, ColumnLinesBox = 1003;
inline constexpr int FirstPageHeadingsRadio = 1005, EveryPageHeadingsRadio = 1006, NoColoursRadio = 1008;
inline constexpr int PrintScaleField = 1012, PageSetupButton = 1014;

// "Save As HTML": the file, whole document or table only (with its font family and size), the
// marks of check boxes (bullets, Y and N, check marks; one radio group), whole grid or
// selection, centring, colours, the title and the border.
inline constexpr int SaveHtmlDialog = 32114;
inline constexpr int HtmlFileField = 1002, HtmlBrowseButton = 1502;
inline constexpr int WholeDocumentRadio = 1005, TableOnlyRadio = 1006, FontFamilyBox = 1003, FontSizeBox = 1004;
inline constexpr int BulletsRadio = 1008, WholeGridRadio = 1017, SelectionRadio = 1018;
inline constexpr int CentreBox = 1011, ColoursBox = 1012, HtmlTitleField = 1013, BorderField = 1015;

}  // namespace griddialogs

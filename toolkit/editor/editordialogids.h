#pragma once
// The editor's dialogs (resources/editordialogs.vlr) and their fields.
namespace editordialogs {

// "Goto Line": the line number and, beneath it, the range of lines.
inline constexpr int GotoLineDialog = 32120;
inline constexpr int LineField = 1002, RangeLabel = 1003;

}  // namespace editordialogs

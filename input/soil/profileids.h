#pragma once
// The ground profile dialog (the soil layers and loads beside the pile) and its fields.
constexpr int IDD_PROFILE = 130;
constexpr int IDC_PROFILEPICTURE = 1369;
constexpr int IDC_PROFILECOPY = 1370;
constexpr int IDC_PROFILEOK = 1371;     // hides the dialog
constexpr int IDC_PROFILEPRINT = 1372;

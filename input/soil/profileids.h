#pragma once
// Dialog 130, the ground profile (the soil layers and loads beside the pile), and its fields.
namespace profile {

inline constexpr int Dialog = 130, Icon = 2005;
inline constexpr int Picture = 1369;
inline constexpr int CopyButton = 1370, OkButton = 1371, PrintButton = 1372;  // "OK" only hides the dialog

}  // namespace profile

#pragma once
// The Help menu: the user manual and the two web pages of the program's makers.
#include <string>
#include <string_view>

inline constexpr std::string_view INSTALLKEY = "HKEY_LOCAL_MACHINE\\Software\\Ostervane Pty Ltd\\Vellisont";
inline constexpr std::string_view MANUALNAME = "User Manual for Vellisont.pdf";
inline constexpr std::string_view ONLINERESOURCESADDRESS = "https://www.ostervane.com/vellisont";
inline constexpr std::string_view UPDATESADDRESS = "https://www.ostervane.com/vellisontupdates";

// The manual's path: in the installation folder the settings store names ("InstallDir"), else
// in the folder of the program.
std::string manualPath();
// Opens the manual; one that cannot be opened is told.
void programHelpCommand();
// Opens a web page in the desktop's browser; when no program opens it, the user is given the
// address to open by hand.
void openWebPage(std::string_view address);

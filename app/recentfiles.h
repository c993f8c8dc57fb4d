#pragma once
// The last four projects opened or saved under a name: kept in the settings store under
// RECENTFILEKEY as "RecentFile1" to "RecentFile4" and offered in the File menu's "Recent Files".
#include <string_view>

inline constexpr std::string_view RECENTFILEKEY = "HKEY_CURRENT_USER\\Software\\Quellmar\\Tarnwik";

// Reads the four values into RECENTFILES (creating missing ones empty) and writes them into the
// root window's menu: "&1 name" ... (a long path with its middle left out) with the check mark
// on the entry of the open project (INPUTFILENAME), a blank entry greyed as "Empty", the popup
// greyed while all are blank.
void GETRECENTFILETOREGISTRY();

// Puts the name at the top of RECENTFILES (an entry equal but for trailing blanks moves up, a
// new name drops the fourth) and writes all four values. The menu is left to
// GETRECENTFILETOREGISTRY.
void PUTRECENTFILETOREGISTRY(std::string_view INPUTFILENAME);

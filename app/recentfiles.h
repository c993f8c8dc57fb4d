#pragma once
// The last four projects opened or saved under a name: kept in the settings store under
// RECENTFILEKEY as "RecentFile1" to "RecentFile4" and offered in the File menu's "Recent Files".
#include <string_view>

inline constexpr std::string_view RECENTFILEKEY = "HKEY_CURRENT_USER\\Software\\Quellmar\\Tarnwik";

// Reads the four values into RECENTFILES (creating missing ones empty) and writes them into the
// root window's menu: "&1 name" ... with the check mark on entry 1. The popup is greyed only when
// no value could be read; an entry whose value is blank shows its digit alone.
void GETRECENTFILETOREGISTRY();

// Puts the name at the top of RECENTFILES (an entry equal but for trailing blanks moves up, a
// new name drops the fourth) and writes all four values. The menu is left to
// GETRECENTFILETOREGISTRY.
void PUTRECENTFILETOREGISTRY(std::string_view INPUTFILENAME);

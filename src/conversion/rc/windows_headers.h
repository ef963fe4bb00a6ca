// The constants that the Windows SDK's and MFC's headers give resource
// scripts, built in, for machines that have no such headers.
#pragma once

#include <string>
#include <string_view>

namespace morvane::rc {

// True for windows.h, winres.h, afxres.h, commctrl.h and the other system
// headers a script may include (by file name, in any letter case).
bool IsWindowsHeader(std::string_view name);

// The built-in definitions as #define lines, read like a header.
std::string WindowsHeaderText();

}  // namespace morvane::rc

// The constants that the Windows SDK's and MFC's headers give resource
// scripts, built in, for machines that have no such headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::rc {

// True for windows.h, winres.h, afxres.h, commctrl.h and the other system
// headers a script may include (by file name, in any letter case).
bool IsWindowsHeader(std::string_view name);

struct WindowsDefinition {
    std::string_view parameters;  // "p, s" for a function-like macro; empty for an object-like one
    std::string_view value;       // the replacement text: "0x10000000", "\"SysListView32\"", ...
    bool functionLike = false;
};

// The built-in definition of `name`, if there is one.
std::optional<WindowsDefinition> FindWindowsDefinition(std::string_view name);

// The replacement text of an object-like built-in definition; empty when there is none.
std::string_view WindowsHeaderValue(std::string_view name);

}  // namespace morvane::rc

// One dialog as a resource script of its own, for Windows' resource compiler
// and dialog manager to show how Windows draws it: every value as the front
// end resolved it (numbers for ids and styles, decoded texts), so that the
// script needs no header and no definition, written in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "rc/resource_records.h"

namespace morvane::faithful {

// `dialog` as the resource `resourceName` (an identifier). Its menu and
// window class are left out: neither is in the script, and a class of the
// application's own would keep Windows from making the dialog at all. The
// icons and bitmaps its controls name are not in it either; whoever shows
// the dialog puts stand-ins in their place.
std::string WriteWindowsDialogScript(const rc::Dialog& dialog, std::string_view resourceName);

}  // namespace morvane::faithful

// Which style words of a script the faithful forms carry over: the words
// written in a control's or a dialog's STYLE and EXSTYLE that no widget
// property, form property or Qt default stands for are reported. The words a
// widget carries come from the class table (ClassStyleWords) and the words
// every control and dialog carries, listed here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rc/resource_records.h"

namespace morvane::faithful {

struct UncarriedStyle {
    std::string word;
    // False for a style that changes nothing a user of the Qt program sees
    // (DS_NOFAILCREATE, WS_EX_TRANSPARENT): a note rather than a warning.
    bool seen = true;
};

// The words of a control's style and extended style expressions (as written)
// that are not carried over, in order, each once. A word of the script's own
// (a macro) is left out when every bit of the style is carried.
std::vector<UncarriedStyle> ControlStylesNotCarried(const rc::DialogControl& control);

// The same for a dialog's STYLE.
std::vector<UncarriedStyle> DialogStylesNotCarried(const rc::Dialog& dialog);

}  // namespace morvane::faithful

// Which style words of a script the faithful forms carry over: the words
// written in a control's or a dialog's STYLE and EXSTYLE that no widget
// property, form property or Qt default stands for are reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::faithful {

// The words of a control's style and extended style expressions (as written)
// that are not carried over, in order, each once.
std::vector<std::string> ControlStyleWordsNotCarried(std::string_view styleText, std::string_view exStyleText);

// The same for a dialog's STYLE and EXSTYLE.
std::vector<std::string> DialogStyleWordsNotCarried(std::string_view styleText, std::string_view exStyleText);

}  // namespace morvane::faithful

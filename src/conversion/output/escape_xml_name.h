// How a name from the script (a dialog name, a control identifier) is written
// into a form, where it stands in element text and in double-quoted
// attributes alike.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// EscapeXmlText, and '"' as "&quot;" so the name cannot end an attribute
// early. Ordinary identifiers come out unchanged.
std::string EscapeXmlName(std::string_view name);

}  // namespace morvane

// The escaping of every text a form or settings file carries.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// "&" to "&amp;", then "<" to "&lt;", then ">" to "&gt;"; nothing else changes.
std::string EscapeXmlText(std::string_view text);

}  // namespace morvane

// The escaping of every text a form or settings file carries.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// "&" to "&amp;", then "<" to "&lt;", then ">" to "&gt;"; nothing else of a
// well-formed text changes. What an XML 1.0 document cannot carry at all (C0
// control characters other than tab, line feed and carriage return; encoded
// surrogates; U+FFFE and U+FFFF; bytes that are not UTF-8) becomes U+FFFD, so
// the file stays well-formed whatever the script held.
std::string EscapeXmlText(std::string_view text);

}  // namespace morvane

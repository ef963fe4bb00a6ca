// printf-style formatting limited to what the writers use: "%s" (text copied
// byte for byte) and "%d" (signed decimal). Arguments are typed, so a format
// and its values cannot disagree in kind at run time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace morvane {

using FormatArg = std::variant<std::string_view, std::int64_t>;

// Appends the formatted text to out. A placeholder without a matching argument
// is written as it stands; "%%" is a single percent sign.
void AppendFormatted(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace morvane

// The text of a string token as UTF-8: quotes and the L prefix removed, ""
// and the backslash escapes the resource compiler knows decoded, narrow text
// converted from the code page in force where the string was written.
#pragma once

#include <string>

#include "rc/tokenizer.h"

namespace morvane::rc {

bool IsWideString(const Token& token);
std::string DecodeStringLiteral(const Token& token);

}  // namespace morvane::rc

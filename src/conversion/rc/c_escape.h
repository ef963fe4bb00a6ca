// The escapes C gives the characters that have one of their own, shared by
// the writers that quote text as C does (the records dump, the generated C++).
// How the other control bytes are written is each writer's own.
#pragma once

#include <string_view>

namespace morvane::rc {

// "\\\"" for a quote, "\\\\" for a backslash, "\\n", "\\r", "\\t"; empty for any other character.
inline std::string_view CSimpleEscape(char c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {};
    }
}

}  // namespace morvane::rc

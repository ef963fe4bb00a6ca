// Integer literals and the C integer expressions of #if and #elif, evaluated
// over tokens whose macros are already expanded and whose `defined` is
// already replaced. The resource statements' own expressions are the parser's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rc/tokenizer.h"

namespace morvane::rc {

// Digits of `base` (up to 16, either letter case) with no prefix or suffix;
// nothing when one is not such a digit or there are none.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, unsigned base);

// C rules: 0x hex, a leading 0 octal, else decimal; u/U/l/L suffixes.
std::optional<std::uint64_t> ParseCInteger(std::string_view text);

// The resource compiler's rules: 0x hex, 0o octal, else decimal even with
// leading zeros; u/U/l/L suffixes.
std::optional<std::uint64_t> ParseRcInteger(std::string_view text);

struct ConditionResult {
    std::int64_t value = 0;
    std::string error;  // empty when the expression was well formed
};

// Identifiers left in the expression count as 0, as in C.
ConditionResult EvaluateCondition(const std::vector<Token>& tokens, int maxDepth);

}  // namespace morvane::rc

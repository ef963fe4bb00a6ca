/*
 * Converts field text to identifiers and 32-bit numbers without ever reporting failure: empty or
 * odd input still gives a defined value.
 */
#include "reader/field_values.h"

#include <limits>

namespace morvane {
namespace {

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string StoredIdentifier(std::string_view text)
{
    std::string stored;
    stored.reserve(text.size() + 1);
    // Only the first character counts, so a sign in front of the digits prevents the underscore.
    if (!text.empty() && IsDecimalDigit(text.front())) {
        stored += '_';
    }
    stored += text;
    return stored;
}

std::int32_t ParseIntegerField(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude one past the largest positive value, so the
    // most negative value is still exact and nothing can overflow.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Clamping on every turn keeps the next multiplication by ten far inside 64 bits, however
        // long the digit string is.
        if (magnitude > kLimit) {
            magnitude = kLimit;
        }
    }
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    // The limit itself fits only as a negative number: "-2147483648" is exact, while "2147483648"
    // becomes 2147483647.
    return static_cast<std::int32_t>(magnitude < kLimit ? magnitude : kLimit - 1);
}

}  // namespace morvane

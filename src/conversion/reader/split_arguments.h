// The comma-and-tab field splitter of dialog headers and control statements,
// with the quote handling of the resource language as the reader understands
// it, and the cleaning every field receives.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane {

inline constexpr std::size_t kMaxArgumentFields = 64;

using ArgumentFields = std::array<std::string_view, kMaxArgumentFields>;

// At most 64 fields, each cleaned, as views into text; the entries after the
// last field are empty, and an empty text gives one empty field. Returns the
// number of fields.
std::size_t SplitArgumentFields(std::string_view text, ArgumentFields& fields);

// Leading spaces dropped; then, when the field begins and ends with a double
// quote, both dropped (a lone double quote cleans to empty). Trailing spaces
// stay, so a quoted text followed by a blank keeps its quotes.
std::string_view CleanArgumentField(std::string_view field);

}  // namespace morvane

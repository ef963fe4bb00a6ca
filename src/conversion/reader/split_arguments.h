// The comma-and-tab field splitter of dialog headers and control statements,
// with the quote handling of the resource language as the reader understands
// it, and the cleaning every field receives.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

inline constexpr std::size_t kMaxArgumentFields = 64;

using ArgumentFields = std::array<std::string_view, kMaxArgumentFields>;

// At most 64 fields, each cleaned; an empty text gives one empty field.
std::vector<std::string> SplitArguments(std::string_view text);

// The same without copying: the cleaned fields as views into text, the
// entries after the last field empty. Returns the number of fields.
std::size_t SplitArgumentFields(std::string_view text, ArgumentFields& fields);

// Leading spaces dropped; then, when the field begins and ends with a double
// quote, both dropped (a lone double quote cleans to empty). Trailing spaces
// stay, so a quoted text followed by a blank keeps its quotes.
std::string_view CleanArgumentField(std::string_view field);

}  // namespace morvane

// The comma-and-tab field splitter of dialog headers and control statements,
// with the quote handling of the resource language as the reader understands
// it, and the cleaning every field receives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// At most 64 fields, each cleaned; an empty text gives one empty field.
std::vector<std::string> SplitArguments(std::string_view text);

// Leading spaces dropped; then, when the field begins and ends with a double
// quote, both dropped (a lone double quote cleans to empty). Trailing spaces
// stay, so a quoted text followed by a blank keeps its quotes.
std::string_view CleanArgumentField(std::string_view field);

}  // namespace morvane

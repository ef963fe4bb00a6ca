// How the fields of a dialog header or a control statement become record
// values: identifiers (with the underscore a leading digit needs) and numbers
// (read the way the C library's atoi reads them).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

// A resource identifier as stored: an underscore is put in front of one that
// begins with a decimal digit (100 becomes _100), so it can name a C++ class
// or object; anything else is kept unchanged (-1 stays -1).
std::string StoredIdentifier(std::string_view text);

// Leading white space skipped, an optional sign, then decimal digits up to
// the first other character; no digits give 0. Values beyond the 32-bit range
// saturate at its limits.
std::int32_t ParseIntegerField(std::string_view text);

}  // namespace morvane

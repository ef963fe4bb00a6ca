// Generates resource scripts of any size with the statement mix of a real
// editor-written script, for the benchmarks.
#pragma once

#include <string>

namespace morvane::bench {

// A script of dialogCount dialogs (about a dozen controls each, a design
// information block at the end) as UTF-16LE bytes with a byte-order mark and
// CR LF line ends, as the resource editor writes it.
std::string GenerateScript(int dialogCount);

// GenerateScript's script, generated once per size for the whole run.
const std::string& GeneratedScript(int dialogCount);

// What the generated script's resource.h holds: the SDK headers and the ids
// its controls use.
std::string GeneratedResourceHeader();

}  // namespace morvane::bench

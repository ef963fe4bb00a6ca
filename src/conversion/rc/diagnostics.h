// Adds a warning or an error to the records, in the order met. A flood from
// hostile input stops at a cap, and the last entry says so.
#pragma once

#include <string>

#include "rc/resource_records.h"

namespace morvane::rc {

constexpr std::size_t kMaxDiagnostics = 10000;

void Report(ScriptRecords& records, Severity severity, SourceLocation where, std::string message);

}  // namespace morvane::rc

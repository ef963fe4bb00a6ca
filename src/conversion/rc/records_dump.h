// A plain-text dump of the records for people and tests: one line per item,
// each starting with the file:line it came from, nested items indented.
#pragma once

#include <string>

#include "rc/resource_records.h"

namespace morvane::rc {

std::string DumpRecords(const ScriptRecords& records);

}  // namespace morvane::rc

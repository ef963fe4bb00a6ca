// Several scripts read into one set of records, for one project. Files and
// places are renumbered, so every diagnostic still names its own file. One
// application cannot hold two resources of one type, name and language: a
// later script's copy is left out with a warning, or, for a dialog, kept
// under a name of its own, so that both forms are converted.
#pragma once

#include <string_view>
#include <vector>

#include "pipeline/faithful_request.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane {

// Appends the records of a further script to `all`. Diagnostics it repeats
// word for word at the same place (a header both scripts include) are kept once.
void AppendScriptRecords(rc::ScriptRecords& all, rc::ScriptRecords script);

// The request's scripts read into one set of records, `scriptBytes` holding
// each one's bytes in the same order: what a project of them is made from.
rc::ScriptRecords ReadScriptSet(const FaithfulRequest& request, const std::vector<std::string_view>& scriptBytes,
                                rc::SourceFiles& files);

}  // namespace morvane

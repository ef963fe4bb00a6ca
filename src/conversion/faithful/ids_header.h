// Writes application_ids.h: the script's string and command ids as C++
// constants, so that code ported from the application keeps its own names
// (ApplicationStrings::text(IDS_READY), a switch over ID_FILE_OPEN...)
// without the script's #define header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rc/resource_records.h"

namespace morvane::faithful {

inline constexpr const char* kIdsHeaderName = "application_ids.h";
inline constexpr const char* kIdsNamespace = "ApplicationIds";

struct NamedId {
    std::string symbol;
    std::uint32_t value = 0;
};

struct ResourceIds {
    std::vector<NamedId> strings;   // string table ids that name no command, by value
    std::vector<NamedId> commands;  // menu, accelerator and tool bar ids, by value
};

// Every id written as a name a header defined, once per name, in any language.
// A name given two values keeps the first, with a warning; a name that cannot
// be a C++ constant is left out with a note.
ResourceIds CollectResourceIds(const rc::ScriptRecords& records, std::vector<rc::Diagnostic>& diagnostics);

// Empty when there is no id.
std::string IdsHeaderText(const ResourceIds& ids);

}  // namespace morvane::faithful

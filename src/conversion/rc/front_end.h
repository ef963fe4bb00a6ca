// The resource-script front end: preprocesses a script with its headers,
// tokenizes it and parses every resource into records. It reads files only
// through SourceFiles, so tests and the fuzz target can hand it memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rc/resource_records.h"

namespace morvane::rc {

struct FrontEndOptions {
    std::vector<std::string> includeDirs;  // -I, in order
    std::vector<std::string> defines;      // -D: "NAME" or "NAME=VALUE"
    std::vector<std::string> undefines;    // -U
    std::uint32_t codePage = 0;            // --code-page; 0: 1252 unless the script says otherwise
};

// Where included files come from: the disk in production, memory in tests.
class SourceFiles {
public:
    virtual ~SourceFiles() = default;
    // The bytes of a regular file, or nothing when there is none at `path`.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // The names in a folder ("" is the current one), sorted; empty when it
    // cannot be listed. Lets names that differ in letter case be found.
    virtual std::vector<std::string> List(const std::string& folder)
    {
        (void)folder;
        return {};
    }
};

// Parses the script `scriptBytes` read from `scriptPath`. Never throws; what
// goes wrong is in the records' diagnostics.
ScriptRecords ReadScriptRecords(const std::string& scriptPath, std::string_view scriptBytes,
                                const FrontEndOptions& options, SourceFiles& files);

// "file:line:column: warning: message" (column left out when unknown).
std::string FormatDiagnostic(const ScriptRecords& records, const Diagnostic& diagnostic);

}  // namespace morvane::rc

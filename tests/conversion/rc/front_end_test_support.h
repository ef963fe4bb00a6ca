// Runs the front end over a script held in memory, with headers in memory.
#pragma once

#include <map>
#include <string>

#include "rc/front_end.h"
#include "rc/memory_source_files.h"
#include "rc/records_dump.h"

namespace morvane::rc::test {

inline ScriptRecords Read(const std::string& script, std::map<std::string, std::string> headers = {},
                          const FrontEndOptions& options = {})
{
    MemorySourceFiles files(std::move(headers));
    return ReadScriptRecords("test.rc", script, options, files);
}

// Every diagnostic, formatted, one per line.
inline std::string Diagnostics(const ScriptRecords& records)
{
    std::string text;
    for (const Diagnostic& diagnostic : records.diagnostics) {
        text += FormatDiagnostic(records, diagnostic) + "\n";
    }
    return text;
}

}  // namespace morvane::rc::test

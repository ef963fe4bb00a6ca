#include "rc/memory_source_files.h"

namespace morvane::rc {

std::optional<std::string> MemorySourceFiles::Read(const std::string& path)
{
    const auto it = files_.find(path);
    if (it == files_.end()) {
        return std::nullopt;
    }
    return it->second;
}

ScriptRecords ReadScriptRecordsFromBytes(std::string_view bytes)
{
    MemorySourceFiles files({
        {"resource.h", "#pragma once\n#define IDD_MAIN 100\n#define IDC_EDIT 1001\n#include \"a.h\"\n"},
        {"a.h", "#ifndef A_H\n#define A_H\n#define TWICE(x) ((x) + (x))\n#include \"b.h\"\n#endif\n"},
        {"b.h", "#define B_STYLE (WS_CHILD | WS_VISIBLE)\n#define CAT(a, b) a ## b\n#define STR(a) #a\n"},
        {"cycle.h", "#include \"cycle.h\"\n"},
    });
    FrontEndOptions options;
    options.defines = {"FUZZ=1"};
    return ReadScriptRecords("fuzz.rc", bytes, options, files);
}

}  // namespace morvane::rc

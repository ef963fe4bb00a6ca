/*
 * Serves files from a map of paths to contents and runs the front end on bytes with a small fixed
 * set of headers. Folders exist only as leading parts of the stored paths.
 */
#include "rc/memory_source_files.h"

#include <set>

namespace morvane::rc {

std::optional<std::string> MemorySourceFiles::Read(const std::string& path)
{
    const auto it = files_.find(path);
    if (it == files_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> MemorySourceFiles::List(const std::string& folder)
{
    // Folders are the paths' leading parts.
    const std::string prefix = folder.empty() ? std::string() : (folder.back() == '/' ? folder : folder + "/");
    // The set sorts the names and merges repeats: with "res/a.h" and "res/b.h" stored, listing ""
    // gives "res" once.
    std::set<std::string> names;
    for (const auto& [path, bytes] : files_) {
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) {
            const std::string rest = path.substr(prefix.size());
            names.insert(rest.substr(0, rest.find('/')));
        }
    }
    return {names.begin(), names.end()};
}

ScriptRecords ReadScriptRecordsFromBytes(std::string_view bytes)
{
    // The headers include one another in a chain, resource.h to a.h to b.h, with macros that paste
    // and stringize; cycle.h includes itself, which exercises endless inclusion.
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

// SourceFiles held in memory, for tests and the fuzz target, and the front
// end run over bytes with such a set of headers.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rc/front_end.h"

namespace morvane::rc {

class MemorySourceFiles : public SourceFiles {
public:
    MemorySourceFiles() = default;
    explicit MemorySourceFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    void Add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
    std::optional<std::string> Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;

private:
    std::map<std::string, std::string> files_;
};

// The front end over `bytes` as "fuzz.rc", with a few headers in memory that
// include each other ("resource.h", "a.h", "b.h", "cycle.h") so the include
// machinery is reached too.
ScriptRecords ReadScriptRecordsFromBytes(std::string_view bytes);

}  // namespace morvane::rc

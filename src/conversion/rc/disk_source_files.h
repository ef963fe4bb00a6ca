// The production SourceFiles: reads regular files from the disk, nothing else
// (no folders, devices or pipes, which could block or never end), and lists
// folders, each once a conversion.
#pragma once

#include <map>

#include "rc/front_end.h"

namespace morvane::rc {

class DiskSourceFiles : public SourceFiles {
public:
    std::optional<std::string> Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;

private:
    std::map<std::string, std::vector<std::string>> listings_;
};

}  // namespace morvane::rc

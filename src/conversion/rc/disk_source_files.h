// The production SourceFiles: reads regular files from the disk, nothing else
// (no folders, devices or pipes, which could block or never end).
#pragma once

#include "rc/front_end.h"

namespace morvane::rc {

class DiskSourceFiles : public SourceFiles {
public:
    std::optional<std::string> Read(const std::string& path) override;
};

}  // namespace morvane::rc

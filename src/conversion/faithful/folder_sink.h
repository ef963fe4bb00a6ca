// The production FileSink: each finished file written whole into the output
// folder, never outside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "faithful/faithful_conversion.h"

namespace morvane::faithful {

// Writes `contents` as the file `fileName` of `folder`, in text mode (the
// platform's line ends) unless binary. A name that could lead outside the
// folder is refused.
bool WriteOutputFile(const std::string& folder, const std::string& fileName, std::string_view contents, bool binary);

class FolderSink : public FileSink {
public:
    explicit FolderSink(std::string folder) : folder_(std::move(folder)) {}
    bool Write(const std::string& name, std::string_view contents, bool binary) override;

    // The paths of the files that could not be written, in order.
    const std::vector<std::string>& Failed() const { return failed_; }

private:
    std::string folder_;
    std::vector<std::string> failed_;
};

}  // namespace morvane::faithful

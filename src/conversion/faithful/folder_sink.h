// The production FileSink: each file written into the output folder through
// the core's output-file rules, never outside it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "faithful/faithful_conversion.h"
#include "output/output_folder.h"

namespace morvane::faithful {

class FolderSink : public FileSink {
public:
    explicit FolderSink(OutputFolder& folder) : folder_(folder) {}
    bool Write(const std::string& name, std::string_view contents, bool binary) override;
    std::unique_ptr<OutputStream> CreateText(const std::string& name) override;

    // The paths of the files that could not be written, in order.
    const std::vector<std::string>& Failed() const { return failed_; }

private:
    OutputFolder& folder_;
    std::vector<std::string> failed_;
};

}  // namespace morvane::faithful

// The output folder of a real run: files on disk, opened in text mode so that
// "\n" becomes the platform's line end, or in binary mode for copied pictures.
#pragma once

#include <memory>
#include <string>

#include "output/output_folder.h"

namespace morvane {

class DiskFolder : public OutputFolder {
public:
    using OutputFolder::OutputFolder;

    // A folder (or device) of the same name is refused rather than opened.
    std::unique_ptr<OutputStream> Create(const std::string& fileName) override;
    std::unique_ptr<OutputStream> CreateBinary(const std::string& fileName) override;

private:
    std::unique_ptr<OutputStream> Open(const std::string& fileName, FileMode mode);
};

}  // namespace morvane

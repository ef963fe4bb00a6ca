// Output folders that keep their files in memory: one for tests and the fuzz
// target, and one that fails on demand, for the paths a write error takes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "output/output_folder.h"

namespace morvane {

class MemoryFolder : public OutputFolder {
public:
    explicit MemoryFolder(std::string directory = "/memory/") : OutputFolder("", std::move(directory)) {}

    std::unique_ptr<OutputStream> Create(const std::string& fileName) override;

    // file name -> contents; a file written twice keeps its last contents.
    std::map<std::string, std::string> files;
};

// Like MemoryFolder, except for the files named in `failures`: those cannot
// be opened, or open and then fail to be written.
class FailingFolder : public MemoryFolder {
public:
    enum class Failure {
        Open,
        Write,
    };

    using MemoryFolder::MemoryFolder;

    std::unique_ptr<OutputStream> Create(const std::string& fileName) override;

    std::map<std::string, Failure> failures;
};

}  // namespace morvane

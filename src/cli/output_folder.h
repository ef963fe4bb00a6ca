// The OUTPUT_DIR argument made into the folder a run writes to: created when
// missing, absolute and lexically normalised, so "out" and "out/" name the
// same folder and give the same output.
#pragma once

#include <string>

namespace morvane::cli {

struct PreparedFolder {
    bool ready = false;
    std::string folder;  // UTF-8, without a trailing separator (the run appends one)
    std::string error;   // why the folder cannot be used, when not ready
};

PreparedFolder PrepareOutputFolder(const std::string& argument);

}  // namespace morvane::cli

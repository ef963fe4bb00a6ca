// The Qt Creator user-settings file, so the project opens already configured
// with one kit and its Debug, Release and Profile builds.
#pragma once

#include <string_view>

#include "output/output_file.h"

namespace morvane {

// Writes project name + ".pro.user" into the output folder, with the target's
// drive and directory in its build and run paths.
void WriteCreatorSettings(OutputTarget& target, std::string_view projectName);

// The whole settings document for the given output drive, directory and
// project name, each escaped for XML, into an open file.
void PrintCreatorSettings(OutputFile& file, std::string_view drive, std::string_view directory,
                          std::string_view projectName);

}  // namespace morvane

// The Qt Creator user-settings file, so the project opens already configured
// with one kit and its Debug, Release and Profile builds.
#pragma once

#include <string_view>

#include "forms/output_file.h"

namespace morvane {

void WriteCreatorSettings(OutputTarget& target, std::string_view projectName);

}  // namespace morvane

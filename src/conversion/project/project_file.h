// The qmake project file and the generated application's main.cpp.
#pragma once

#include <string_view>

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

void WriteProjectFile(OutputTarget& target, std::string_view projectName, const DialogList& dialogs);
void WriteMainSource(OutputTarget& target);

}  // namespace morvane

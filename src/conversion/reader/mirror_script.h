// Writes the dialog list back as a resource-script-like text, so the user can
// see what the reader understood. Nothing reads it back.
#pragma once

#include <string_view>

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

// Writes <projectName>_mirror.rc; a file that cannot be created is skipped
// without a message.
void WriteMirrorScript(OutputTarget& target, std::string_view projectName, const DialogList& dialogs);

}  // namespace morvane

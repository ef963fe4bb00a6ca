// The generated application's main window: a list of every converted dialog
// and a button that opens the selected one.
#pragma once

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

void WriteMainWindowForm(OutputTarget& target);
void WriteMainWindowSource(OutputTarget& target, const DialogList& dialogs);
void WriteMainWindowHeader(OutputTarget& target);

}  // namespace morvane

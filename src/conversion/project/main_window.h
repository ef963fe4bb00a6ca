// The generated application's main window: a list of every converted dialog
// and a button that opens the selected one.
#pragma once

#include "forms/output_file.h"
#include "model/dialog_info.h"

namespace morvane {

void WriteMainWindowForm(OutputTarget& target);
void WriteMainWindowSource(OutputTarget& target, const DialogList& dialogs);
void WriteMainWindowHeader(OutputTarget& target);

}  // namespace morvane

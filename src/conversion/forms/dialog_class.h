// The small QDialog class around each form: a header declaring the class
// with a pointer to the form's generated Ui class, and a source that sets the
// form up in the constructor and deletes it in the destructor.
#pragma once

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

// name.h; a file that cannot be written is reported and skipped.
void WriteDialogHeader(OutputTarget& target, const DialogInfo& dialog);

// name.cpp; a file that cannot be written is reported and skipped.
void WriteDialogSource(OutputTarget& target, const DialogInfo& dialog);

}  // namespace morvane

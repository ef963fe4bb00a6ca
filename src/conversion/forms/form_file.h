// The Qt Designer form of one dialog: the head (a QDialog of the dialog's
// name, size and title), the widgets, the closing text; then the dialog's
// class sources. Also the scale from dialog units to form pixels.
#pragma once

#include <cstdint>

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

// Dialog units to pixels: times 2 on both axes, for positions and sizes,
// wrapping as a 32-bit integer.
std::int32_t ScaleToPixels(std::int32_t dialogUnits);

// Writes name.ui, then name.h and name.cpp. False when the form could not be
// opened or written (then the class sources are not written); a class source
// that fails is reported by its writer and does not change the result.
bool WriteDialogFiles(OutputTarget& target, DialogInfo& dialog);

// The head of a form, up to and including the window title.
void WriteFormHeader(OutputFile& file, const DialogInfo& dialog);

}  // namespace morvane

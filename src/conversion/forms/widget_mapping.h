// The widgets between the head and the closing text of a form: the Qt class
// of each control (by its kind, or by its style bits for a CONTROL
// statement), the few fixed properties of each class, and the moving of
// controls into the group box whose area holds their top-left corner.
// Controls without a Qt counterpart are left out.
#pragma once

#include <string_view>

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

// Each group box with the controls inside it first (boxes never nest), then
// every control not yet placed, in script order. Changes the records: x and y
// of a control moved into a box become relative to the box, combo boxes get
// their one-line height, and placed is set.
void WriteFormControls(OutputFile& file, DialogInfo& dialog);

// Start tag, geometry and (when the control has one) text or title property.
void WriteWidgetStart(OutputFile& file, const ControlInfo& control, std::string_view qtClass);

// The whole widget of one control by its kind; nothing for a group box.
void WriteControlWidget(OutputFile& file, ControlInfo& control);

// The whole widget of a CONTROL statement by the first of its style bits that
// has a Qt class; a control without one is dropped, with a diagnostic unless
// its window class is one known to have no counterpart.
void WriteCustomControlWidget(OutputFile& file, ControlInfo& control);

}  // namespace morvane

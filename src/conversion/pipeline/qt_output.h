// Filters and orders the dialog list, has every dialog's form and class
// written, then the project files.
#pragma once

#include <array>
#include <string_view>

#include "model/dialog_info.h"
#include "output/output_file.h"

namespace morvane {

// Dialogs of these names are never converted.
inline constexpr std::array<std::string_view, 4> ExcludedDialogNames = {"PLAN_BOARD", "START_DECK", "QUERY_DISPATCH",
                                                                        "IDD_RANGEBAR"};

// Removes excluded dialogs, sorts the rest by name without regard to case
// (stable), writes their files and then the project files. A form file that
// cannot be written stops it early; the list keeps every accepted record.
void WriteQtOutput(OutputTarget& target, std::string_view projectName, DialogList& dialogs);

// The six project files around the dialogs' own: the qmake project, the main
// window's form, source and header, main.cpp and the Qt Creator settings. A
// file that cannot be opened is reported and the others are still written.
void WriteProjectFiles(OutputTarget& target, std::string_view projectName, const DialogList& dialogs);

}  // namespace morvane

// Parses one statement of a dialog body into a ControlInfo and appends it to
// the dialog's controls when its keyword is one of the ten stored kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/dialog_info.h"

namespace morvane {

void ParseControlStatement(DialogInfo& dialog, std::string_view keyword, std::string_view arguments, bool continued,
                           std::int32_t line, ConversionSink& sink);

}  // namespace morvane

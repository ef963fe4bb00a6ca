// Reads a resource script line by line into the dialog list: every DIALOG and
// DIALOGEX template with its STYLE, CAPTION and FONT lines and its control
// statements. Keyword-driven, not a grammar: no preprocessing, no braces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/dialog_info.h"

namespace morvane {

// Appends the dialogs of a script, given as the raw bytes of its file.
void ReadResourceScript(std::string_view bytes, DialogList& dialogs, ConversionSink& sink);

// Converts until a NUL unit, the end of text, or (tested before each unit)
// 4,096 bytes written; returns the number of bytes appended to out. A valid
// surrogate pair becomes one four-byte sequence; an unpaired surrogate keeps
// the three-byte form of its own value.
std::size_t Utf16ToUtf8(std::u16string_view text, std::string& out);

}  // namespace morvane

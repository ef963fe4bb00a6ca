// Parses one statement of a dialog body into a ControlInfo and appends it to
// the dialog's controls when its keyword is one of the ten stored kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/dialog_info.h"

namespace morvane {

// The four forms the stored statements take, shared by the parser and the
// mirror script writer.
enum class StatementShape {
    None,          // not a stored kind
    NoText,        // EDITTEXT, COMBOBOX, LISTBOX: id, x, y, width, height [, style]
    PushButton,    // DEFPUSHBUTTON, PUSHBUTTON: text, id, x, y, width, height [, style]
    Generic,       // CONTROL: text, id, class, style, x, y, width, height
    TextStatement  // LTEXT, GROUPBOX, CTEXT, RTEXT: as push buttons, with a numeric style before an extended one
};

StatementShape ShapeOfKind(ControlKind kind);

// The code of a statement keyword (exact, case-sensitive); Unlisted for a
// word outside the table.
ControlKind ControlKindOfKeyword(std::string_view keyword);

// Unknown keywords are reported; recognised ones that are not stored (the
// design-information words, RADIOBUTTON, ICON) are dropped silently. A
// statement with fewer fields than its form is stored with empty text and 0
// for what is missing.
void ParseControlStatement(DialogInfo& dialog, std::string_view keyword, std::string_view arguments, bool continued,
                           std::int32_t line, ConversionSink& sink);

}  // namespace morvane

// The machine-readable report of a faithful conversion
// (<project>_conversion.json): per dialog and control where it stands in the
// script, its Windows class and styles, the widget it became, its rectangle in
// dialog units and pixels, and what was not carried over.
#pragma once

#include <string>
#include <string_view>

#include "faithful/dialog_form.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

class ConversionReport {
public:
    explicit ConversionReport(const rc::ScriptRecords& records) : records_(records) {}

    void AddDialog(const rc::Dialog& dialog, const DialogForm& form);
    void AddNote(const rc::Diagnostic& diagnostic);
    std::string Text() const;

private:
    std::string Where(const rc::SourceLocation& where) const;

    const rc::ScriptRecords& records_;
    std::string dialogs_;
    std::string notes_;
};

std::string JsonString(std::string_view text);

}  // namespace morvane::faithful

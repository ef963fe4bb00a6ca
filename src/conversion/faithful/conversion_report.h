// The machine-readable report of a faithful conversion
// (<project>_conversion.json): per dialog and control where it stands in the
// script, its Windows class and styles, the widget it became, its rectangle in
// dialog units and pixels, and what was not carried over. It is written out
// as it grows, since on a large script it is the largest file of the project.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "faithful/dialog_form.h"
#include "output/output_folder.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

class ConversionReport {
public:
    // Writes the report to `out` in large pieces as it is added; with no
    // stream (a file that could not be opened) the pieces are dropped.
    ConversionReport(const rc::ScriptRecords& records, OutputStream* out);

    // Every dialog comes before the first note.
    void AddDialog(const rc::Dialog& dialog, const DialogForm& form);
    void AddNote(const rc::Diagnostic& diagnostic);
    // Writes the closing; closing the stream is left to its owner.
    void Finish();

private:
    void AppendWhere(const rc::SourceLocation& where);
    void EndDialogs();
    void Flush(std::size_t atLeast);

    const rc::ScriptRecords& records_;
    OutputStream* out_;
    std::string text_;  // on its way to out_
    bool anyDialog_ = false;
    bool inNotes_ = false;
    bool anyNote_ = false;
};

std::string JsonString(std::string_view text);

}  // namespace morvane::faithful

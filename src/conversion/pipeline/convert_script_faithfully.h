// The faithful conversion of a script (or several), from its bytes to the files of a Qt
// Widgets project: the front end's records, converted into the output folder.
// The command-line converter and the workbench both convert faithfully
// through this one function and report from its one result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/output_folder.h"
#include "pipeline/faithful_outcome.h"
#include "pipeline/faithful_request.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane {

// One diagnostic as a whole line: "file:line: warning: message".
struct FaithfulDiagnostic {
    rc::Severity severity = rc::Severity::Warning;
    std::string text;
};

struct FaithfulConversion {
    FaithfulOutcome outcome = FaithfulOutcome::Converted;
    std::string firstError;                       // for NotAScript: the first error line, if there was one
    int dialogsConverted = 0;                     // forms written or attempted
    std::vector<FaithfulDiagnostic> diagnostics;  // warnings and errors, in file and line order
    std::vector<std::string> unwrittenFiles;      // paths as messages name them, in order

    bool HasErrors() const;
};

// Converts the request's scripts, `scriptBytes` holding each one's bytes in
// the same order, into `folder`: several scripts become one project. The
// files that could not be written are returned rather than reported, since
// the callers word that differently. An input in which no resource could be
// read (a binary file, an empty one) writes nothing.
FaithfulConversion ConvertScriptFaithfully(const FaithfulRequest& request,
                                           const std::vector<std::string_view>& scriptBytes, rc::SourceFiles& files,
                                           OutputFolder& folder);

// The same for a request of one script.
inline FaithfulConversion ConvertScriptFaithfully(const FaithfulRequest& request, std::string_view scriptBytes,
                                                  rc::SourceFiles& files, OutputFolder& folder)
{
    return ConvertScriptFaithfully(request, std::vector<std::string_view>{scriptBytes}, files, folder);
}

// The same from records already read (the fuzz target's way in): the forms,
// classes, application parts, project files and report. Resource files are
// read through `files`.
FaithfulConversion ConvertRecordsFaithfully(const rc::ScriptRecords& records, const FaithfulRequest& request,
                                            rc::SourceFiles& files, OutputFolder& folder);

}  // namespace morvane

/*
 * Runs the front end over one script and formats its diagnostics as text. The preprocessor is
 * started on the script before the parser, built on top of it, runs; both are given the same
 * records, which are then returned.
 */
#include "rc/front_end.h"

#include "rc/parser.h"
#include "rc/preprocessor.h"

namespace morvane::rc {

ScriptRecords ReadScriptRecords(const std::string& scriptPath, std::string_view scriptBytes,
                                const FrontEndOptions& options, SourceFiles& files)
{
    ScriptRecords records;
    const PreprocessorLimits limits;
    Preprocessor preprocessor(records, options, files, limits);
    preprocessor.Start(scriptPath, scriptBytes);
    Parser parser(preprocessor, records, limits.expressionDepth);
    parser.Run();
    return records;
}

std::string FormatDiagnostic(const ScriptRecords& records, const Diagnostic& diagnostic)
{
    const SourceLocation& where = diagnostic.where;
    // A file index outside the records' list stands for a place in no file, and this check also
    // keeps the lookup in bounds. A full prefix looks like "app.rc:12:5: error: ".
    std::string text = where.file < records.files.size() ? records.files[where.file] : std::string("<command line>");
    text += ':' + std::to_string(where.line);
    if (where.column != 0) {
        text += ':' + std::to_string(where.column);
    }
    text += diagnostic.severity == Severity::Error  ? ": error: "
            : diagnostic.severity == Severity::Note ? ": note: "
                                                    : ": warning: ";
    text += diagnostic.message;
    return text;
}

}  // namespace morvane::rc

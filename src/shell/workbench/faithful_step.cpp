/*
 * Runs one conversion and reports on it: files are written through folder, while diagnostics and
 * then at most one message go to sink. Input that is not a script sends nothing to sink; its first
 * error travels in the returned value instead.
 */
#include "workbench/faithful_step.h"

#include "pipeline/convert_script_faithfully.h"
#include "rc/disk_source_files.h"

namespace morvane {
namespace {

constexpr char kUnableToWrite[] = "Unable to open output file ";

}  // namespace

ScriptConversion ConvertFaithfulScript(const FaithfulRequest& request, const std::vector<std::string_view>& scripts,
                                       OutputFolder& folder, ConversionSink& sink)
{
    rc::DiskSourceFiles files;
    const FaithfulConversion result = ConvertScriptFaithfully(request, scripts, files, folder);
    if (result.outcome == FaithfulOutcome::NotAScript) {
        // Nothing was written; the run's closing words name the first error.
        return {.faithfulOutcome = result.outcome, .firstError = result.firstError};
    }
    for (const FaithfulDiagnostic& diagnostic : result.diagnostics)
        sink.SendDiagnostic(diagnostic.text + "\n");
    // Names the first script even when the request holds several; front() needs at least one.
    if (result.outcome == FaithfulOutcome::NoDialogs)
        sink.SendDiagnostic(request.scripts.front().path +
                            " has no DIALOG or DIALOGEX; only its other resources were converted\n");

    // One message for all unwritten files, rather than one box per file.
    std::string failed;
    // The inner parentheses build a std::string first, since two C strings cannot be added. Two
    // failed paths give two lines, with no newline after the last.
    for (const std::string& path : result.unwrittenFiles)
        failed += (failed.empty() ? "" : "\n") + (kUnableToWrite + path);
    if (!failed.empty())
        sink.ShowMessage(failed, MessageKind::Problem);
    // Unwritten files leave the outcome as it was; failedFiles alone tells of them.
    return {.dialogsConverted = result.dialogsConverted,
            .failedFiles = static_cast<int>(result.unwrittenFiles.size()),
            .faithfulOutcome = result.outcome};
}

}  // namespace morvane

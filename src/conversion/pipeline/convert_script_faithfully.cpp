#include "pipeline/convert_script_faithfully.h"

#include <filesystem>

#include "faithful/faithful_conversion.h"
#include "faithful/folder_sink.h"

namespace morvane {
namespace {

void SendDiagnostics(const rc::ScriptRecords& records, const std::vector<rc::Diagnostic>& diagnostics,
                     ConversionSink& sink)
{
    for (const rc::Diagnostic& diagnostic : diagnostics) {
        sink.SendDiagnostic(rc::FormatDiagnostic(records, diagnostic) + "\n");
    }
}

}  // namespace

std::string ScriptFolderOf(std::string_view scriptPath)
{
    const std::u8string text(scriptPath.begin(), scriptPath.end());
    const std::u8string folder = std::filesystem::path(text).parent_path().u8string();
    return std::string(folder.begin(), folder.end());
}

FaithfulScriptConversion ConvertScriptFaithfully(const std::string& scriptPath, std::string_view scriptBytes,
                                                 const rc::FrontEndOptions& frontEnd,
                                                 std::optional<rc::LanguageId> language, rc::SourceFiles& files,
                                                 OutputFolder& folder, ConversionSink& sink, bool absolutePlacement)
{
    const rc::ScriptRecords records = rc::ReadScriptRecords(scriptPath, scriptBytes, frontEnd, files);

    faithful::FaithfulOptions options;
    options.projectName = scriptPath;
    options.scriptFolder = ScriptFolderOf(scriptPath);
    options.includeDirs = frontEnd.includeDirs;
    options.language = language;
    options.absolutePlacement = absolutePlacement;
    faithful::FolderSink written(folder);
    const faithful::FaithfulResult result = faithful::ConvertFaithfully(records, options, files, written);
    SendDiagnostics(records, records.diagnostics, sink);
    SendDiagnostics(records, result.diagnostics, sink);
    return {.counts = {.dialogsConverted = result.dialogs, .failedFiles = result.failedFiles},
            .unwrittenFiles = written.Failed()};
}

}  // namespace morvane

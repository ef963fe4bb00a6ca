#include "workbench/faithful_step.h"

#include <filesystem>
#include <vector>

#include "faithful/faithful_conversion.h"
#include "faithful/folder_sink.h"
#include "rc/disk_source_files.h"
#include "rc/front_end.h"

namespace morvane {
namespace {

constexpr char kUnableToWrite[] = "Unable to open output file ";

std::string FolderOf(const std::string& path)
{
    const std::u8string text(path.begin(), path.end());
    const std::u8string folder = std::filesystem::path(text).parent_path().u8string();
    return std::string(folder.begin(), folder.end());
}

void SendDiagnostics(const rc::ScriptRecords& records, const std::vector<rc::Diagnostic>& diagnostics,
                     ConversionSink& sink)
{
    for (const rc::Diagnostic& diagnostic : diagnostics)
        sink.SendDiagnostic(rc::FormatDiagnostic(records, diagnostic) + "\n");
}

}  // namespace

ScriptConversion ConvertFaithfulScript(const std::string& inputPath, std::string_view scriptBytes, OutputFolder& folder,
                                       ConversionSink& sink)
{
    // A script's own headers (resource.h and the like) sit beside it.
    const std::string scriptFolder = FolderOf(inputPath);
    rc::DiskSourceFiles files;
    rc::FrontEndOptions frontEnd;
    frontEnd.includeDirs = {scriptFolder};
    const rc::ScriptRecords records = rc::ReadScriptRecords(inputPath, scriptBytes, frontEnd, files);

    faithful::FaithfulOptions options;
    options.projectName = inputPath;
    options.scriptFolder = scriptFolder;
    options.includeDirs = frontEnd.includeDirs;
    faithful::FolderSink written(folder);
    const faithful::FaithfulResult result = faithful::ConvertFaithfully(records, options, files, written);
    SendDiagnostics(records, records.diagnostics, sink);
    SendDiagnostics(records, result.diagnostics, sink);

    // One message for all unwritten files, rather than one box per file.
    std::string failed;
    for (const std::string& path : written.Failed())
        failed += (failed.empty() ? "" : "\n") + (kUnableToWrite + path);
    if (!failed.empty())
        sink.ShowMessage(failed, MessageKind::Problem);
    return {result.dialogs, result.failedFiles};
}

}  // namespace morvane

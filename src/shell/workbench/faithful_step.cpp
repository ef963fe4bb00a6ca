#include "workbench/faithful_step.h"

#include "pipeline/convert_script_faithfully.h"
#include "rc/disk_source_files.h"

namespace morvane {
namespace {

constexpr char kUnableToWrite[] = "Unable to open output file ";

}  // namespace

ScriptConversion ConvertFaithfulScript(const std::string& inputPath, std::string_view scriptBytes, OutputFolder& folder,
                                       ConversionSink& sink)
{
    // A script's own headers (resource.h and the like) sit beside it.
    rc::FrontEndOptions frontEnd;
    frontEnd.includeDirs = {ScriptFolderOf(inputPath)};
    rc::DiskSourceFiles files;
    const FaithfulScriptConversion result =
        ConvertScriptFaithfully(inputPath, scriptBytes, frontEnd, std::nullopt, files, folder, sink);

    // One message for all unwritten files, rather than one box per file.
    std::string failed;
    for (const std::string& path : result.unwrittenFiles)
        failed += (failed.empty() ? "" : "\n") + (kUnableToWrite + path);
    if (!failed.empty())
        sink.ShowMessage(failed, MessageKind::Problem);
    return result.counts;
}

}  // namespace morvane

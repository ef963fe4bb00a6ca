#include "faithful_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "exit_status.h"
#include "faithful/faithful_conversion.h"
#include "faithful/folder_sink.h"
#include "output/disk_folder.h"
#include "rc/disk_source_files.h"
#include "rc/front_end.h"
#include "rc/records_dump.h"

namespace morvane::cli {
namespace {

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

struct ReadScript {
    bool read = false;
    rc::ScriptRecords records;
};

ReadScript ReadRecords(const CliRequest& request, rc::SourceFiles& files)
{
    ReadScript result;
    const std::optional<std::string> bytes = files.Read(request.inputPath);
    if (!bytes) {
        Print(stderr, "morvane-convert: cannot read '" + request.inputPath + "'\n");
        return result;
    }
    rc::FrontEndOptions options;
    options.includeDirs = request.includeDirs;
    options.defines = request.defines;
    options.undefines = request.undefines;
    options.codePage = request.codePage;
    result.records = rc::ReadScriptRecords(request.inputPath, *bytes, options, files);
    result.read = true;
    return result;
}

void PrintDiagnostics(const rc::ScriptRecords& records, const std::vector<rc::Diagnostic>& diagnostics)
{
    for (const rc::Diagnostic& diagnostic : diagnostics) {
        Print(stderr, rc::FormatDiagnostic(records, diagnostic) + "\n");
    }
}

}  // namespace

int RunRecordsDump(const CliRequest& request)
{
    rc::DiskSourceFiles files;
    const ReadScript script = ReadRecords(request, files);
    if (!script.read) {
        return kExitUsageOrInput;
    }
    if (!request.quiet) {
        PrintDiagnostics(script.records, script.records.diagnostics);
    }
    Print(stdout, rc::DumpRecords(script.records));
    return kExitAllWritten;
}

int RunFaithfulConversion(const CliRequest& request, const std::string& outputFolder)
{
    faithful::FaithfulOptions options;
    if (!request.language.empty()) {
        options.language = faithful::ParseLanguage(request.language);
        if (!options.language) {
            Print(stderr,
                  "morvane-convert: --language takes a number or PRIMARY,SUB, not '" + request.language + "'\n");
            Print(stderr, UsageHint());
            return kExitUsageOrInput;
        }
    }
    rc::DiskSourceFiles files;
    const ReadScript script = ReadRecords(request, files);
    if (!script.read) {
        return kExitUsageOrInput;
    }
    options.projectName = request.inputPath;
    const std::u8string path(request.inputPath.begin(), request.inputPath.end());
    const std::u8string folder = std::filesystem::path(path).parent_path().u8string();
    options.scriptFolder.assign(folder.begin(), folder.end());
    options.includeDirs = request.includeDirs;

    DiskFolder output("", outputFolder);
    faithful::FolderSink sink(output);
    const faithful::FaithfulResult result = faithful::ConvertFaithfully(script.records, options, files, sink);
    if (!request.quiet) {
        PrintDiagnostics(script.records, script.records.diagnostics);
        PrintDiagnostics(script.records, result.diagnostics);
    }
    for (const std::string& failed : sink.Failed()) {
        Print(stderr, "Unable to open output file " + failed + "\n");
    }
    Print(stdout, "Done\n" + std::to_string(result.dialogs) + " dialogs converted\n");
    return result.failedFiles > 0 ? kExitSomeFilesFailed : kExitAllWritten;
}

}  // namespace morvane::cli

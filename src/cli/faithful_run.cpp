#include "faithful_run.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli_host.h"
#include "exit_status.h"
#include "faithful/faithful_conversion.h"
#include "output/disk_folder.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/disk_source_files.h"
#include "rc/front_end.h"
#include "rc/records_dump.h"

namespace morvane::cli {
namespace {

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

std::optional<std::string> ReadScriptBytes(const CliRequest& request, rc::SourceFiles& files)
{
    std::optional<std::string> bytes = files.Read(request.inputPath);
    if (!bytes) {
        Print(stderr, "morvane-convert: cannot read '" + request.inputPath + "'\n");
    }
    return bytes;
}

rc::FrontEndOptions FrontEndOptionsOf(const CliRequest& request)
{
    rc::FrontEndOptions options;
    options.includeDirs = request.includeDirs;
    options.defines = request.defines;
    options.undefines = request.undefines;
    options.codePage = request.codePage;
    return options;
}

}  // namespace

int RunRecordsDump(const CliRequest& request)
{
    rc::DiskSourceFiles files;
    const std::optional<std::string> bytes = ReadScriptBytes(request, files);
    if (!bytes) {
        return kExitUsageOrInput;
    }
    const rc::ScriptRecords records =
        rc::ReadScriptRecords(request.inputPath, *bytes, FrontEndOptionsOf(request), files);
    if (!request.quiet) {
        for (const rc::Diagnostic& diagnostic : records.diagnostics) {
            Print(stderr, rc::FormatDiagnostic(records, diagnostic) + "\n");
        }
    }
    Print(stdout, rc::DumpRecords(records));
    return kExitAllWritten;
}

int RunFaithfulConversion(const CliRequest& request, const std::string& outputFolder)
{
    std::optional<rc::LanguageId> language;
    if (!request.language.empty()) {
        language = faithful::ParseLanguage(request.language);
        if (!language) {
            Print(stderr,
                  "morvane-convert: --language takes a number or PRIMARY,SUB, not '" + request.language + "'\n");
            Print(stderr, UsageHint());
            return kExitUsageOrInput;
        }
    }
    rc::DiskSourceFiles files;
    const std::optional<std::string> bytes = ReadScriptBytes(request, files);
    if (!bytes) {
        return kExitUsageOrInput;
    }

    DiskFolder output("", outputFolder);
    CliHost diagnostics(request.inputPath, outputFolder, request.quiet);
    const FaithfulScriptConversion result =
        ConvertScriptFaithfully(request.inputPath, *bytes, FrontEndOptionsOf(request), language, files, output,
                                diagnostics, request.absolutePlacement);
    for (const std::string& failed : result.unwrittenFiles) {
        Print(stderr, "Unable to open output file " + failed + "\n");
    }
    Print(stdout, "Done\n" + std::to_string(result.counts.dialogsConverted) + " dialogs converted\n");
    return result.counts.failedFiles > 0 ? kExitSomeFilesFailed : kExitAllWritten;
}

}  // namespace morvane::cli

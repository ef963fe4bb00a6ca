#include "faithful_run.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli_host.h"
#include "exit_status.h"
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

// The request as the command line fills it: the script's folder first for
// headers, then the -I folders.
FaithfulRequest FaithfulRequestOf(const CliRequest& request, std::optional<rc::LanguageId> language)
{
    FaithfulRequest faithful = FaithfulRequestFor(request.inputPath, request.projectName);
    faithful.includeDirs.insert(faithful.includeDirs.end(), request.includeDirs.begin(), request.includeDirs.end());
    faithful.defines = request.defines;
    faithful.undefines = request.undefines;
    faithful.codePage = request.codePage;
    faithful.language = language;
    faithful.menuName = request.menuName;
    faithful.absolutePlacement = request.absolutePlacement;
    return faithful;
}

}  // namespace

int RunRecordsDump(const CliRequest& request)
{
    rc::DiskSourceFiles files;
    const std::optional<std::string> bytes = ReadScriptBytes(request, files);
    if (!bytes) {
        return kExitUsageOrInput;
    }
    const rc::ScriptRecords records = rc::ReadScriptRecords(
        request.inputPath, *bytes, FrontEndOptionsOf(FaithfulRequestOf(request, std::nullopt)), files);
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
        language = ParseLanguage(request.language);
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
    const FaithfulConversion result =
        ConvertScriptFaithfully(FaithfulRequestOf(request, language), *bytes, files, output);
    if (result.outcome == FaithfulOutcome::NotAScript) {
        Print(stderr, "morvane-convert: '" + request.inputPath + "' is not a resource script" +
                          (result.firstError.empty() ? std::string(": no resource in it could be read")
                                                     : ":\n" + result.firstError) +
                          "\n");
        return kExitUsageOrInput;
    }
    CliHost host(request.inputPath, outputFolder, request.quiet);
    for (const FaithfulDiagnostic& diagnostic : result.diagnostics) {
        host.SendDiagnostic(diagnostic.text + "\n");
    }
    if (result.outcome == FaithfulOutcome::NoDialogs) {
        Print(stderr, "morvane-convert: '" + request.inputPath +
                          "' has no DIALOG or DIALOGEX; only its other resources were converted\n");
    }
    for (const std::string& failed : result.unwrittenFiles) {
        Print(stderr, "Unable to open output file " + failed + "\n");
    }
    Print(stdout, "Done\n" + std::to_string(result.dialogsConverted) + " dialogs converted\n");
    // An error in the script makes the project suspect, as a failed file does.
    return result.unwrittenFiles.empty() && !result.HasErrors() ? kExitAllWritten : kExitSomeFilesFailed;
}

}  // namespace morvane::cli

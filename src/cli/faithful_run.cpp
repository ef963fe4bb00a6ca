#include "faithful_run.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

std::optional<std::string> ReadScriptBytes(const std::string& path, rc::SourceFiles& files)
{
    std::optional<std::string> bytes = files.Read(path);
    if (!bytes) {
        Print(stderr, "morvane-convert: cannot read '" + path + "'\n");
    }
    return bytes;
}

// The request as the command line fills it: each script's folder first for
// its headers, then the -I folders.
FaithfulRequest FaithfulRequestOf(const CliRequest& request, std::optional<rc::LanguageId> language)
{
    FaithfulRequest faithful = FaithfulRequestFor(request.inputPaths, request.projectName);
    faithful.includeDirs = request.includeDirs;
    faithful.defines = request.defines;
    faithful.undefines = request.undefines;
    faithful.codePage = request.codePage;
    faithful.language = language;
    faithful.menuName = request.menuName;
    return faithful;
}

// "'a.rc' is" or "'a.rc', 'b.rc' are", for the sentences about the inputs.
std::string InputsAre(const std::vector<std::string>& paths, std::string_view one, std::string_view several)
{
    std::string text;
    for (const std::string& path : paths) {
        text += (text.empty() ? "'" : ", '") + path + "'";
    }
    return text + std::string(paths.size() == 1 ? one : several);
}

}  // namespace

int RunRecordsDump(const CliRequest& request)
{
    rc::DiskSourceFiles files;
    const std::string& path = request.inputPaths.front();
    const std::optional<std::string> bytes = ReadScriptBytes(path, files);
    if (!bytes) {
        return kExitUsageOrInput;
    }
    const rc::ScriptRecords records =
        rc::ReadScriptRecords(path, *bytes, FrontEndOptionsOf(FaithfulRequestOf(request, std::nullopt), path), files);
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
    std::vector<std::string> scripts;
    for (const std::string& path : request.inputPaths) {
        std::optional<std::string> bytes = ReadScriptBytes(path, files);
        if (!bytes) {
            return kExitUsageOrInput;
        }
        scripts.push_back(std::move(*bytes));
    }

    DiskFolder output("", outputFolder);
    const FaithfulConversion result =
        ConvertScriptFaithfully(FaithfulRequestOf(request, language),
                                std::vector<std::string_view>(scripts.begin(), scripts.end()), files, output);
    if (result.outcome == FaithfulOutcome::NotAScript) {
        Print(stderr, "morvane-convert: " +
                          InputsAre(request.inputPaths, " is not a resource script", " are not resource scripts") +
                          (result.firstError.empty() ? std::string(": no resource in it could be read")
                                                     : ":\n" + result.firstError) +
                          "\n");
        return kExitUsageOrInput;
    }
    CliHost host(request.inputPaths.front(), outputFolder, request.quiet);
    for (const FaithfulDiagnostic& diagnostic : result.diagnostics) {
        host.SendDiagnostic(diagnostic.text + "\n");
    }
    if (result.outcome == FaithfulOutcome::NoDialogs) {
        Print(stderr, "morvane-convert: " +
                          InputsAre(request.inputPaths, " has no DIALOG or DIALOGEX; only its other resources",
                                    " have no DIALOG or DIALOGEX; only their other resources") +
                          " were converted\n");
    }
    for (const std::string& failed : result.unwrittenFiles) {
        Print(stderr, "Unable to open output file " + failed + "\n");
    }
    Print(stdout, "Done\n" + std::to_string(result.dialogsConverted) + " dialogs converted\n");
    // An error in the script makes the project suspect, as a failed file does.
    return result.unwrittenFiles.empty() && !result.HasErrors() ? kExitAllWritten : kExitSomeFilesFailed;
}

}  // namespace morvane::cli

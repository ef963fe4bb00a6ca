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
#include "rc/visual_studio_project.h"

namespace morvane::cli {
namespace {

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Whether the command line names one Visual Studio project, not scripts.
bool NamesAProject(const CliRequest& request)
{
    return request.inputPaths.size() == 1 && rc::IsVisualStudioProjectPath(request.inputPaths.front());
}

// The request as the command line fills it: its scripts, or those of the
// project file it names, with the options given added.
std::optional<FaithfulRequest> FaithfulRequestOf(const CliRequest& request, std::optional<rc::LanguageId> language,
                                                 rc::SourceFiles& files)
{
    FaithfulRequest faithful;
    const std::string& input = request.inputPaths.front();
    if (NamesAProject(request)) {
        const std::optional<rc::VisualStudioProject> project =
            rc::ReadVisualStudioProject(input, request.configuration, files);
        if (!project) {
            Print(stderr, "morvane-convert: cannot read the project file '" + input + "'\n");
            return std::nullopt;
        }
        if (!request.quiet) {
            for (const std::string& problem : project->problems) {
                Print(stderr, input + ": warning: " + problem + "\n");
            }
        }
        if (project->scripts.empty()) {
            Print(stderr, "morvane-convert: '" + input + "' has no resource script (ResourceCompile) in " +
                              project->configuration + "\n");
            return std::nullopt;
        }
        faithful = FaithfulRequestForProject(*project, request.projectName);
    } else {
        faithful = FaithfulRequestFor(request.inputPaths, request.projectName);
    }
    faithful.includeDirs = request.includeDirs;
    faithful.defines.insert(faithful.defines.end(), request.defines.begin(), request.defines.end());
    faithful.undefines = request.undefines;
    faithful.codePage = request.codePage;
    if (language) {
        faithful.language = language;
    }
    faithful.menuName = request.menuName;
    faithful.absolutePlacement = request.absolutePlacement;
    return faithful;
}

// The request's scripts, read before anything else is done. A project may
// list scripts its build makes or its tree lacks: those are left out, with a
// word; a script named on the command line that cannot be read ends the run,
// and so does a project none of whose scripts can be read.
std::optional<RequestScripts> ReadScripts(const CliRequest& request, const FaithfulRequest& faithful,
                                          rc::SourceFiles& files)
{
    RequestScripts read = ReadRequestScripts(faithful, files);
    if (!read.unreadable.empty() && !NamesAProject(request)) {
        Print(stderr, "morvane-convert: cannot read '" + read.unreadable.front() + "'\n");
        return std::nullopt;
    }
    if (!request.quiet) {
        for (const std::string& path : read.unreadable) {
            Print(stderr, ScriptLeftOutWarning(request.inputPaths.front(), path));
        }
    }
    if (read.readable.scripts.empty()) {
        Print(stderr, "morvane-convert: no resource script of '" + request.inputPaths.front() + "' can be read\n");
        return std::nullopt;
    }
    return read;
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
    const std::optional<FaithfulRequest> faithful = FaithfulRequestOf(request, std::nullopt, files);
    if (!faithful) {
        return kExitUsageOrInput;
    }
    // Every script is read before anything is printed, so an unreadable one leaves no half dump.
    const std::optional<RequestScripts> read = ReadScripts(request, *faithful, files);
    if (!read) {
        return kExitUsageOrInput;
    }
    // One script named alone is dumped as it is; several, or a project's, each under its path.
    const bool headed = faithful->scripts.size() > 1 || NamesAProject(request);
    for (std::size_t i = 0; i < read->readable.scripts.size(); ++i) {
        const FaithfulScript& script = read->readable.scripts[i];
        const rc::ScriptRecords records =
            rc::ReadScriptRecords(script.path, read->bytes[i], FrontEndOptionsOf(*faithful, script), files);
        if (!request.quiet) {
            for (const rc::Diagnostic& diagnostic : records.diagnostics) {
                Print(stderr, rc::FormatDiagnostic(records, diagnostic) + "\n");
            }
        }
        Print(stdout, (headed ? "== " + script.path + " ==\n" : std::string()) + rc::DumpRecords(records));
    }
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
    const std::optional<FaithfulRequest> faithful = FaithfulRequestOf(request, language, files);
    if (!faithful) {
        return kExitUsageOrInput;
    }
    const std::optional<RequestScripts> read = ReadScripts(request, *faithful, files);
    if (!read) {
        return kExitUsageOrInput;
    }
    const FaithfulRequest& readable = read->readable;
    std::vector<std::string> paths;
    for (const FaithfulScript& script : readable.scripts) {
        paths.push_back(script.path);
    }
    const std::vector<std::string_view> scripts(read->bytes.begin(), read->bytes.end());

    DiskFolder output("", outputFolder);
    const FaithfulConversion result = ConvertScriptFaithfully(readable, scripts, files, output);
    if (result.outcome == FaithfulOutcome::NotAScript) {
        Print(stderr, "morvane-convert: " + InputsAre(paths, " is not a resource script", " are not resource scripts") +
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
                          InputsAre(paths, " has no DIALOG or DIALOGEX; only its other resources",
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

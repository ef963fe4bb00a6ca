// morvane-convert: converts the dialogs of one resource script into a Qt
// Widgets project, the same run as the desktop application's File > Open.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli_arguments.h"
#include "cli_host.h"
#include "exit_status.h"
#include "faithful_run.h"
#include "output_folder.h"

namespace {

// The length comes from the view itself, because a string_view need not end in a null character.
void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Refusals go to stderr, apart from the help and version text on stdout. The usage hint follows
// only when the command line itself was wrong, not when the folder could not be used.
void Refuse(const std::string& what, bool withUsage)
{
    Print(stderr, "morvane-convert: " + what + "\n");
    if (withUsage) {
        Print(stderr, morvane::cli::UsageHint());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace morvane::cli;

    const CliRequest request = ParseArguments(ArgumentsFromCommandLine(argc, argv));
    switch (request.action) {
    case CliAction::ShowHelp:
        Print(stdout, HelpText());
        return kExitAllWritten;
    case CliAction::ShowVersion:
        Print(stdout, VersionText());
        return kExitAllWritten;
    case CliAction::UsageError:
        Refuse(request.error, true);
        return kExitUsageOrInput;
    case CliAction::Convert:
        break;
    }

    // Dumping returns before PrepareOutputFolder, so it creates no folder.
    if (request.dumpRecords) {
        return RunRecordsDump(request);
    }
    const PreparedFolder output = PrepareOutputFolder(request.outputDir);
    if (!output.ready) {
        Refuse(output.error, false);
        return kExitUsageOrInput;
    }
    if (request.faithful) {
        return RunFaithfulConversion(request, output.folder);
    }
    // Reached only by a Convert request that is neither a dump nor faithful; front() needs at
    // least one input path.
    CliHost host(request.inputPaths.front(), output.folder, request.quiet);
    return ExitStatusOf(morvane::RunConversion(host));
}

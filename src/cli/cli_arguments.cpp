#include "cli_arguments.h"

#include <filesystem>
#include <utility>

namespace morvane::cli {
namespace {

constexpr std::string_view kHelpText =
    "Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n"
    "Converts the dialogs of a Windows resource script into a Qt Widgets project.\n"
    "\n"
    "  INPUT.rc     the resource script to read (UTF-16, UTF-8 or Windows-1252)\n"
    "  OUTPUT_DIR   the folder the project is written into; created when missing\n"
    "\n"
    "Options:\n"
    "  --quiet      do not print the diagnostics of the reader and the writers\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Diagnostics and problems go to standard error, the closing summary to\n"
    "standard output.\n"
    "\n"
    "Exit status: 0 when every file was written; 1 when some output file could\n"
    "not be written; 2 for a usage error, an input that cannot be read or an\n"
    "output folder that cannot be created.\n";

constexpr std::string_view kUsageHint =
    "Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n"
    "Try 'morvane-convert --help' for more information.\n";

CliRequest Refused(std::string what)
{
    CliRequest request;
    request.action = CliAction::UsageError;
    request.error = std::move(what);
    return request;
}

}  // namespace

std::vector<std::string> ArgumentsFromCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // The path type knows the narrow encoding of the platform's command
        // line; its UTF-8 form is what the core takes.
        const std::u8string utf8 = std::filesystem::path(argv[i]).u8string();
        arguments.emplace_back(utf8.begin(), utf8.end());
    }
    return arguments;
}

CliRequest ParseArguments(const std::vector<std::string>& arguments)
{
    CliRequest request;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
            positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            request.action = CliAction::ShowHelp;
            return request;
        } else if (argument == "--version") {
            request.action = CliAction::ShowVersion;
            return request;
        } else if (argument == "--quiet") {
            request.quiet = true;
        } else {
            return Refused("unknown option '" + argument + "'");
        }
    }
    if (positional.size() < 2) {
        return Refused(positional.empty() ? "missing INPUT.rc and OUTPUT_DIR" : "missing OUTPUT_DIR");
    }
    if (positional.size() > 2) {
        return Refused("unexpected argument '" + positional[2] + "'");
    }
    if (positional[1].empty()) {
        return Refused("OUTPUT_DIR is empty");
    }
    request.action = CliAction::Convert;
    request.inputPath = positional[0];
    request.outputDir = positional[1];
    return request;
}

std::string_view HelpText()
{
    return kHelpText;
}

std::string VersionText()
{
    return std::string("morvane-convert ") + MORVANE_VERSION + "\n";
}

std::string_view UsageHint()
{
    return kUsageHint;
}

}  // namespace morvane::cli

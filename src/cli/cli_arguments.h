// The command line of morvane-convert: what it asks for (a conversion, the
// usage text or the version) or why it makes no sense. No file is touched
// here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::cli {

enum class CliAction {
    Convert,
    ShowHelp,
    ShowVersion,
    UsageError,
};

struct CliRequest {
    CliAction action = CliAction::UsageError;
    bool quiet = false;
    std::string inputPath;  // UTF-8
    std::string outputDir;  // UTF-8, as given
    std::string error;      // what is wrong, for UsageError
};

// The arguments after the program name, as UTF-8 text.
std::vector<std::string> ArgumentsFromCommandLine(int argc, const char* const* argv);

// Options may stand anywhere before "--"; "--help" and "--version" answer at
// once, whatever follows them.
CliRequest ParseArguments(const std::vector<std::string>& arguments);

std::string_view HelpText();
std::string VersionText();
// The line printed under a usage error.
std::string_view UsageHint();

}  // namespace morvane::cli

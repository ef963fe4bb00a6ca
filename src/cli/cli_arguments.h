// The command line of morvane-convert: what it asks for (a conversion, the
// usage text or the version) or why it makes no sense. No file is touched
// here.
#pragma once

#include <cstdint>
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
    bool faithful = false;                 // --faithful: the front end and the faithful conversion
    bool dumpRecords = false;              // --dump-records: print the front end's records, convert nothing
    bool absolutePlacement = false;        // --absolute: faithful forms keep Windows' rectangles, no layouts
    std::vector<std::string> includeDirs;  // -I
    std::vector<std::string> defines;      // -D NAME[=VALUE]
    std::vector<std::string> undefines;    // -U NAME
    std::uint32_t codePage = 0;            // --code-page N; 0: not given
    std::string language;                  // --language LANG, as given
    std::string menuName;                  // --menu NAME: the main window's menu
    std::string projectName;               // --name NAME; empty: after the input file
    std::string configuration;             // --configuration: a project file's, "Release|Win32"; empty: the first
    std::vector<std::string> inputPaths;   // UTF-8; several only with --faithful, into one project
    std::string outputDir;                 // UTF-8, as given
    std::string error;                     // what is wrong, for UsageError
};

// The arguments after the program name, as UTF-8 text.
std::vector<std::string> ArgumentsFromCommandLine(int argc, const char* const* argv);

// Options may stand anywhere before "--"; "--help" and "--version" answer at
// once, whatever follows them. The options of the faithful conversion (-I,
// -D, -U, --code-page, --language, --menu, --name, --configuration) take their value in the
// next argument, or joined ("-Iinclude", "--code-page=932").
CliRequest ParseArguments(const std::vector<std::string>& arguments);

std::string_view HelpText();
std::string VersionText();
// The line printed under a usage error.
std::string_view UsageHint();

}  // namespace morvane::cli

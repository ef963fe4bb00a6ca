/*
 * Turns the words of the command line into one CliRequest in two stages. ParseArguments first
 * walks the words in order, storing options in the request and collecting the rest as positional
 * arguments; only then does it check which options go together and split the positionals into
 * inputs and output folder. Options with a value are found through a table and stored by
 * TakeValue, whose error text, like each failed check, ends the parse through Refused. The order
 * of options therefore does not matter to the combination checks.
 */
#include "cli_arguments.h"

#include <filesystem>
#include <utility>

namespace morvane::cli {
namespace {

// Written by hand, not built from the option table, so a new or changed option has to be entered
// here as well.
constexpr std::string_view kHelpText =
    "Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n"
    "       morvane-convert --faithful [-I DIR]... [-D NAME[=VALUE]]... [-U NAME]...\n"
    "                       [--code-page N] [--language LANG] [--menu NAME]\n"
    "                       [--name NAME] [--absolute] INPUT.rc... OUTPUT_DIR\n"
    "       morvane-convert --faithful [options] [--configuration CONFIG] PROJECT.vcxproj OUTPUT_DIR\n"
    "       morvane-convert --dump-records [-I DIR]... [-D ...] [-U ...] [--code-page N]\n"
    "                       INPUT.rc... | [--configuration CONFIG] PROJECT.vcxproj\n"
    "Converts the dialogs of a Windows resource script into a Qt Widgets project.\n"
    "\n"
    "  INPUT.rc     the resource script to read (UTF-16, UTF-8 or Windows-1252)\n"
    "  OUTPUT_DIR   the folder the project is written into; created when missing\n"
    "               (with --faithful, several scripts make one project)\n"
    "\n"
    "Options:\n"
    "  --quiet      do not print the diagnostics of the reader and the writers\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "The faithful conversion reads the script as the resource compiler does\n"
    "(preprocessor, headers, every resource type) and writes each dialog as the\n"
    "widgets a Qt developer would choose, in layouts that put them where Windows\n"
    "does, in a project for CMake (Qt 6, or Qt 5.15) and qmake with the menus,\n"
    "tool bars, strings, pictures and translations of the script:\n"
    "  --faithful         convert faithfully\n"
    "  -I DIR             look for included files in DIR as well (repeatable)\n"
    "  -D NAME[=VALUE]    define a macro before the script is read (repeatable)\n"
    "  -U NAME            undefine a predefined macro (repeatable)\n"
    "  --code-page N      code page of a narrow script without #pragma code_page\n"
    "                     (default 1252)\n"
    "  --language LANG    the language to take where a dialog has several:\n"
    "                     a number (1041, 0x411) or PRIMARY,SUB (17,1 or\n"
    "                     LANG_JAPANESE,SUBLANG_DEFAULT);\n"
    "                     default: the language of the main menu\n"
    "  --menu NAME        the menu of the main window (default IDR_MAINFRAME,\n"
    "                     else the first MENU)\n"
    "  --name NAME        the project's name (default: the input file's name)\n"
    "  --absolute         place each widget at Windows' pixel rectangle, without\n"
    "                     layouts\n"
    "  --configuration CONFIG\n"
    "                     the configuration of a Visual Studio project file\n"
    "                     (Release|Win32, or Release; default: the first)\n"
    "  --dump-records     print what the front end read, one line per item with\n"
    "                     its file:line, and convert nothing; with several\n"
    "                     scripts, each one's under a line \"== SCRIPT ==\"\n"
    "\n"
    "Diagnostics and problems go to standard error, the closing summary to\n"
    "standard output.\n"
    "\n"
    "Exit status: 0 when every file was written; 1 when some output file could\n"
    "not be written (with --faithful also when the script has an error); 2 for\n"
    "a usage error, an input that cannot be read (with --faithful also one in\n"
    "which no resource could be read: nothing is written then) or an output\n"
    "folder that cannot be created.\n";

constexpr std::string_view kUsageHint =
    "Usage: morvane-convert [--quiet] INPUT.rc OUTPUT_DIR\n"
    "Try 'morvane-convert --help' for more information.\n";

// Starts from a fresh request, so nothing parsed before the error, not even --quiet, reaches the
// caller.
CliRequest Refused(std::string what)
{
    CliRequest request;
    request.action = CliAction::UsageError;
    request.error = std::move(what);
    return request;
}

}  // namespace

// Skips the program name; an argc of 0 or 1 gives an empty list.
std::vector<std::string> ArgumentsFromCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // The path type knows the narrow encoding of the platform's command
        // line; its UTF-8 form is what the core takes.
        const std::u8string utf8 = std::filesystem::path(argv[i]).u8string();
        // u8string yields char8_t, which does not convert to std::string, so the bytes are copied
        // one by one.
        arguments.emplace_back(utf8.begin(), utf8.end());
    }
    return arguments;
}

// The options of the front end that take a value.
enum class ValueOption { None, Include, Define, Undefine, CodePage, Language, Menu, Name, Configuration };

// The name includes its dashes; its length decides how a joined value is written.
struct ValueOptionName {
    std::string_view name;
    ValueOption option;
};

// A new option with a value needs a row here and a case in TakeValue. The first matching row wins,
// so no name with its joining sign may be the start of another option.
constexpr ValueOptionName kValueOptions[] = {
    {"-I", ValueOption::Include},          {"-D", ValueOption::Define},
    {"-U", ValueOption::Undefine},         {"--code-page", ValueOption::CodePage},
    {"--language", ValueOption::Language}, {"--menu", ValueOption::Menu},
    {"--name", ValueOption::Name},         {"--configuration", ValueOption::Configuration},
};

// The option `argument` starts with, and the value joined to it, if any.
ValueOption ValueOptionOf(const std::string& argument, std::string& joined, bool& hasJoined)
{
    for (const ValueOptionName& entry : kValueOptions) {
        if (argument == entry.name) {
            hasJoined = false;
            return entry.option;
        }
        // Two-character names take the value directly, longer ones after an equals sign:
        // "-DDEBUG=1" gives "DEBUG=1", and "--code-page=932" gives "932".
        const bool shortOption = entry.name.size() == 2;
        const std::string prefix = std::string(entry.name) + (shortOption ? "" : "=");
        // Something must follow the prefix. "--name=" alone matches no row, so ParseArguments
        // refuses it as an unknown option.
        if (argument.size() > prefix.size() && argument.compare(0, prefix.size(), prefix) == 0) {
            joined = argument.substr(prefix.size());
            hasJoined = true;
            return entry.option;
        }
    }
    return ValueOption::None;
}

// Stores an option's value; an error text when it makes no sense.
std::string TakeValue(CliRequest& request, ValueOption option, const std::string& value)
{
    switch (option) {
    case ValueOption::Include:
        request.includeDirs.push_back(value);
        break;
    // Kept as one string, NAME or NAME=VALUE; it is not split here.
    case ValueOption::Define:
        request.defines.push_back(value);
        break;
    case ValueOption::Undefine:
        request.undefines.push_back(value);
        break;
    case ValueOption::CodePage: {
        std::uint32_t page = 0;
        for (char c : value) {
            // The limit is tested before each multiplication, so page never exceeds 100000 * 10 +
            // 9 = 1000009 and cannot overflow 32 bits. For "932" it runs through 9, 93 and 932.
            if (c < '0' || c > '9' || page > 100000) {
                return "--code-page takes a number, not '" + value + "'";
            }
            page = page * 10 + static_cast<std::uint32_t>(c - '0');
        }
        // Zero is refused along with empty text, because a codePage of 0 in the request means the
        // option was not given.
        if (value.empty() || page == 0) {
            return "--code-page takes a number, not '" + value + "'";
        }
        request.codePage = page;
        break;
    }
    case ValueOption::Language:
        request.language = value;
        break;
    case ValueOption::Menu:
        request.menuName = value;
        break;
    case ValueOption::Name:
        // An empty projectName in the request stands for the input file's name, so an empty value
        // given explicitly could not be told apart from no option.
        if (value.empty()) {
            return "--name takes a name";
        }
        request.projectName = value;
        break;
    case ValueOption::Configuration:
        request.configuration = value;
        break;
    case ValueOption::None:
        break;
    }
    return {};
}

// The request's action stays UsageError, its default, until the input passes the checks for its
// kind of run; only then does it become Convert.
CliRequest ParseArguments(const std::vector<std::string>& arguments)
{
    CliRequest request;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string joined;
        bool hasJoined = false;
        // After "--" even a word such as "-I" is a positional argument, which allows file names
        // that start with a dash.
        const ValueOption valueOption = optionsEnded ? ValueOption::None : ValueOptionOf(argument, joined, hasJoined);
        if (valueOption != ValueOption::None) {
            // Checked before the next word is read below, so the index stays inside the list.
            if (!hasJoined && i + 1 == arguments.size()) {
                return Refused("option '" + argument + "' needs a value");
            }
            // Advancing i consumes the next word, so the loop does not see it again. It is taken
            // whatever it looks like: "-I --quiet" looks for included files in a folder named
            // "--quiet".
            const std::string error = TakeValue(request, valueOption, hasJoined ? joined : arguments[++i]);
            if (!error.empty()) {
                return Refused(error);
            }
        } else if (optionsEnded || argument.empty() || argument.front() != '-' || argument == "-") {
            // A lone "-" and an empty word count as positional too. The test for empty comes
            // before front(), which needs at least one character.
            positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            // Returning here skips the combination checks and the words still to come, but an
            // error in an earlier word has already ended the parse.
            request.action = CliAction::ShowHelp;
            return request;
        } else if (argument == "--version") {
            request.action = CliAction::ShowVersion;
            return request;
        } else if (argument == "--quiet") {
            request.quiet = true;
        } else if (argument == "--faithful") {
            request.faithful = true;
        } else if (argument == "--dump-records") {
            request.dumpRecords = true;
        } else if (argument == "--absolute") {
            request.absolutePlacement = true;
        } else {
            return Refused("unknown option '" + argument + "'");
        }
    }
    // Whether an option was given is read from its stored value, so an empty --language, --menu or
    // --configuration counts as not given.
    const bool frontEndOptions = !request.includeDirs.empty() || !request.defines.empty() ||
                                 !request.undefines.empty() || request.codePage != 0 || !request.language.empty();
    if (request.absolutePlacement && !request.faithful) {
        return Refused("--absolute goes with --faithful");
    }
    if (frontEndOptions && !request.faithful && !request.dumpRecords) {
        return Refused("-I, -D, -U, --code-page and --language go with --faithful or --dump-records");
    }
    // These also rule out --dump-records, which prints records and makes no project or main
    // window.
    if ((!request.menuName.empty() || !request.projectName.empty()) && !request.faithful) {
        return Refused("--menu and --name go with --faithful");
    }
    if (!request.configuration.empty() && !request.faithful && !request.dumpRecords) {
        return Refused("--configuration goes with --faithful or --dump-records");
    }
    // A dump has no output folder, so each positional argument is an input. This branch must come
    // before the checks below, which demand two and take the last as the folder.
    if (request.dumpRecords) {
        if (request.faithful) {
            return Refused("--dump-records and --faithful do not go together");
        }
        if (positional.empty()) {
            return Refused("missing INPUT.rc");
        }
        request.action = CliAction::Convert;
        request.inputPaths = std::move(positional);
        return request;
    }
    if (positional.size() < 2) {
        return Refused(positional.empty() ? "missing INPUT.rc and OUTPUT_DIR" : "missing OUTPUT_DIR");
    }
    // Without --faithful there is exactly one input and one folder, so the third positional is the
    // first one too many.
    if (positional.size() > 2 && !request.faithful) {
        return Refused("unexpected argument '" + positional[2] + "'");
    }
    // An empty word is accepted as positional above, so the folder has to be tested here.
    if (positional.back().empty()) {
        return Refused("OUTPUT_DIR is empty");
    }
    request.action = CliAction::Convert;
    // The folder is copied and removed first, so that what is left in the list is the inputs, in
    // the order given.
    request.outputDir = positional.back();
    positional.pop_back();
    request.inputPaths = std::move(positional);
    return request;
}

// The view points at a string literal and stays valid for the whole run.
std::string_view HelpText()
{
    return kHelpText;
}

// MORVANE_VERSION has to expand to something a std::string can append, such as a string literal.
std::string VersionText()
{
    return std::string("morvane-convert ") + MORVANE_VERSION + "\n";
}

std::string_view UsageHint()
{
    return kUsageHint;
}

}  // namespace morvane::cli

// What one faithful conversion is asked to do, whoever asks: the command
// line fills it from its options, the desktop application from its choices.
// Both start from FaithfulRequestFor, so they read a script alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rc/front_end.h"
#include "rc/resource_records.h"
#include "rc/visual_studio_project.h"

namespace morvane {

// One script of the request, with what its project file gives it alone.
struct FaithfulScript {
    std::string path;                      // UTF-8
    std::vector<std::string> includeDirs;  // searched after the script's folder, before -I
    std::vector<std::string> defines;      // defined before -D
};

struct FaithfulRequest {
    std::vector<FaithfulScript> scripts;     // one or more, converted into one project
    std::string projectName;                 // an identifier: names the .pro, the .qrc, the report
    std::vector<std::string> includeDirs;    // -I: searched after each script's own folder
    std::vector<std::string> defines;        // -D NAME[=VALUE]
    std::vector<std::string> undefines;      // -U NAME
    std::optional<rc::LanguageId> language;  // --language; else the main menu's language
    std::string menuName;                    // --menu: the main window's menu
    std::uint32_t codePage = 0;              // --code-page; 0: as the script says, else 1252
    bool absolutePlacement = false;          // --absolute: controls where Windows puts them, no layouts
};

// The request every entry point starts from: the project named `projectName`
// (made an identifier), or after the (first) script's file name when that is empty.
FaithfulRequest FaithfulRequestFor(std::string_view scriptPath, std::string_view projectName = {});
FaithfulRequest FaithfulRequestFor(std::vector<std::string> scripts, std::string_view projectName = {});

// The request a Visual Studio project file makes: its resource scripts with
// their definitions and include folders, the project named `projectName`,
// else as the project file names it; resources taken in the first script's
// culture, when it has one.
FaithfulRequest FaithfulRequestForProject(const rc::VisualStudioProject& project, std::string_view projectName = {});

// The request's scripts as read: the request with those that could be read,
// their bytes in the same order, and the paths of those that could not.
struct RequestScripts {
    FaithfulRequest readable;
    std::vector<std::string> bytes;
    std::vector<std::string> unreadable;
};

// Reads every script of `request` before anything is converted.
RequestScripts ReadRequestScripts(const FaithfulRequest& request, rc::SourceFiles& files);

// The warning for a script a project lists that cannot be read (its build
// makes it, or the tree lacks it): the project is converted without it.
std::string ScriptLeftOutWarning(std::string_view projectPath, std::string_view scriptPath);

// The front end's part of the request for one of its scripts: headers are
// looked for in the script's own folder first, as the resource compiler does.
rc::FrontEndOptions FrontEndOptionsOf(const FaithfulRequest& request, const FaithfulScript& script);

// The folder `scriptPath` lies in, where its headers and resource files are looked up first.
std::string ScriptFolderOf(std::string_view scriptPath);

// A name as a C++ identifier for the project: letters, digits and single
// underscores, never starting with a digit ("My App-1" -> "My_App_1").
std::string ProjectIdentifier(std::string_view name);

// --language's value: a number ("1041", "0x411") or a primary and a sub
// language, each a number or a LANG_/SUBLANG_ name ("LANG_JAPANESE,
// SUBLANG_DEFAULT", "17,1"); nothing when it is neither.
std::optional<rc::LanguageId> ParseLanguage(std::string_view text);

}  // namespace morvane

// Reads what the resource compiler gets from a Visual Studio project file
// (.vcxproj): the ResourceCompile items it builds with their preprocessor definitions,
// include folders and culture for one configuration, as MSBuild evaluates
// them: properties and $(...) in order, conditions, the project's own
// imported .props files, item definitions and %(...) inheritance. SDK and
// toolset imports ($(VCTargetsPath)...) are not there and add nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rc/front_end.h"

namespace morvane::rc {

struct ProjectResourceScript {
    std::string path;                      // with '/', as found on disk where it is there
    std::vector<std::string> defines;      // "NAME" or "NAME=VALUE", in order
    std::vector<std::string> includeDirs;  // with '/', relative ones made relative to the project's folder
    std::optional<std::uint16_t> culture;  // <Culture>, a LANGUAGE id
};

struct VisualStudioProject {
    std::string name;                         // $(ProjectName): <ProjectName>, else the file's stem
    std::vector<std::string> configurations;  // "Debug|Win32", in the order listed
    std::string configuration;                // the one evaluated
    std::vector<ProjectResourceScript> scripts;
    std::vector<std::string> problems;  // what could not be read or was left out, one sentence each
};

// A path naming a project file: it ends in .vcxproj, in any letter case.
bool IsVisualStudioProjectPath(std::string_view path);

// `configuration`: "Release|Win32", or "Release" for its first platform;
// empty for the first listed. Nothing when the file cannot be read or is no
// project; an unknown configuration is a problem, and the first is used.
std::optional<VisualStudioProject> ReadVisualStudioProject(const std::string& path, const std::string& configuration,
                                                           SourceFiles& files);

}  // namespace morvane::rc

// The project around the forms: CMakeLists.txt (Qt 6, also Qt 5.15), the
// qmake .pro, main.cpp, and the main window that lists and opens every
// dialog, with the application parts (menus, strings, resources,
// translations) listed and set up.
#pragma once

#include <string>
#include <vector>

#include "appres/application_parts.h"

namespace morvane::faithful {

struct ProjectForm {
    std::string listedName;  // the dialog's name as the main window lists it
    std::string className;
    std::string classFileStem;  // <stem>.h, <stem>.cpp
    std::string formFileStem;   // <stem>.ui
};

struct ProjectContents {
    std::string name;  // the executable and the .pro's base name: an identifier
    std::vector<ProjectForm> forms;
    std::vector<std::string> extraHeaders;  // custom widget stand-ins
};

std::string WriteCMakeLists(const ProjectContents& project, const appres::ApplicationParts& parts);
std::string WriteQmakeProject(const ProjectContents& project, const appres::ApplicationParts& parts);
std::string WriteMainSource(const appres::ApplicationParts& parts);
std::string WriteMainWindowHeader();
std::string WriteMainWindowSource(const ProjectContents& project, const appres::ApplicationParts& parts);

}  // namespace morvane::faithful

// Writes application_actions.h/.cpp: the class that creates one QAction per
// command and builds the script's menus and tool bars from them by name.
#pragma once

#include <string>

#include "appres/command_actions.h"

namespace morvane::appres {

inline constexpr const char* kActionsHeaderName = "application_actions.h";
inline constexpr const char* kActionsSourceName = "application_actions.cpp";

std::string ActionsHeaderText(const ActionModel& model);
std::string ActionsSourceText(const ActionModel& model);

}  // namespace morvane::appres

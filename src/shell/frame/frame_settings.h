// Where the main frame keeps its workspace: the application's settings store
// and the entries of the "Workspace" section the frame writes.
#pragma once

#include <memory>

#include <QSettings>

namespace morvane {

// The application's settings store (the registry key of the application on
// Windows, an INI file elsewhere).
std::unique_ptr<QSettings> OpenFrameSettings();

namespace workspace {
inline constexpr char kSection[] = "Workspace";
inline constexpr char kApplicationLook[] = "ApplicationLook";
inline constexpr unsigned kDefaultLook = 210;
}  // namespace workspace

}  // namespace morvane

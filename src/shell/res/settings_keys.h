// Where the application keeps its settings: the one constructor of the
// settings store and the names of its sections and entries. On Windows the
// store is the registry key of the application; elsewhere an INI file.
#pragma once

#include <memory>

#include <QSettings>
#include <QString>

#include "command/conversion_command.h"
#include "res/command_ids.h"

namespace morvane::settings {

// The registry key and profile name the store lives under.
inline constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";
inline constexpr char kProfileName[] = "Morvane";

// Window placement, docking layout, the current look and the edited context
// menus.
inline constexpr char kWorkspace[] = "Workspace";
inline constexpr char kApplicationLook[] = "ApplicationLook";  // integer, a look command
inline constexpr unsigned kDefaultLook = ids::kLookVS2008;
inline constexpr char kWindowPlacement[] = "WindowPlacement";  // main window geometry
inline constexpr char kDockingLayout[] = "DockingLayout";      // toolbars and panes
inline constexpr char kContextMenus[] = "ContextMenus";        // group: an edited context menu's commands

// The recent-file list: "File1" to "File4".
inline constexpr char kRecentFileList[] = "Recent File List";
inline constexpr char kRecentFileEntry[] = "File%d";
inline constexpr int kRecentFileMax = 4;

// Print preview: the number of pages shown side by side.
inline constexpr char kSettings[] = "Settings";
inline constexpr char kPreviewPages[] = "PreviewPages";
// Whether File > Open runs the faithful conversion (bool, off by default).
inline constexpr char kFaithfulConversion[] = "FaithfulConversion";

// The conversion's two remembered choices.
inline constexpr const char* kConversion = kProfileSection;     // "VAzeRU"
inline constexpr const char* kResource = kProfileResource;      // "RESOURCE"
inline constexpr const char* kSaveFolder = kProfileSaveFolder;  // "SAVE_FOLDER"

// The application's settings store.
std::unique_ptr<QSettings> OpenSettings();

// "section/entry", the key QSettings takes for an entry of a section.
QString Key(const char* section, const char* entry);

// The name of recent-file entry `number` (1 to 4): "File1".
QString RecentFileEntry(int number);

}  // namespace morvane::settings

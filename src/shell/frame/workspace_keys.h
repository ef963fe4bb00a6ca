// The entries the main frame keeps in the "Workspace" section besides the
// look, the window placement and the docking layout: what the user made of
// the toolbars, keys and menus.
#pragma once

namespace morvane::workspace {

inline constexpr char kUserToolBars[] = "UserToolBars";      // array: Id, Name, Buttons
inline constexpr char kToolBarButtons[] = "ToolBarButtons";  // the Standard toolbar's buttons
inline constexpr char kAutoHidePanes[] = "AutoHidePanes";    // "pane:area:extent" entries
inline constexpr char kKeyboard[] = "Keyboard";              // group: command -> its keys
inline constexpr char kUsedCommands[] = "UsedCommands";      // commands the menus show from now on
inline constexpr char kOptions[] = "Options";                // group: the dialog's option checks

}  // namespace morvane::workspace

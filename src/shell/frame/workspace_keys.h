// The entries the main frame keeps in the "Workspace" section besides the
// look, the window placement and the docking layout: what the user made of
// the toolbars, status bar, keys and menus.
#pragma once

#include <QString>

#include "res/settings_keys.h"

namespace morvane::workspace {

inline constexpr char kUserToolBars[] = "UserToolBars";      // array: Id, Name, Buttons
inline constexpr char kToolBarButtons[] = "ToolBarButtons";  // the Standard toolbar's buttons
inline constexpr char kAutoHidePanes[] = "AutoHidePanes";    // "pane:area:extent" entries
inline constexpr char kStatusBar[] = "StatusBar";            // whether the status bar is shown
inline constexpr char kKeyboard[] = "Keyboard";              // group: command -> its keys
inline constexpr char kUsedCommands[] = "UsedCommands";      // commands the menus show from now on
inline constexpr char kOptions[] = "Options";                // group: the dialog's option checks

// The entries of each user toolbar in the array.
inline constexpr char kUserToolBarId[] = "Id";
inline constexpr char kUserToolBarName[] = "Name";
inline constexpr char kUserToolBarButtons[] = "Buttons";

// The entries of the options group.
inline constexpr char kAlwaysShowFullMenus[] = "AlwaysShowFullMenus";
inline constexpr char kShowFullMenusAfterDelay[] = "ShowFullMenusAfterDelay";
inline constexpr char kLargeIcons[] = "LargeIcons";
inline constexpr char kScreenTips[] = "ScreenTips";
inline constexpr char kShortcutKeysInTips[] = "ShortcutKeysInTips";
inline constexpr char kMenuAnimation[] = "MenuAnimation";

// "Workspace/Options/<option>".
inline QString OptionKey(const char* option)
{
    return settings::Key(settings::kWorkspace, kOptions) + QLatin1Char('/') + QLatin1String(option);
}

}  // namespace morvane::workspace

// The commands of an application as Qt sees them: one action per command id,
// gathered from its menus, accelerator tables and tool bars, and the menus
// and tool bars as lists of those actions. The source writer turns this into
// code; nothing here knows C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "appres/strip_bitmap.h"
#include "rc/resource_records.h"

namespace morvane::appres {

struct CommandAction {
    std::uint32_t id = 0;
    std::string idSymbol;
    std::string name;  // the member and objectName: actionFileOpen
    std::string text;  // from the first menu item with the id, its shortcut part removed
    bool fromMenu = false;
    // The main window's keys as portable key-sequence text: the one its menu
    // text names first, then its accelerators in table order.
    std::vector<std::string> shortcuts;
    // A menu text's shortcut part that is shown as text in the menu's shortcut
    // column: not a key ("Dbl-Clk"), or a key another command of the window holds.
    std::string shortcutText;
    bool hasPrompt = false;  // the string table has a string with the id
    bool hasTip = false;     // ...holding "prompt\ntip"
    std::string stringText;  // that string
    bool checkable = false, checked = false, disabled = false;
    int toolbar = -1;  // the tool bar whose strip holds its picture
    int image = -1;    // the picture's place in that strip
};

struct MenuEntry {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::size_t action = 0;  // Command: index into ActionModel::actions
    std::string text;        // Popup: its title
    bool disabled = false;   // Popup: GRAYED/INACTIVE
    std::vector<MenuEntry> children;
};

struct MenuModel {
    std::string name;  // ResourceName of the MENU
    std::vector<MenuEntry> entries;
};

struct ToolbarEntry {
    bool separator = false;
    std::size_t action = 0;
};

// MFC's own button size when a TOOLBAR gives none.
inline constexpr std::uint32_t kDefaultButtonWidth = 16;
inline constexpr std::uint32_t kDefaultButtonHeight = 15;

struct ToolbarModel {
    std::string name;
    std::string stripPath;         // the bitmap strip in the resources (":/res_toolbar.bmp"), empty when none
    Rgb transparent = kLightGrey;  // the strip's colour the buttons do not show
    std::uint32_t buttonWidth = 0, buttonHeight = 0;
    std::vector<ToolbarEntry> entries;
};

// The keys of a dialog that shows a menu: its own accelerator tables' and its
// menu's, in place of the main window's.
struct DialogShortcuts {
    std::string menuName;
    std::vector<std::pair<std::size_t, std::vector<std::string>>> keys;  // action index, its keys
};

struct ActionModel {
    std::vector<CommandAction> actions;
    std::vector<MenuModel> menus;        // the main menu first
    std::vector<ToolbarModel> toolbars;  // the main tool bar first
    std::vector<DialogShortcuts> dialogs;
};

struct ToolbarSource {
    const rc::Toolbar* toolbar = nullptr;
    std::string stripPath;
    Rgb transparent = kLightGrey;
};

// A dialog's menu and the accelerator tables the dialog loads.
struct DialogKeySources {
    std::string menuName;
    std::vector<const rc::AcceleratorTable*> accelerators;
};

// What the actions come from, already chosen by language; main ones first.
struct ActionSources {
    std::vector<const rc::Menu*> menus;
    std::vector<const rc::AcceleratorTable*> accelerators;  // the main window's
    std::vector<DialogKeySources> dialogs;                  // each dialog that shows a menu
    std::vector<ToolbarSource> toolbars;
    std::map<std::string, std::string> strings;  // the string table by CommandKey
};

ActionModel BuildActionModel(const ActionSources& sources, std::vector<rc::Diagnostic>& diagnostics);

}  // namespace morvane::appres

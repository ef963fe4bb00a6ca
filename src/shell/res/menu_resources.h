// The menus of the application as data: the main menu bar and the pop-up
// menus (Edit, Explorer, Sorting, Popup), each item with its text and command.
// Builders turn these into QMenus; nothing else spells the menu texts.
#pragma once

#include <span>

namespace morvane {

enum class MenuItemKind { Command, Separator, Submenu };

struct MenuItem {
    MenuItemKind kind;
    const char* text;                 // "&Open...\tCtrl+O": mnemonic and accelerator text
    int command;                      // 0 for separators and submenus
    std::span<const MenuItem> items;  // the submenu's items
    const char* name = "";            // the submenu's object name, by which code finds it
};

// Object names of the main menu's submenus.
inline constexpr char kFileMenuName[] = "fileMenu";
inline constexpr char kEditMenuName[] = "editMenu";
inline constexpr char kViewMenuName[] = "viewMenu";
inline constexpr char kHelpMenuName[] = "helpMenu";
inline constexpr char kPaneListMenuName[] = "paneListMenu";  // View > Toolbars and Docking Windows
inline constexpr char kLookMenuName[] = "lookMenu";          // View > Application Look
inline constexpr char kOffice2007MenuName[] = "office2007Menu";

// The items of menu resource `id` (128 main menu: its top-level submenus;
// 119, 173, 174, 182: the pop-up's items). Empty for an unknown id.
std::span<const MenuItem> FindMenu(int id);

// The menu text of `command` in the first menu that offers it, searched
// through the main menu, then the pop-ups; nullptr when no menu has it.
const char* FindMenuText(int command);

}  // namespace morvane

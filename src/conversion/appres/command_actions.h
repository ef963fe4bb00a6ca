// The commands of an application as Qt sees them: one action per command id,
// gathered from its menus, accelerator tables and tool bars, and the menus
// and tool bars as lists of those actions. The source writer turns this into
// code; nothing here knows C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rc/resource_records.h"

namespace morvane::appres {

struct CommandAction {
    std::uint32_t id = 0;
    std::string idSymbol;
    std::string name;  // the member and objectName: actionFileOpen
    std::string text;  // from the first menu item with the id, its shortcut part removed
    bool fromMenu = false;
    std::vector<std::string> shortcuts;  // portable key-sequence text, in order
    bool hasPrompt = false;              // the string table has a string with the id
    bool hasTip = false;                 // ...holding "prompt\ntip"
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

struct ToolbarModel {
    std::string name;
    std::string stripPath;  // the bitmap strip in the resources (":/res_toolbar.bmp"), empty when none
    std::uint32_t buttonWidth = 0, buttonHeight = 0;
    std::vector<ToolbarEntry> entries;
};

struct ActionModel {
    std::vector<CommandAction> actions;
    std::vector<MenuModel> menus;        // the main menu first
    std::vector<ToolbarModel> toolbars;  // the main tool bar first
};

struct ToolbarSource {
    const rc::Toolbar* toolbar = nullptr;
    std::string stripPath;
};

// What the actions come from, already chosen by language; main ones first.
struct ActionSources {
    std::vector<const rc::Menu*> menus;
    std::vector<const rc::AcceleratorTable*> accelerators;
    std::vector<ToolbarSource> toolbars;
    std::map<std::uint32_t, std::string> strings;  // the string table by id
};

ActionModel BuildActionModel(const ActionSources& sources, std::vector<rc::Diagnostic>& diagnostics);

}  // namespace morvane::appres

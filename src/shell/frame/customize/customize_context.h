// What the customisation dialog works on: the frame's commands, toolbars,
// personalised menus, registered context menus, user images and options,
// and how to keep the result.
#pragma once

#include <functional>

#include <QList>
#include <QString>

class QMainWindow;

namespace morvane {

class CCommandTable;
class CFrameToolBar;
class CPersonalizedMenus;
class CUserImages;
class CUserToolBars;
class CContextMenuRegistry;
struct FrameOptions;

struct CustomizeContext {
    QMainWindow* frame = nullptr;
    CCommandTable* commands = nullptr;
    QList<CFrameToolBar*> builtInToolBars;  // "Standard"
    CUserToolBars* userToolBars = nullptr;
    CPersonalizedMenus* menus = nullptr;
    CContextMenuRegistry* contextMenus = nullptr;
    const CUserImages* userImages = nullptr;
    FrameOptions* options = nullptr;
    std::function<void()> applyOptions;   // after an option changed
    std::function<void()> saveWorkspace;  // after anything changed

    // The built-in toolbars, then the user toolbars by id.
    QList<CFrameToolBar*> toolBars() const;
};

// A category of the command lists: a top-level menu (its title without the
// mnemonic) with the commands found in it, submenus included.
struct CommandCategory {
    QString name;
    QList<int> commands;
};

// The categories of the main menu, in menu order, then "All Commands".
QList<CommandCategory> CommandCategories();

}  // namespace morvane

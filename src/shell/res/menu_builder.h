// Turns command numbers and menu resources into Qt actions and menus, the
// one way every command of the application becomes a QAction: its number as
// the action's data, its status-bar prompt and tooltip from the string table,
// its picture from the toolbar images.
#pragma once

#include <functional>
#include <span>

#include <QString>

#include "res/menu_resources.h"

class QAction;
class QMenu;
class QObject;

namespace morvane {

// A new action for `command` with the menu text `text` ("&Open...\tCtrl+O";
// the part after the tab is shown as the accelerator text).
QAction* MakeCommandAction(int command, const QString& text, QObject* parent);

// Supplies the action for one command item of a menu resource.
using MenuActionSource = std::function<QAction*(const MenuItem& item)>;

// Fills `menu` with `items`: separators, submenus (titled with the item text,
// object name = the item's name) and the actions `actionFor` supplies.
void FillMenu(QMenu& menu, std::span<const MenuItem> items, const MenuActionSource& actionFor);

}  // namespace morvane

// Pop-up menus of the panes, built from the application's menu resources,
// with every command sent straight to the pane that shows the menu.
#pragma once

class QMenu;
class QWidget;

namespace morvane {

class CPaneCommandTarget;

// Menu resource `menuId` as a QMenu owned by `parent`; each item runs its
// command on `target`, and opening the menu refreshes the items' state.
QMenu* BuildPaneMenu(int menuId, CPaneCommandTarget& target, QWidget* parent);

}  // namespace morvane

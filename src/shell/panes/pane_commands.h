// The commands of one pane: one QAction per command, built once from the
// menu and string tables and shared by the pane's toolbar buttons and menu
// items, so a command's enabled and checked state lives in one place.
#pragma once

#include <functional>
#include <span>

#include <QHash>
#include <QObject>

#include "res/menu_resources.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace morvane {

class CPaneCommands : public QObject {
    Q_OBJECT
public:
    // `menuId` is the pane's menu resource, which gives the commands their
    // texts; 0 for a pane without a menu.
    CPaneCommands(int menuId, QObject* parent);

    // The action of `command`, running `handler` when triggered: its text in
    // the pane's menu (else its button tip), prompt, tooltip and menu picture.
    QAction* Add(int command, std::function<void()> handler);

    // Makes `commands` (already added) radio choices of one group: checkable,
    // exactly one checked, `checked` to begin with.
    QActionGroup* AddRadioGroup(std::span<const int> commands, int checked);

    // The action of `command`; nullptr when the pane does not handle it.
    QAction* Action(int command) const;

private:
    int m_menuId;
    QHash<int, QAction*> m_actions;
};

// Menu resource `menuId` as a QMenu owned by `parent`, made of the actions
// of `commands`; an item the pane does not handle shows disabled. The items'
// prompts go to the status bar of the main window above `parent`.
QMenu* BuildPaneMenu(int menuId, const CPaneCommands& commands, QWidget* parent);

// Replaces the items of `menu` by `items` made of the actions of `commands`,
// as BuildPaneMenu does; for a menu the user may have edited.
void FillPaneMenu(QMenu& menu, std::span<const MenuItem> items, const CPaneCommands& commands);

}  // namespace morvane

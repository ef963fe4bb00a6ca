// A pane's actions are made the way the frame makes its own (menu_builder.h);
// only the button tips the string table lacks are added here.
#include "panes/pane_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusTipEvent>

#include "res/menu_builder.h"
#include "res/menu_images.h"
#include "res/menu_resources.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// Qt hands a context menu's prompts to the menu, a window of its own, where
// they stop; the status bar is the main window's, above the pane.
void ShowPrompt(QWidget* pane, const QString& prompt)
{
    for (QWidget* widget = pane; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr) {
            QStatusTipEvent event(prompt);
            QCoreApplication::sendEvent(widget, &event);
            return;
        }
    }
}

// The text of `command` in menu resource `menuId`; a command may read
// differently in another menu ("&Copy" here, "&Copy\tCtrl+C" there).
const char* TextInMenu(int menuId, int command)
{
    for (const MenuItem& item : FindMenu(menuId)) {
        if (item.kind == MenuItemKind::Command && item.command == command)
            return item.text;
    }
    return nullptr;
}

}  // namespace

CPaneCommands::CPaneCommands(int menuId, QObject* parent) : QObject(parent), m_menuId(menuId) {}

QAction* CPaneCommands::Add(int command, std::function<void()> handler)
{
    const char* menuText = TextInMenu(m_menuId, command);
    const QString text = menuText != nullptr ? QString::fromUtf8(menuText) : PaneButtonTip(command);
    QAction* action = MakeCommandAction(command, text, this);
    if (action->icon().isNull())
        action->setIcon(MenuImage(command));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    m_actions.insert(command, action);
    return action;
}

QActionGroup* CPaneCommands::AddRadioGroup(std::span<const int> commands, int checked)
{
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int command : commands) {
        QAction* action = Action(command);
        action->setCheckable(true);
        action->setChecked(command == checked);
        group->addAction(action);
    }
    return group;
}

QAction* CPaneCommands::Action(int command) const
{
    return m_actions.value(command, nullptr);
}

void FillPaneMenu(QMenu& menu, std::span<const MenuItem> items, const CPaneCommands& commands)
{
    menu.clear();
    for (const MenuItem& item : items) {
        if (item.kind == MenuItemKind::Separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = commands.Action(item.command);
        if (action == nullptr) {
            action = MakeCommandAction(item.command, QString::fromUtf8(item.text), &menu);
            action->setEnabled(false);
        }
        menu.addAction(action);
    }
}

QMenu* BuildPaneMenu(int menuId, const CPaneCommands& commands, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    FillPaneMenu(*menu, FindMenu(menuId), commands);
    QObject::connect(menu, &QMenu::hovered, menu,
                     [parent](QAction* action) { ShowPrompt(parent, action->statusTip()); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [parent] { ShowPrompt(parent, QString()); });
    return menu;
}

}  // namespace morvane

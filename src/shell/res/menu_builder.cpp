/*
 * Builds Qt actions from command numbers and Qt menus from item tables. FillMenu walks a table in
 * order and calls itself for each submenu, passing the same action source down. That source
 * decides which action stands for a command, so menus can share actions.
 */
#include "res/menu_builder.h"

#include <QAction>
#include <QMenu>

#include "res/command_icons.h"
#include "res/string_table.h"

namespace morvane {

QAction* MakeCommandAction(int command, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setData(command);
    action->setStatusTip(CommandPrompt(command));
    const QString tooltip = CommandTooltip(command);
    if (!tooltip.isEmpty())
        action->setToolTip(tooltip);
    const QIcon icon = CommandIcon(command);
    if (!icon.isNull())
        action->setIcon(icon);
    return action;
}

void FillMenu(QMenu& menu, std::span<const MenuItem> items, const MenuActionSource& actionFor)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItemKind::Separator:
            menu.addSeparator();
            break;
        case MenuItemKind::Submenu: {
            QMenu* submenu = menu.addMenu(QString::fromUtf8(item.text));
            submenu->setObjectName(QString::fromLatin1(item.name));
            FillMenu(*submenu, item.items, actionFor);
            break;
        }
        case MenuItemKind::Command:
            // A null action leaves the command out. The menu does not take ownership of the
            // actions added here.
            if (QAction* action = actionFor(item))
                menu.addAction(action);
            break;
        }
    }
}

}  // namespace morvane

// Menu items carry their command number as data, like the toolbar buttons.
#include "panes/pane_menus.h"

#include <QAction>
#include <QMenu>

#include "panes/pane_command_target.h"
#include "res/menu_resources.h"

namespace morvane {

QMenu* BuildPaneMenu(int menuId, CPaneCommandTarget& target, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const MenuItem& item : FindMenu(menuId)) {
        if (item.kind == MenuItemKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setData(item.command);
        QObject::connect(action, &QAction::triggered, menu, [&target, id = item.command] { target.OnCmdMsg(id); });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &target] {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                UpdateCommandAction(target, *action);
        }
    });
    return menu;
}

}  // namespace morvane

// Menu items are made like every other command's: number as data, prompt
// for the status bar, picture from the toolbars or the menu image collection.
#include "panes/pane_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusTipEvent>

#include "frame/menu_images.h"
#include "panes/pane_command_target.h"
#include "res/menu_builder.h"
#include "res/menu_resources.h"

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

}  // namespace

QMenu* BuildPaneMenu(int menuId, CPaneCommandTarget& target, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const MenuItem& item : FindMenu(menuId)) {
        if (item.kind == MenuItemKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = MakeCommandAction(item.command, QString::fromUtf8(item.text), menu);
        if (action->icon().isNull())
            action->setIcon(MenuImage(item.command));
        menu->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [&target, id = item.command] { target.OnCmdMsg(id); });
    }
    QObject::connect(menu, &QMenu::hovered, menu,
                     [parent](QAction* action) { ShowPrompt(parent, action->statusTip()); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [parent] { ShowPrompt(parent, QString()); });
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &target] {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                UpdateCommandAction(target, *action);
        }
    });
    return menu;
}

}  // namespace morvane

// Buttons come from the toolbar resources; their pictures are the toolbar's
// own, not shared with the frame's image collection, so a menu item of the
// same command keeps showing only the picture the menus give it.
#include "panes/pane_toolbar.h"

#include <QAction>

#include "panes/pane_commands.h"
#include "res/command_ids.h"
#include "res/menu_builder.h"
#include "res/string_table.h"
#include "res/toolbar_resources.h"

namespace morvane {

bool IsPaneToolBar(const QObject* object)
{
    return object != nullptr && object->property(kPaneToolBarProperty).toBool();
}

CPaneToolBar::CPaneToolBar(int resourceId, PaneStrip pictures, const CPaneCommands& commands, QWidget* parent)
    : QToolBar(parent)
{
    setProperty(kPaneToolBarProperty, true);
    setObjectName(QStringLiteral("paneToolBar%1").arg(resourceId));
    // Fixed at the top of its pane: no handle, no floating, no borders.
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));

    const QList<QIcon> images = LoadPaneStrip(pictures);
    qsizetype image = 0;
    for (const int id : FindToolBar(resourceId)) {
        if (id == kToolBarSeparator) {
            addSeparator();
            continue;
        }
        QAction* action = commands.Action(id);
        if (action == nullptr) {
            // A button the pane hands no command (one it replaces by a widget of its own).
            action = MakeCommandAction(id, PaneButtonTip(id), this);
            action->setEnabled(false);
        }
        const bool menuPicture = !action->icon().isNull();
        if (image < images.size())
            action->setIcon(images[image]);
        action->setIconVisibleInMenu(menuPicture);
        action->setToolTip(PaneButtonTip(id));
        ++image;
        addAction(action);
    }
}

QAction* CPaneToolBar::CommandAction(int id) const
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

void CPaneToolBar::ReplaceButton(int id, QWidget* button)
{
    QAction* old = CommandAction(id);
    if (old == nullptr)
        return;
    insertWidget(old, button);
    removeAction(old);
    if (old->parent() == this)
        old->deleteLater();
}

CFileViewToolBar::CFileViewToolBar(const CPaneCommands& commands, QWidget* parent)
    : CPaneToolBar(ids::kToolBarFileView, PaneStrip::FileViewToolBar, commands, parent)
{
}

CClassToolBar::CClassToolBar(const CPaneCommands& commands, QWidget* parent)
    : CPaneToolBar(ids::kToolBarClassView, PaneStrip::ClassViewToolBar, commands, parent)
{
}

CPropertiesToolBar::CPropertiesToolBar(const CPaneCommands& commands, QWidget* parent)
    : CPaneToolBar(ids::kToolBarProperties, PaneStrip::PropertiesToolBar, commands, parent)
{
}

}  // namespace morvane

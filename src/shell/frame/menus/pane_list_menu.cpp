// Building the toolbar and pane list.
#include "frame/menus/pane_list_menu.h"

#include <algorithm>

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

#include "frame/docking/auto_hide_panes.h"
#include "frame/toolbars/frame_toolbar.h"

namespace morvane {
namespace {

// Fills a menu with one checkable entry for each toolbar and dock widget of a main window, where
// toggling an entry shows or hides its widget. The list is rebuilt from scratch whenever the menu
// opens, so the check marks are read from the widgets' present state and need no updating in
// between.
template <typename T>
QList<T*> ByWindowId(QMainWindow* frame)
{
    QList<T*> children = frame->findChildren<T*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(children.begin(), children.end(), [](const T* a, const T* b) {
        // A child without the property reads as 0 and sorts ahead of positive ids; the stable sort
        // keeps equal ids in child order.
        return a->property(kWindowIdProperty).toInt() < b->property(kWindowIdProperty).toInt();
    });
    return children;
}

}  // namespace

void FillPaneListMenu(QMenu* menu, QMainWindow* frame, QAction* customize, CAutoHidePanes* autoHide)
{
    // Clearing deletes actions that the menu owns and no other widget shows, so `customize` needs
    // an owner other than this menu to survive the next refill.
    menu->clear();
    for (CFrameToolBar* toolBar : ByWindowId<CFrameToolBar>(frame)) {
        QAction* entry = menu->addAction(toolBar->windowTitle());
        entry->setCheckable(true);
        // isHidden() rather than isVisible(), so a toolbar still counts as shown while the frame
        // itself is not on screen.
        entry->setChecked(!toolBar->isHidden());
        QObject::connect(entry, &QAction::toggled, toolBar, &QWidget::setVisible);
    }
    for (QDockWidget* pane : ByWindowId<QDockWidget>(frame)) {
        QAction* entry = menu->addAction(pane->windowTitle());
        entry->setCheckable(true);
        const bool autoHidden = autoHide && autoHide->isAutoHidden(pane);
        entry->setChecked(autoHidden || !pane->isHidden());
        // Connected after setChecked(), so setting the initial mark does not itself show or close
        // the pane.
        QObject::connect(entry, &QAction::toggled, pane, [pane](bool shown) {
            if (shown) {
                pane->show();
                pane->raise();
            } else {
                pane->close();
            }
        });
    }
    if (customize) {
        menu->addSeparator();
        menu->addAction(customize);
    }
}

void KeepPaneListMenu(QMenu* menu, QMainWindow* frame, QAction* customize, CAutoHidePanes* autoHide)
{
    FillPaneListMenu(menu, frame, customize, autoHide);
    // The menu is the context object, so the connection ends with it; the captured pointers must
    // stay valid as long as the menu can open.
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, frame, customize, autoHide] { FillPaneListMenu(menu, frame, customize, autoHide); });
}

}  // namespace morvane

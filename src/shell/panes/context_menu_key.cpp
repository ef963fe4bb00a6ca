/*
 * Recognises Shift+F10 and sends the view's viewport a keyboard context menu event, so one handler
 * can serve both mouse and keyboard.
 */
#include "panes/context_menu_key.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace morvane {

bool IsContextMenuKey(const QKeyEvent& event)
{
    // The modifiers must match exactly: Ctrl+Shift+F10 is refused.
    return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

void RequestKeyboardContextMenu(QAbstractItemView& view)
{
    const QRect item = view.visualRect(view.currentIndex());
    const QPoint at = item.isValid() ? item.center() : QPoint(0, 0);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &request);
}

}  // namespace morvane

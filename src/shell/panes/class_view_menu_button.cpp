/*
 * Sets up a flat, icon-only button whose picture is supplied from outside, so whoever changes the
 * sort command must also call SetImage.
 */
#include "panes/class_view_menu_button.h"

#include <QMenu>

namespace morvane {

CClassViewMenuButton::CClassViewMenuButton(QMenu* menu, QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("classViewSortButton"));
    setMenu(menu);
    // With this mode a press opens the menu at once.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    setIconSize(QSize(16, 16));
}

void CClassViewMenuButton::SetImage(const QIcon& image)
{
    setIcon(image);
}

}  // namespace morvane

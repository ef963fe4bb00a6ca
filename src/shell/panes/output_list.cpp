/*
 * Shows one popup menu for both mouse and keyboard. Shift+F10 is turned into a context menu event
 * for the viewport, which arrives in contextMenuEvent just as a right click does. The menu's
 * actions come from m_commands, so those are added before the menu is built.
 */
#include "panes/output_list.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "panes/context_menu_key.h"
#include "panes/pane_commands.h"
#include "panes/pane_message.h"
#include "res/command_ids.h"

namespace morvane {

COutputList::COutputList(QWidget* parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A conversion may put tens of thousands of lines here.
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_commands = new CPaneCommands(ids::kPopupOutput, this);
    m_commands->Add(ids::kEditCopy, [this] { OnEditCopy(); });
    m_commands->Add(ids::kEditClear, [this] { OnEditClear(); });
    m_commands->Add(ids::kOutputHide, [this] { OnViewOutput(); });
    m_popupMenu = BuildPaneMenu(ids::kPopupOutput, *m_commands, this);
}

void COutputList::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void COutputList::keyPressEvent(QKeyEvent* event)
{
    if (IsContextMenuKey(*event)) {
        RequestKeyboardContextMenu(*this);
        // The key ends here, so the base class does not handle it as well.
        return;
    }
    QListWidget::keyPressEvent(event);
}

void COutputList::OnEditCopy()
{
    ShowPaneMessage(this, QStringLiteral("Copy output"));
}

void COutputList::OnEditClear()
{
    ShowPaneMessage(this, QStringLiteral("Clear output"));
}

void COutputList::OnViewOutput()
{
    // The pointer is null when no pane was set or the pane has been destroyed; "Hide" then does
    // nothing.
    if (m_ownerPane)
        m_ownerPane->close();
}

}  // namespace morvane

#include "panes/output_list.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "panes/pane_menus.h"
#include "panes/pane_message.h"
#include "res/command_ids.h"

namespace morvane {

const PaneCommand<COutputList> COutputList::kCommands[] = {
    {ids::kEditCopy, ids::kEditCopy, &COutputList::OnEditCopy},
    {ids::kEditClear, ids::kEditClear, &COutputList::OnEditClear},
    {ids::kOutputHide, ids::kOutputHide, &COutputList::OnViewOutput},
};

COutputList::COutputList(QWidget* parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_popupMenu = BuildPaneMenu(ids::kPopupOutput, *this, this);
}

bool COutputList::OnCmdMsg(int id)
{
    return RunPaneCommand<COutputList>(*this, kCommands, id);
}

bool COutputList::HasCommandHandler(int id) const
{
    return FindPaneCommand<COutputList>(kCommands, id) != nullptr;
}

void COutputList::OnUpdateCmdUI(int id, QAction& action) const
{
    UpdatePaneCommand<COutputList>(*this, kCommands, id, action);
}

void COutputList::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void COutputList::OnEditCopy(int)
{
    ShowPaneMessage(this, QStringLiteral("Copy output"));
}

void COutputList::OnEditClear(int)
{
    ShowPaneMessage(this, QStringLiteral("Clear output"));
}

void COutputList::OnViewOutput(int)
{
    if (m_ownerPane)
        m_ownerPane->close();
}

}  // namespace morvane

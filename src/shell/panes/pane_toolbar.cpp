// Buttons come from the toolbar resources; their pictures are the toolbar's
// own (not shared with the frame's image collection).
#include "panes/pane_toolbar.h"

#include <QAction>

#include "panes/pane_command_target.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "res/toolbar_resources.h"

namespace morvane {
namespace {

// The string table has no tooltips for the pane commands; these stand in.
struct ButtonTip {
    int command;
    const char* tip;
};

constexpr ButtonTip kButtonTips[] = {
    {ids::kFileViewProperties, "Properties"},
    {ids::kClassViewSort, "Sort"},
    {ids::kClassViewNewFolder, "New Folder"},
    {ids::kPropertiesExpandAll, "Categorized"},
    {ids::kPropertiesSortAlphabetic, "Alphabetical"},
    {ids::kProperties1, "Properties"},
    {ids::kProperties2, "Events"},
};

QString ButtonTooltip(int command)
{
    const QString fromTable = CommandTooltip(command);
    if (!fromTable.isEmpty())
        return fromTable;
    for (const ButtonTip& row : kButtonTips) {
        if (row.command == command)
            return QString::fromLatin1(row.tip);
    }
    return {};
}

}  // namespace

bool IsPaneToolBar(const QObject* object)
{
    return object != nullptr && object->property(kPaneToolBarProperty).toBool();
}

CPaneToolBar::CPaneToolBar(int resourceId, PaneStrip pictures, CPaneCommandTarget& owner, QWidget* parent)
    : QToolBar(parent), m_owner(owner)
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
        QAction* action = addAction(image < images.size() ? images[image] : QIcon(), ButtonTooltip(id));
        ++image;
        action->setData(id);
        action->setToolTip(ButtonTooltip(id));
        action->setStatusTip(CommandPrompt(id));
        connect(action, &QAction::triggered, this, [this, id] {
            m_owner.OnCmdMsg(id);
            UpdateCommandStates();  // the owner may not be a pane that refreshes its toolbar
        });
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
    old->deleteLater();
}

void CPaneToolBar::UpdateCommandStates()
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().isValid())
            UpdateCommandAction(m_owner, *action);
    }
}

CFileViewToolBar::CFileViewToolBar(CPaneCommandTarget& owner, QWidget* parent)
    : CPaneToolBar(ids::kToolBarFileView, PaneStrip::FileViewToolBar, owner, parent)
{
}

CClassToolBar::CClassToolBar(CPaneCommandTarget& owner, QWidget* parent)
    : CPaneToolBar(ids::kToolBarClassView, PaneStrip::ClassViewToolBar, owner, parent)
{
}

CPropertiesToolBar::CPropertiesToolBar(CPaneCommandTarget& owner, QWidget* parent)
    : CPaneToolBar(ids::kToolBarProperties, PaneStrip::PropertiesToolBar, owner, parent)
{
}

}  // namespace morvane

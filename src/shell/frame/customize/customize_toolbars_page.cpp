// Toolbar list, user toolbar creation and removal.
#include "frame/customize/customize_toolbars_page.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/toolbars/frame_toolbar.h"
#include "frame/toolbars/user_toolbars.h"
#include "res/command_ids.h"

namespace morvane {
namespace {

// Shows the frame's toolbars as a checkable list and lets the user create, rename, delete and
// reset them. Each row carries its toolbar's id in this role, and ids rather than rows or pointers
// tie the list to the toolbars. The buttons ask for a name or a confirmation first and then call
// the public operations, which do the work without any dialog. A successful create, rename or
// delete fills the list again and saves the workspace. While the list is being filled, a flag
// keeps its change signals from acting on the toolbars.
constexpr int kIdRole = Qt::UserRole + 1;

}  // namespace

CCustomizeToolBarsPage::CCustomizeToolBarsPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_list(new QListWidget(this)),
      m_new(new QPushButton(tr("&New..."), this)),
      m_rename(new QPushButton(tr("Rena&me..."), this)),
      m_delete(new QPushButton(tr("&Delete"), this)),
      m_reset(new QPushButton(tr("&Reset"), this))
{
    setObjectName(QStringLiteral("toolbarsPage"));
    m_list->setObjectName(QStringLiteral("toolbars"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Toolbars:"), this), 0, 0);
    layout->addWidget(m_list, 1, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_new, m_rename, m_delete, m_reset})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 1);

    connect(m_list, &QListWidget::currentRowChanged, this, &CCustomizeToolBarsPage::updateButtons);
    connect(m_list, &QListWidget::itemChanged, this, &CCustomizeToolBarsPage::itemChanged);
    connect(m_new, &QPushButton::clicked, this, &CCustomizeToolBarsPage::askNewName);
    connect(m_rename, &QPushButton::clicked, this, &CCustomizeToolBarsPage::askRename);
    connect(m_delete, &QPushButton::clicked, this, &CCustomizeToolBarsPage::confirmDelete);
    connect(m_reset, &QPushButton::clicked, this, [this] { resetToolBar(selectedId()); });
    // Comes last, as it fills the list and sets the buttons through the members made above.
    refresh();
}

int CCustomizeToolBarsPage::selectedId() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // 0 stands for no selection, so the button rules can treat it as an id that matches nothing.
    return item ? item->data(kIdRole).toInt() : 0;
}

void CCustomizeToolBarsPage::refresh(int selectId)
{
    // Each item is already in the list when its id, flags and check state are set, so each step
    // can emit itemChanged. Without the flag, setting the id of a row not yet ticked would hide
    // its toolbar and save.
    m_filling = true;
    m_list->clear();
    // Unlike the other callbacks, toolBars is called without a test and must be set.
    for (const CFrameToolBar* toolBar : m_context.toolBars()) {
        auto* item = new QListWidgetItem(toolBar->windowTitle(), m_list);
        item->setData(kIdRole, toolBar->id());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // isHidden tells whether the toolbar itself was hidden; isVisible would also be false
        // while the frame is not shown.
        item->setCheckState(toolBar->isHidden() ? Qt::Unchecked : Qt::Checked);
        if (toolBar->id() == selectId)
            m_list->setCurrentItem(item);
    }
    // Falls back to the first row when no id matched, as after a deletion.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_filling = false;
    // Called directly because an empty list has no current row to report.
    updateButtons();
}

void CCustomizeToolBarsPage::updateButtons()
{
    const int id = selectedId();
    const bool user = CUserToolBars::isUserToolBarId(id);
    // nextFreeId returns 0 when no further user toolbar can be made.
    m_new->setEnabled(m_context.userToolBars && m_context.userToolBars->nextFreeId() != 0);
    m_rename->setEnabled(user);
    m_delete->setEnabled(user);
    // User toolbars have no buttons of their own to return to.
    m_reset->setEnabled(id != 0 && !user);
}

// Handles a tick or untick by the user: shows or hides the toolbar with the row's id, then saves.
void CCustomizeToolBarsPage::itemChanged(QListWidgetItem* item)
{
    if (m_filling)
        return;
    for (CFrameToolBar* toolBar : m_context.toolBars()) {
        if (toolBar->id() == item->data(kIdRole).toInt())
            toolBar->setVisible(item->checkState() == Qt::Checked);
    }
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
}

// Returns null for a blank name, without a user toolbar store, or when the store creates nothing.
// On success the new toolbar is selected.
CFrameToolBar* CCustomizeToolBarsPage::createToolBar(const QString& name)
{
    if (!m_context.userToolBars || name.trimmed().isEmpty())
        return nullptr;
    CFrameToolBar* created = m_context.userToolBars->create(name.trimmed());
    if (created) {
        refresh(created->id());
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    }
    return created;
}

// The list is rebuilt with the same id, so the renamed toolbar stays selected.
bool CCustomizeToolBarsPage::renameToolBar(int id, const QString& name)
{
    if (!m_context.userToolBars || !m_context.userToolBars->rename(id, name.trimmed()))
        return false;
    refresh(id);
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
    return true;
}

bool CCustomizeToolBarsPage::deleteToolBar(int id)
{
    if (!m_context.userToolBars || !m_context.userToolBars->remove(id))
        return false;
    refresh();
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
    return true;
}

// Searches the built-in toolbars only, so the id of a user toolbar resets nothing.
void CCustomizeToolBarsPage::resetToolBar(int id)
{
    for (CFrameToolBar* toolBar : m_context.builtInToolBars) {
        if (toolBar->id() == id)
            toolBar->reset();
    }
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
}

void CCustomizeToolBarsPage::askNewName()
{
    const int id = m_context.userToolBars ? m_context.userToolBars->nextFreeId() : 0;
    if (id == 0)
        return;
    // Numbers the proposal from 1 by the free id: the first user id gives "Custom 1", and the id
    // two above it gives "Custom 3".
    const QString proposal = tr("Custom %1").arg(id - ids::kUserToolBarFirst + 1);
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("New Toolbar"), tr("Toolbar name:"), QLineEdit::Normal, proposal, &ok);
    if (ok)
        createToolBar(name);
}

void CCustomizeToolBarsPage::askRename()
{
    const int id = selectedId();
    const QListWidgetItem* item = m_list->currentItem();
    // Tested again here, although the button is disabled for built-in toolbars.
    if (!CUserToolBars::isUserToolBarId(id) || !item)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Rename Toolbar"), tr("Toolbar name:"), QLineEdit::Normal, item->text(), &ok);
    if (ok)
        renameToolBar(id, name);
}

void CCustomizeToolBarsPage::confirmDelete()
{
    const int id = selectedId();
    if (!CUserToolBars::isUserToolBarId(id))
        return;
    const auto answer = QMessageBox::question(this, windowTitle(), tr("Are you sure you want to delete the toolbar?"));
    if (answer == QMessageBox::Yes)
        deleteToolBar(id);
}

}  // namespace morvane

// The command lists and their drags.
#include "frame/customize/customize_commands_page.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>

#include "frame/commands/command_table.h"
#include "frame/toolbars/frame_toolbar.h"

namespace morvane {
namespace {

// Shows the commands by category and lets them be dragged out. A change of category refills the
// command list, whose change of row in turn updates the description. Each row carries its command
// number under this role, and both the description and the drag data read it from there.
constexpr int kCommandRole = Qt::UserRole + 1;

}  // namespace

CCommandListWidget::CCommandListWidget(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // Copying as the default action keeps the dragged row in the list; a move would remove it.
    setDefaultDropAction(Qt::CopyAction);
    setIconSize(QSize(16, 15));
}

int CCommandListWidget::commandAt(int row) const
{
    // item() gives null for a row outside the list, including the -1 reported when the list is
    // cleared.
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(kCommandRole).toInt() : 0;
}

QStringList CCommandListWidget::mimeTypes() const
{
    return {QString::fromLatin1(kCommandMimeType)};
}

QMimeData* CCommandListWidget::mimeData(const QList<QListWidgetItem*>& items) const
{
    // Without data the view starts no drag.
    if (items.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    // The command travels as decimal text, so command 126 becomes the bytes "126". Only the first
    // item counts, as a drop carries one command.
    mime->setData(QString::fromLatin1(kCommandMimeType), QByteArray::number(items.first()->data(kCommandRole).toInt()));
    return mime;
}

// The page keeps a reference to `context`, which must therefore outlive it. The categories are
// collected once, here, and their order matches the rows of the category list, so a row number
// serves as an index into m_categoryData.
CCustomizeCommandsPage::CCustomizeCommandsPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_categoryData(CommandCategories()),
      m_categories(new QListWidget(this)),
      m_commands(new CCommandListWidget(this)),
      m_description(new QLabel(this))
{
    setObjectName(QStringLiteral("commandsPage"));
    m_categories->setObjectName(QStringLiteral("categories"));
    m_commands->setObjectName(QStringLiteral("commands"));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    for (const CommandCategory& category : m_categoryData)
        m_categories->addItem(category.name);

    auto* layout = new QGridLayout(this);
    auto* hint = new QLabel(tr("To add a command to a toolbar: select a category and drag the command out of "
                               "this dialog box to a toolbar."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint, 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Categories:"), this), 1, 0);
    layout->addWidget(new QLabel(tr("Commands:"), this), 1, 1);
    layout->addWidget(m_categories, 2, 0);
    layout->addWidget(m_commands, 2, 1);
    layout->addWidget(m_description, 3, 0, 1, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(0, 1);

    connect(m_categories, &QListWidget::currentRowChanged, this, &CCustomizeCommandsPage::showCategory);
    connect(m_commands, &QListWidget::currentRowChanged, this, &CCustomizeCommandsPage::describe);
    // Selecting the first row after the connections are made is what fills the command list and
    // the description for the first time.
    m_categories->setCurrentRow(0);
}

void CCustomizeCommandsPage::showCategory(int row)
{
    // Clearing moves the current row to -1, so describe empties the description even when the new
    // category has no commands.
    m_commands->clear();
    if (row < 0 || row >= m_categoryData.size())
        return;
    // Commands without a picture keep the room for one, so the names line up.
    QPixmap blank(m_commands->iconSize());
    blank.fill(Qt::transparent);
    for (int command : m_categoryData[row].commands) {
        const QAction* action = m_context.commands ? m_context.commands->action(command) : nullptr;
        const QIcon icon = action && !action->icon().isNull() ? action->icon() : QIcon(blank);
        // The name comes from the static tables, so a command without an action is still listed,
        // with the blank picture.
        auto* entry = new QListWidgetItem(icon, CCommandTable::displayName(command));
        entry->setData(kCommandRole, command);
        m_commands->addItem(entry);
    }
    m_commands->setCurrentRow(0);
}

void CCustomizeCommandsPage::describe(int row)
{
    // Row -1 yields command 0, which has no action, and the text becomes empty.
    const int command = m_commands->commandAt(row);
    const QAction* action = m_context.commands ? m_context.commands->action(command) : nullptr;
    m_description->setText(action ? tr("Description: %1").arg(action->statusTip()) : QString());
}

}  // namespace morvane

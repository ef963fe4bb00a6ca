// Key assignment page.
#include "frame/customize/customize_keyboard_page.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/commands/command_table.h"
#include "frame/commands/keyboard_map.h"

namespace morvane {
namespace {

// Lets the user view and change the keys of each command. Choosing a category fills the command
// list, choosing a command fills its current keys, and typing new keys shows which command holds
// them. Assigning, removing and resetting go through the keyboard map functions straight to the
// live commands, so there is nothing to apply or cancel later. Each of them ends in changed(),
// which refreshes the display and saves the workspace.
constexpr int kCommandRole = Qt::UserRole + 1;

}  // namespace

// `context` is kept by reference and must outlive the page. Rows of the category box match the
// indexes of m_categoryData, as both are filled in the same order.
CCustomizeKeyboardPage::CCustomizeKeyboardPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_categoryData(CommandCategories()),
      m_category(new QComboBox(this)),
      m_commands(new QListWidget(this)),
      m_keys(new QListWidget(this)),
      m_newKeys(new QKeySequenceEdit(this)),
      m_assignedTo(new QLabel(this)),
      m_description(new QLabel(this)),
      m_assign(new QPushButton(tr("&Assign"), this)),
      m_remove(new QPushButton(tr("&Remove"), this)),
      m_resetAll(new QPushButton(tr("Reset &All"), this))
{
    setObjectName(QStringLiteral("keyboardPage"));
    m_commands->setObjectName(QStringLiteral("commands"));
    m_keys->setObjectName(QStringLiteral("currentKeys"));
    m_newKeys->setObjectName(QStringLiteral("newKeys"));
    m_assignedTo->setObjectName(QStringLiteral("assignedTo"));
    m_description->setWordWrap(true);
    for (const CommandCategory& category : m_categoryData)
        m_category->addItem(category.name);

    // Each column stacks its own rows, so a tall list in one leaves no gap in the other.
    auto* commandColumn = new QVBoxLayout;
    commandColumn->addWidget(new QLabel(tr("Category:"), this));
    commandColumn->addWidget(m_category);
    commandColumn->addWidget(new QLabel(tr("Commands:"), this));
    commandColumn->addWidget(m_commands, 1);
    auto* keyColumn = new QVBoxLayout;
    keyColumn->addWidget(new QLabel(tr("Current Keys:"), this));
    keyColumn->addWidget(m_keys, 1);
    keyColumn->addWidget(new QLabel(tr("Press New Shortcut Key:"), this));
    keyColumn->addWidget(m_newKeys);
    keyColumn->addWidget(m_assignedTo);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_assign, m_remove, m_resetAll})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(commandColumn, 0, 0);
    layout->addLayout(keyColumn, 0, 1);
    layout->addLayout(buttons, 0, 2);
    layout->addWidget(m_description, 1, 0, 1, 3);

    connect(m_category, &QComboBox::currentIndexChanged, this, &CCustomizeKeyboardPage::showCategory);
    connect(m_commands, &QListWidget::currentRowChanged, this, &CCustomizeKeyboardPage::showKeys);
    connect(m_newKeys, &QKeySequenceEdit::keySequenceChanged, this, &CCustomizeKeyboardPage::showHolder);
    // The lambda is needed because clicked passes a checked flag, not the keys to assign.
    connect(m_assign, &QPushButton::clicked, this, [this] { assign(m_newKeys->keySequence()); });
    connect(m_remove, &QPushButton::clicked, this, &CCustomizeKeyboardPage::removeSelectedKeys);
    connect(m_resetAll, &QPushButton::clicked, this, &CCustomizeKeyboardPage::resetAll);
    // The combo box made its first entry current while it was being filled, before the connections
    // existed, so the first category has to be shown by hand.
    showCategory(0);
}

void CCustomizeKeyboardPage::showCategory(int row)
{
    // Clearing leaves no current row, so showKeys runs for command 0 and empties the keys and the
    // description of the old selection.
    m_commands->clear();
    if (row < 0 || row >= m_categoryData.size())
        return;
    for (int command : m_categoryData[row].commands) {
        // Passing the list as parent also appends the item to it, so no addItem is needed.
        auto* item = new QListWidgetItem(CCommandTable::displayName(command), m_commands);
        item->setData(kCommandRole, command);
    }
    m_commands->setCurrentRow(0);
}

void CCustomizeKeyboardPage::selectCommand(int command)
{
    // CommandCategories puts "All Commands" last. Switching to it refills the list at once through
    // showCategory, so the search below already sees every menu command. A command that is not
    // listed leaves the selection as it is.
    m_category->setCurrentIndex(m_category->count() - 1);
    for (int row = 0; row < m_commands->count(); ++row) {
        if (m_commands->item(row)->data(kCommandRole).toInt() == command)
            m_commands->setCurrentRow(row);
    }
}

int CCustomizeKeyboardPage::selectedCommand() const
{
    const QListWidgetItem* item = m_commands->currentItem();
    // 0 stands for no selection; assign tests for it, and the lookup in showKeys finds no action
    // for it.
    return item ? item->data(kCommandRole).toInt() : 0;
}

void CCustomizeKeyboardPage::showKeys()
{
    m_keys->clear();
    const QAction* action = m_context.commands ? m_context.commands->action(selectedCommand()) : nullptr;
    m_description->setText(action ? tr("Description: %1").arg(action->statusTip()) : QString());
    if (!action)
        return;
    for (const QKeySequence& keys : action->shortcuts())
        m_keys->addItem(keys.toString(QKeySequence::NativeText));
    m_keys->setCurrentRow(0);
    m_remove->setEnabled(m_keys->count() > 0);
}

void CCustomizeKeyboardPage::showHolder()
{
    const QKeySequence keys = m_newKeys->keySequence();
    // Empty keys have no holder, so clearing the edit also clears the label. The selected command
    // itself is named too if it already has the keys.
    const int holder = m_context.commands ? CommandForKeys(*m_context.commands, keys) : 0;
    m_assignedTo->setText(holder ? tr("Assigned to: %1").arg(CCommandTable::displayName(holder)) : QString());
    m_assign->setEnabled(!keys.isEmpty());
}

void CCustomizeKeyboardPage::assign(const QKeySequence& keys)
{
    const int command = selectedCommand();
    if (!m_context.commands || command == 0 || keys.isEmpty())
        return;
    AssignKeys(*m_context.commands, command, keys);
    // Clearing the edit triggers showHolder, which disables Assign until new keys are typed.
    m_newKeys->clear();
    changed();
}

void CCustomizeKeyboardPage::removeSelectedKeys()
{
    const QListWidgetItem* item = m_keys->currentItem();
    if (!m_context.commands || !item)
        return;
    // The keys are rebuilt from the row's text and must equal the command's sequence, because
    // RemoveKeys drops only equal ones.
    RemoveKeys(*m_context.commands, selectedCommand(),
               QKeySequence::fromString(item->text(), QKeySequence::NativeText));
    changed();
}

void CCustomizeKeyboardPage::resetAll()
{
    if (!m_context.commands)
        return;
    // This affects all commands in the table, not just those of the chosen category.
    ResetAllKeys(*m_context.commands);
    changed();
}

void CCustomizeKeyboardPage::changed()
{
    showKeys();
    // Removing or resetting can change who holds the keys still typed in the edit. The edit sends
    // no signal then, so the label is refreshed here.
    showHolder();
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
}

}  // namespace morvane

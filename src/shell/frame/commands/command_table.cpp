// Commands as actions.
#include "frame/commands/command_table.h"

#include <QAction>

#include "res/accelerators.h"
#include "res/menu_builder.h"
#include "res/menu_resources.h"
#include "res/string_table.h"

namespace morvane {
namespace {

QString MenuText(int command)
{
    // Commands that appear in no menu take their tooltip as text.
    if (const char* text = FindMenuText(command))
        return QString::fromUtf8(text);
    return CommandTooltip(command);
}

}  // namespace

int CommandOf(const QAction* action)
{
    // Gives 0 both for a null action and for one without the command property.
    return action ? action->property(kCommandProperty).toInt() : 0;
}

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {}

QAction* CCommandTable::addCommand(int command)
{
    // Repeated calls return the same action, so the setters below can call this first in any order
    // without creating a second action or resetting the first.
    if (QAction* existing = action(command))
        return existing;
    QAction* created = MakeCommandAction(command, MenuText(command), this);
    created->setObjectName(QStringLiteral("command%1").arg(command));
    created->setProperty(kCommandProperty, command);
    created->setShortcuts(defaultShortcuts(command));
    // Keys work anywhere in the main window, as an accelerator table does.
    created->setShortcutContext(Qt::WindowShortcut);
    // Stays disabled until markHandled enables it or an updater changes it, so a command nobody
    // handles appears greyed.
    created->setEnabled(false);
    // Connected at creation, ahead of any handler from setHandler. Qt runs direct connections in
    // the order they were made, so commandIssued goes out before the handler runs.
    connect(created, &QAction::triggered, this, [this, command] { emit commandIssued(command); });
    m_actions.insert(command, created);
    m_order.append(command);
    return created;
}

QAction* CCommandTable::action(int command) const
{
    return m_actions.value(command, nullptr);
}

void CCommandTable::setHandler(int command, std::function<void()> handler)
{
    // Creates the action if needed, so the lookup in the next line cannot give null. Handlers add
    // up: a second one for the same command runs after the first and does not replace it.
    markHandled(command);
    connect(action(command), &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void CCommandTable::markHandled(int command)
{
    QAction* target = addCommand(command);
    m_handled.insert(command);
    target->setEnabled(true);
}

void CCommandTable::setUpdater(int command, std::function<void(QAction&)> updater)
{
    addCommand(command);
    m_updaters.insert(command, std::move(updater));
    // Runs all the updaters, not just the new one, so the command shows its right state at once.
    updateCommands();
}

void CCommandTable::updateCommands()
{
    // The action exists for each key because setUpdater adds the command before storing its
    // updater. An updater must not call setUpdater or updateCommands, which would re-enter this
    // loop.
    for (auto it = m_updaters.cbegin(); it != m_updaters.cend(); ++it)
        it.value()(*action(it.key()));
}

bool CCommandTable::isHandled(int command) const
{
    return m_handled.contains(command);
}

void CCommandTable::setShortcuts(int command, const QList<QKeySequence>& keys)
{
    QAction* target = addCommand(command);
    target->setShortcuts(keys);
    const QString text = target->text();
    // The text before the tab is the label and the text after it the key. "&Open\tCtrl+O" given
    // Ctrl+P and F3 becomes "&Open\tCtrl+P": both keys work, but only the first is shown. An empty
    // list leaves "&Open".
    const QString label = text.section(QLatin1Char('\t'), 0, 0);
    target->setText(keys.isEmpty() ? label
                                   : label + QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText));
}

QList<QKeySequence> CCommandTable::defaultShortcuts(int command)
{
    return AcceleratorsFor(command);
}

QString CCommandTable::displayName(int command)
{
    const QString tooltip = CommandTooltip(command);
    if (!tooltip.isEmpty())
        return tooltip;
    // Reached only without a tooltip, so the name comes from the menu text, if there is one:
    // "&Open\tCtrl+O" loses its key part and then its mnemonic mark, giving "Open".
    QString text = MenuText(command).section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text;
}

}  // namespace morvane

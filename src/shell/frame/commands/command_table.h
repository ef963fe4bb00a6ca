// One QAction per command of the main window, built from the menu table, the
// string table and the accelerator table: its menu text, status-bar prompt,
// tooltip and keys. A command is enabled only once something handles it, so
// commands nobody handles show disabled.
#pragma once

#include <functional>

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QSet>

class QAction;

namespace morvane {

class CCommandTable : public QObject {
    Q_OBJECT
public:
    explicit CCommandTable(QObject* parent = nullptr);

    // The action of `command`, created on first use (disabled, unhandled).
    QAction* addCommand(int command);
    // The action of `command`; nullptr when it was never added.
    QAction* action(int command) const;
    // Every command added, in the order they were added.
    const QList<int>& commands() const { return m_order; }

    // Makes `handler` run when `command` is issued, and enables the command.
    void setHandler(int command, std::function<void()> handler);
    // Enables `command`, whose action something else already answers.
    void markHandled(int command);
    bool isHandled(int command) const;

    // Makes `updater` refresh the action of `command` (its check mark, say)
    // whenever updateCommands runs, as before a menu opens.
    void setUpdater(int command, std::function<void(QAction&)> updater);
    void updateCommands();

    // The keys of `command`; the menu text's accelerator part follows the first.
    void setShortcuts(int command, const QList<QKeySequence>& keys);
    // The keys the accelerator table gives `command`.
    static QList<QKeySequence> defaultShortcuts(int command);

    // The command's name as lists show it: its tooltip, else its menu text
    // without mnemonic and accelerator.
    static QString displayName(int command);

signals:
    // Any command was issued, from a menu, a toolbar or a key.
    void commandIssued(int command);

private:
    QHash<int, QAction*> m_actions;
    QHash<int, std::function<void(QAction&)>> m_updaters;
    QList<int> m_order;
    QSet<int> m_handled;
};

// The property by which an action (a command's own, or a menu item or
// button standing in for it) carries its command number.
inline constexpr char kCommandProperty[] = "command";

// The command number an action carries; 0 for actions that are no command.
int CommandOf(const QAction* action);

}  // namespace morvane

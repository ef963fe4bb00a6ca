// Assigning keys to commands and keeping them.
#include "frame/commands/keyboard_map.h"

#include <QAction>
#include <QSettings>

#include "frame/commands/command_table.h"
#include "frame/workspace_keys.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Keeps the keys assigned to commands, with the shortcuts of each command's QAction as the only
// live state. AssignKeys and RemoveKeys edit those lists through setShortcuts, and AssignKeys
// takes the keys from the previous holder first. SaveKeyboard writes only the commands whose keys
// differ from the accelerator table. RestoreKeyboard lays those entries over the current keys and
// leaves commands without an entry alone, so the commands must already be added and hold their
// default keys.
QString KeyboardGroup()
{
    return settings::Key(settings::kWorkspace, workspace::kKeyboard);
}

}  // namespace

int CommandForKeys(const CCommandTable& commands, const QKeySequence& keys)
{
    if (keys.isEmpty())
        return 0;
    for (int command : commands.commands()) {
        // Only an equal sequence matches, and the first holder in the order of adding wins.
        if (commands.action(command)->shortcuts().contains(keys))
            return command;
    }
    return 0;
}

void AssignKeys(CCommandTable& commands, int command, const QKeySequence& keys)
{
    if (keys.isEmpty() || !commands.action(command))
        return;
    if (const int holder = CommandForKeys(commands, keys); holder != 0 && holder != command)
        RemoveKeys(commands, holder, keys);
    QList<QKeySequence> current = commands.action(command)->shortcuts();
    // New keys go last, so a command with Ctrl+S that is given F2 ends up with Ctrl+S, F2 and its
    // menu text still shows Ctrl+S.
    if (!current.contains(keys))
        current.append(keys);
    commands.setShortcuts(command, current);
}

void RemoveKeys(CCommandTable& commands, int command, const QKeySequence& keys)
{
    const QAction* action = commands.action(command);
    if (!action)
        return;
    QList<QKeySequence> current = action->shortcuts();
    current.removeAll(keys);
    commands.setShortcuts(command, current);
}

void ResetAllKeys(CCommandTable& commands)
{
    for (int command : commands.commands()) {
        if (commands.action(command)->shortcuts() != CCommandTable::defaultShortcuts(command))
            commands.setShortcuts(command, CCommandTable::defaultShortcuts(command));
    }
}

void SaveKeyboard(QSettings& store, const CCommandTable& commands)
{
    // Clearing the group first drops entries of commands that are back at their defaults, which
    // the loop below skips.
    store.remove(KeyboardGroup());
    store.beginGroup(KeyboardGroup());
    for (int command : commands.commands()) {
        const QList<QKeySequence> keys = commands.action(command)->shortcuts();
        // The comparison includes the order, so the same keys in another order are saved too.
        if (keys == CCommandTable::defaultShortcuts(command))
            continue;
        QStringList texts;
        for (const QKeySequence& key : keys)
            texts.append(key.toString(QKeySequence::PortableText));
        // An empty list means "no keys at all", unlike an absent entry.
        store.setValue(QString::number(command), texts.isEmpty() ? QStringList{QString()} : texts);
    }
    store.endGroup();
}

void RestoreKeyboard(QSettings& store, CCommandTable& commands)
{
    store.beginGroup(KeyboardGroup());
    const QStringList entries = store.childKeys();
    for (const QString& entry : entries) {
        bool ok = false;
        const int command = entry.toInt(&ok);
        if (!ok || !commands.action(command))
            continue;
        QList<QKeySequence> keys;
        for (const QString& text : store.value(entry).toStringList()) {
            const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
            // The lone empty text saved for "no keys at all" is dropped here, which leaves an
            // empty list that clears the command's default keys.
            if (!key.isEmpty())
                keys.append(key);
        }
        commands.setShortcuts(command, keys);
    }
    store.endGroup();
}

}  // namespace morvane

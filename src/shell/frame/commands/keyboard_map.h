// The keys of the commands as the user assigned them in the customisation
// dialog: kept with the workspace as the difference from the accelerator
// table, so a later change of the table still reaches untouched commands.
#pragma once

#include <QKeySequence>

class QSettings;

namespace morvane {

class CCommandTable;

// The command that `keys` issues now; 0 when none does.
int CommandForKeys(const CCommandTable& commands, const QKeySequence& keys);

// Gives `keys` to `command`, taking them from any command that had them.
void AssignKeys(CCommandTable& commands, int command, const QKeySequence& keys);
// Takes `keys` away from `command`.
void RemoveKeys(CCommandTable& commands, int command, const QKeySequence& keys);
// Every command gets its accelerator table keys back.
void ResetAllKeys(CCommandTable& commands);

void SaveKeyboard(QSettings& store, const CCommandTable& commands);
void RestoreKeyboard(QSettings& store, CCommandTable& commands);

}  // namespace morvane

/*
 * Enables an action if its target has a handler, then lets the target override that.
 */
#include "panes/pane_command_target.h"

#include <QAction>

namespace morvane {

void UpdateCommandAction(const CPaneCommandTarget& target, QAction& action)
{
    const int id = action.data().toInt();
    action.setEnabled(target.HasCommandHandler(id));
    target.OnUpdateCmdUI(id, action);
}

}  // namespace morvane

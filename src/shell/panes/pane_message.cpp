/*
 * Shows a text in a modal box over its owner and returns once the user closes it.
 */
#include "panes/pane_message.h"

#include <QMessageBox>

#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {

void ShowPaneMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, LoadString(ids::kStrApplicationName), text, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace morvane

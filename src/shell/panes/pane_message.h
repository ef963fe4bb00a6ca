// The message box the panes show for their sample commands: OK button, the
// application title as caption.
#pragma once

class QString;
class QWidget;

namespace morvane {

void ShowPaneMessage(QWidget* owner, const QString& text);

}  // namespace morvane

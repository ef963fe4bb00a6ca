// The application's string table: every text identified by number, and the
// status-bar prompt and tooltip of each command ("prompt\ntooltip").
#pragma once

#include <QString>

namespace morvane {

// The text of string `id`; empty when the table has no such string.
QString LoadString(int id);

// The status-bar prompt of command `id`: its string up to the line feed.
QString CommandPrompt(int id);

// The tooltip of command `id`: its string after the line feed; empty when the
// string has no tooltip part.
QString CommandTooltip(int id);

// The tooltip of a pane toolbar button for command `id`: the command's
// tooltip, else the pane's own name for the button.
QString PaneButtonTip(int id);

}  // namespace morvane

// A stand-in for a command's action in one place (a menu item, a toolbar
// button): it shows the command's text, picture, prompt, tooltip and state,
// and issues the command when triggered, while the place can hide it or give
// it its own picture without touching the command or its other places.
#pragma once

class QAction;
class QObject;

namespace morvane {

// Set to true on a proxy that shows a picture of its own.
inline constexpr char kOwnIconProperty[] = "ownIcon";

// A new action owned by `parent` that mirrors `source`, the action of
// `command`. Its icon follows the source unless kOwnIconProperty is set.
QAction* CreateCommandProxy(QAction* source, int command, QObject* parent);

}  // namespace morvane

// A stand-in for a command's action in one place (a menu item, a toolbar
// button): it shows the command's text, picture, prompt, tooltip and state,
// and issues the command when triggered, while the place can hide it or give
// it its own picture without touching the command or its other places.
#pragma once

class QAction;
class QObject;

namespace morvane {

// A new action owned by `parent` that mirrors `source`, the action of
// `command`. Its icon follows the source unless the "ownIcon" property is set.
QAction* CreateCommandProxy(QAction* source, int command, QObject* parent);

}  // namespace morvane

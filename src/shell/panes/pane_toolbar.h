// The small toolbars at the top of the panes. Each shows its pane's own
// command actions and is marked so that the frame's toolbar lists and the
// customisation dialog leave it out.
#pragma once

#include <QToolBar>

#include "panes/pane_pictures.h"

namespace morvane {

class CPaneCommands;

// The dynamic property every pane toolbar carries, set to true.
inline constexpr char kPaneToolBarProperty[] = "morvanePaneToolBar";

// True when `object` is one of the panes' toolbars.
bool IsPaneToolBar(const QObject* object);

class CPaneToolBar : public QToolBar {
    Q_OBJECT
public:
    // The buttons of toolbar resource `resourceId`, in order: the actions of
    // `commands`, showing the pictures of `pictures`.
    CPaneToolBar(int resourceId, PaneStrip pictures, const CPaneCommands& commands, QWidget* parent);

    // The button of command `id`, or nullptr.
    QAction* CommandAction(int id) const;

    // Puts `button` where command `id`'s button was; the old button goes.
    void ReplaceButton(int id, QWidget* button);
};

class CFileViewToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CFileViewToolBar(const CPaneCommands& commands, QWidget* parent);
};

class CClassToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CClassToolBar(const CPaneCommands& commands, QWidget* parent);
};

class CPropertiesToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CPropertiesToolBar(const CPaneCommands& commands, QWidget* parent);
};

}  // namespace morvane

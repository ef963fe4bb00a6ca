// The small toolbars at the top of the panes. Each sends its commands to its
// own pane and is marked so that the frame's toolbar lists and the
// customisation dialog leave it out.
#pragma once

#include <QToolBar>

#include "panes/pane_pictures.h"

namespace morvane {

class CPaneCommandTarget;

// The dynamic property every pane toolbar carries, set to true.
inline constexpr char kPaneToolBarProperty[] = "morvanePaneToolBar";

// True when `object` is one of the panes' toolbars.
bool IsPaneToolBar(const QObject* object);

class CPaneToolBar : public QToolBar {
    Q_OBJECT
public:
    // The buttons of toolbar resource `resourceId` with the pictures of
    // `pictures`, in order; `owner` runs their commands.
    CPaneToolBar(int resourceId, PaneStrip pictures, CPaneCommandTarget& owner, QWidget* parent);

    // The button of command `id`, or nullptr.
    QAction* CommandAction(int id) const;

    // Puts `button` where command `id`'s button was; the old button goes.
    void ReplaceButton(int id, QWidget* button);

    // Asks the owner for every button's enabled and checked state.
    void UpdateCommandStates();

private:
    CPaneCommandTarget& m_owner;
};

class CFileViewToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CFileViewToolBar(CPaneCommandTarget& owner, QWidget* parent);
};

class CClassToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CClassToolBar(CPaneCommandTarget& owner, QWidget* parent);
};

class CPropertiesToolBar : public CPaneToolBar {
    Q_OBJECT
public:
    CPropertiesToolBar(CPaneCommandTarget& owner, QWidget* parent);
};

}  // namespace morvane

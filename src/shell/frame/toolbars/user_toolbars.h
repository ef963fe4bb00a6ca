// The user-defined toolbars: created, renamed and deleted in the
// customisation dialog, at most ten, with the window ids 59432 to 59441, and
// kept with the workspace (name and buttons of each).
#pragma once

#include <QList>
#include <QObject>

class QMainWindow;
class QSettings;

namespace morvane {

class CCommandTable;
class CFrameToolBar;

class CUserToolBars : public QObject {
    Q_OBJECT
public:
    CUserToolBars(QMainWindow* frame, CCommandTable& commands, QObject* parent = nullptr);

    // A new empty toolbar named `name` at the top of the frame, with the
    // lowest free id; nullptr when all ten ids are taken.
    CFrameToolBar* create(const QString& name);
    // The toolbar that would be created next would get this id; 0 when none is free.
    int nextFreeId() const;
    bool rename(int id, const QString& name);
    bool remove(int id);

    CFrameToolBar* toolBar(int id) const;
    // The user toolbars in the order of their ids.
    QList<CFrameToolBar*> toolBars() const;
    static bool isUserToolBarId(int id);

    // Names and buttons; their place in the frame is part of the dock layout.
    void save(QSettings& store) const;
    // Replaces the user toolbars by the ones stored in `settings`.
    void restore(QSettings& store);

signals:
    // A toolbar came into being (created or restored); the frame equips it.
    void toolBarCreated(CFrameToolBar* toolBar);
    void toolBarRemoved(int id);

private:
    CFrameToolBar* createWithId(int id, const QString& name);

    QMainWindow* m_frame;
    CCommandTable& m_commands;
    QList<CFrameToolBar*> m_toolBars;
};

}  // namespace morvane

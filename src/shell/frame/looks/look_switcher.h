// Switching the application's look: installs the style, palette and style
// sheet of a look, sets the docking mode, keeps the radio mark of the look
// menu on the current look and stores the choice as "ApplicationLook".
#pragma once

#include <QList>
#include <QObject>

#include "frame/looks/look_table.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QSettings;

namespace morvane {

// Puts `paint` into force for the whole application: a new CLookStyle, its
// palette and its style sheet.
void InstallLookPaint(const LookPaint& paint);

// The look number stored in `settings`; 210 when none is stored.
unsigned ReadStoredLook(QSettings& store);
void WriteStoredLook(QSettings& store, unsigned look);

class CLookSwitcher : public QObject {
    Q_OBJECT
public:
    // `look` is the application's current look number, read and written here;
    // `frame` receives the docking mode.
    CLookSwitcher(QMainWindow* frame, unsigned* look, QObject* parent = nullptr);

    // The look commands' actions: each becomes a radio item that selects its look.
    void attachActions(const QList<QAction*>& lookActions);

    // Selects look `id` (a menu command or a stored number), stores it in the
    // current look and in the settings, and redraws the frame.
    void selectLook(unsigned id);

    // Puts the radio mark on the item of the current look; none when no item has it.
    void updateMarks();

    int office2007Style() const { return m_office2007Style; }
    const LookPaint& currentPaint() const;

signals:
    // After a look change, for the panes that set their own fonts.
    void lookChanged();

private:
    QMainWindow* m_frame;
    unsigned* m_look;
    int m_office2007Style = kOffice2007Blue;
    VisualManager m_manager = VisualManager::VS2008;
    QActionGroup* m_group;
};

}  // namespace morvane

// Look selection: the style, palette and style sheet, the docking mode, the
// radio mark and the stored look number.
#include "frame/looks/look_switcher.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QSettings>

#include "frame/looks/look_style.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

QString LookKey()
{
    return settings::Key(settings::kWorkspace, settings::kApplicationLook);
}

// The wait cursor for as long as a look is being installed.
class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace

void InstallLookPaint(const LookPaint& paint)
{
    // The style first: installing a style resets the palette to its own.
    QApplication::setStyle(new CLookStyle(paint));
    QApplication::setPalette(LookPalette(paint));
    qApp->setStyleSheet(QString::fromLatin1(paint.styleSheet));
}

unsigned ReadStoredLook(QSettings& store)
{
    return store.value(LookKey(), settings::kDefaultLook).toUInt();
}

void WriteStoredLook(QSettings& store, unsigned look)
{
    store.setValue(LookKey(), look);
}

CLookSwitcher::CLookSwitcher(QMainWindow* frame, unsigned* look, QObject* parent)
    : QObject(parent), m_frame(frame), m_look(look), m_group(new QActionGroup(this))
{
    // No item carries the mark while the stored look has no menu item.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

void CLookSwitcher::attachActions(const QList<QAction*>& lookActions)
{
    for (QAction* action : lookActions) {
        action->setCheckable(true);
        m_group->addAction(action);
        const unsigned id = action->data().toUInt();
        connect(action, &QAction::triggered, this, [this, id] { selectLook(id); });
    }
    updateMarks();
}

void CLookSwitcher::selectLook(unsigned id)
{
    CWaitCursor wait;
    *m_look = id;
    const LookChoice choice = ChooseLook(id, m_office2007Style);
    m_manager = choice.manager;
    m_office2007Style = choice.office2007Style;
    InstallLookPaint(PaintFor(choice.manager, choice.office2007Style));
    if (choice.setsSmartDocking && m_frame)
        m_frame->setDockOptions(m_frame->dockOptions() | QMainWindow::AnimatedDocks);
    emit lookChanged();
    if (m_frame) {
        m_frame->update();
        for (QWidget* child : m_frame->findChildren<QWidget*>())
            child->update();
    }
    WriteStoredLook(*settings::OpenSettings(), *m_look);
    updateMarks();
}

void CLookSwitcher::updateMarks()
{
    for (QAction* action : m_group->actions())
        action->setChecked(action->data().toUInt() == *m_look);
}

const LookPaint& CLookSwitcher::currentPaint() const
{
    return PaintFor(m_manager, m_office2007Style);
}

}  // namespace morvane

// User toolbars and their place in the settings.
#include "frame/toolbars/user_toolbars.h"

#include <algorithm>

#include <QMainWindow>
#include <QSettings>

#include "frame/toolbars/frame_toolbar.h"
#include "frame/workspace_keys.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"

namespace morvane {

// Owns the list of user toolbars, sorted by id, and carries it to and from the settings. New
// toolbars, whether asked for by name or restored, pass through createWithId(), which adds them to
// the frame and announces them. Restoring first removes the present toolbars, then recreates the
// stored ones and fills in their buttons.
CUserToolBars::CUserToolBars(QMainWindow* frame, CCommandTable& commands, QObject* parent)
    : QObject(parent), m_frame(frame), m_commands(commands)
{
}

bool CUserToolBars::isUserToolBarId(int id)
{
    return id >= ids::kUserToolBarFirst && id <= ids::kUserToolBarLast;
}

// Takes the lowest gap: with 59432 and 59434 in use it returns 59433.
int CUserToolBars::nextFreeId() const
{
    for (int id = ids::kUserToolBarFirst; id <= ids::kUserToolBarLast; ++id) {
        if (!toolBar(id))
            return id;
    }
    return 0;
}

CFrameToolBar* CUserToolBars::create(const QString& name)
{
    const int id = nextFreeId();
    return id ? createWithId(id, name) : nullptr;
}

// The id must be in range and unused; both callers make sure of that.
CFrameToolBar* CUserToolBars::createWithId(int id, const QString& name)
{
    auto* toolBar = new CFrameToolBar(id, name, m_commands, m_frame);
    m_frame->addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->show();
    m_toolBars.append(toolBar);
    std::sort(m_toolBars.begin(), m_toolBars.end(),
              [](const CFrameToolBar* a, const CFrameToolBar* b) { return a->id() < b->id(); });
    // Emitted last, when the toolbar is already in the list and can be found by its id.
    emit toolBarCreated(toolBar);
    return toolBar;
}

// Refuses blank names, which restore() would skip, losing the toolbar at the next start.
bool CUserToolBars::rename(int id, const QString& name)
{
    CFrameToolBar* target = toolBar(id);
    if (!target || name.trimmed().isEmpty())
        return false;
    target->setWindowTitle(name);
    return true;
}

bool CUserToolBars::remove(int id)
{
    CFrameToolBar* target = toolBar(id);
    if (!target)
        return false;
    m_toolBars.removeOne(target);
    m_frame->removeToolBar(target);
    delete target;
    // The toolbar is already deleted here, so listeners get its id, not a pointer.
    emit toolBarRemoved(id);
    return true;
}

CFrameToolBar* CUserToolBars::toolBar(int id) const
{
    const auto found = std::find_if(m_toolBars.begin(), m_toolBars.end(),
                                    [id](const CFrameToolBar* toolBar) { return toolBar->id() == id; });
    return found != m_toolBars.end() ? *found : nullptr;
}

QList<CFrameToolBar*> CUserToolBars::toolBars() const
{
    return m_toolBars;
}

void CUserToolBars::save(QSettings& store) const
{
    store.beginGroup(QString::fromLatin1(settings::kWorkspace));
    // Clears the old array first; otherwise going from five toolbars to three would leave the last
    // two entries behind in the settings.
    store.remove(QString::fromLatin1(workspace::kUserToolBars));
    store.beginWriteArray(QString::fromLatin1(workspace::kUserToolBars), int(m_toolBars.size()));
    for (int i = 0; i < m_toolBars.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QString::fromLatin1(workspace::kUserToolBarId), m_toolBars[i]->id());
        store.setValue(QString::fromLatin1(workspace::kUserToolBarName), m_toolBars[i]->windowTitle());
        store.setValue(QString::fromLatin1(workspace::kUserToolBarButtons), EncodeButtons(m_toolBars[i]->buttons()));
    }
    store.endArray();
    store.endGroup();
}

void CUserToolBars::restore(QSettings& store)
{
    // Goes through remove(), so toolBarRemoved is emitted for each toolbar that goes.
    while (!m_toolBars.isEmpty())
        remove(m_toolBars.first()->id());
    store.beginGroup(QString::fromLatin1(settings::kWorkspace));
    const int count = store.beginReadArray(QString::fromLatin1(workspace::kUserToolBars));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        // A missing or unreadable id reads as 0, which is outside the range and is skipped below.
        const int id = store.value(QString::fromLatin1(workspace::kUserToolBarId)).toInt();
        const QString name = store.value(QString::fromLatin1(workspace::kUserToolBarName)).toString();
        // Entries a hand or an older version left inconsistent are skipped.
        if (!isUserToolBarId(id) || toolBar(id) || name.trimmed().isEmpty())
            continue;
        CFrameToolBar* created = createWithId(id, name);
        // The buttons come after toolBarCreated, so a listener that connected to the toolbar there
        // also hears its buttonsChanged.
        created->setButtons(
            DecodeButtons(store.value(QString::fromLatin1(workspace::kUserToolBarButtons)).toStringList()));
    }
    store.endArray();
    store.endGroup();
}

}  // namespace morvane

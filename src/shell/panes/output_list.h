// One list of the output pane. Right-clicking focuses it and shows the
// "Popup" menu; its Copy and Clear only say what they would do.
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <QPointer>

#include "panes/pane_command_target.h"

class QMenu;

namespace morvane {

class COutputList : public QListWidget, public CPaneCommandTarget {
    Q_OBJECT
public:
    explicit COutputList(QWidget* parent = nullptr);

    // The pane that "Hide" closes. The list cannot find it among its parents
    // while an auto-hidden pane is slid out: its content then sits elsewhere.
    void SetOwnerPane(QDockWidget* pane) { m_ownerPane = pane; }

    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnUpdateCmdUI(int id, QAction& action) const override;

    // The "Popup" menu a right click shows.
    QMenu& ContextMenu() const { return *m_popupMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static const PaneCommand<COutputList> kCommands[];

    void OnEditCopy(int id);
    void OnEditClear(int id);
    void OnViewOutput(int id);

    QMenu* m_popupMenu = nullptr;
    QPointer<QDockWidget> m_ownerPane;
};

}  // namespace morvane

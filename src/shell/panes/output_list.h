// One list of the output pane. Right-clicking focuses it and shows the
// "Popup" menu; its Copy and Clear only say what they would do.
#pragma once

#include <QListWidget>

#include "panes/pane_command_target.h"

class QMenu;

namespace morvane {

class COutputList : public QListWidget, public CPaneCommandTarget {
    Q_OBJECT
public:
    explicit COutputList(QWidget* parent = nullptr);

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
};

}  // namespace morvane

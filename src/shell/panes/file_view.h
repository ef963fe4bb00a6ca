// The "File View" pane: a toolbar over a tree of the files of an imaginary
// project, with the "Explorer" context menu on its items.
#pragma once

#include <QDockWidget>

#include "panes/pane_command_target.h"

class QMenu;

namespace morvane {

class CFileViewToolBar;
class CPaneClient;
class CViewTree;

class CFileView : public QDockWidget, public CPaneCommandTarget {
    Q_OBJECT
public:
    explicit CFileView(QWidget* parent = nullptr);

    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnUpdateCmdUI(int id, QAction& action) const override;

    CViewTree& Tree() const { return *m_wndFileView; }
    CFileViewToolBar& ToolBar() const { return *m_wndToolBar; }
    // The "Explorer" menu the tree's context menu shows.
    QMenu& ContextMenu() const { return *m_explorerMenu; }

    void AdjustLayout();

private:
    static const PaneCommand<CFileView> kCommands[];

    void OnChangeVisualStyle();
    void FillFileView();
    void OnContextMenu(QPoint globalPos);
    void OnProperties(int id);
    void OnDummyCommand(int id);

    CPaneClient* m_client = nullptr;
    CViewTree* m_wndFileView = nullptr;
    QList<QIcon> m_FileViewImages;
    CFileViewToolBar* m_wndToolBar = nullptr;
    QMenu* m_explorerMenu = nullptr;
};

}  // namespace morvane

// The "File View" pane: a toolbar over a tree of the files of an imaginary
// project, with the "Explorer" context menu on its items.
#pragma once

#include <QDockWidget>

class QMenu;

namespace morvane {

class CContextMenuRegistry;
class CFileViewToolBar;
class CPaneClient;
class CPaneCommands;
class CViewTree;

class CFileView : public QDockWidget {
    Q_OBJECT
public:
    explicit CFileView(QWidget* parent = nullptr);

    CViewTree& Tree() const { return *m_wndFileView; }
    CFileViewToolBar& ToolBar() const { return *m_wndToolBar; }
    // The pane's command actions, shared by its toolbar and its menu.
    CPaneCommands& Commands() const { return *m_commands; }
    // The "Explorer" menu the tree's context menu shows.
    QMenu& ContextMenu() const { return *m_explorerMenu; }
    // Where the "Explorer" menu as the user edited it is kept; the menu
    // resource when none is set.
    void SetContextMenus(const CContextMenuRegistry* contextMenus) { m_contextMenus = contextMenus; }

    void AdjustLayout();

private:
    void OnChangeVisualStyle();
    void FillFileView();
    void OnContextMenu(QPoint globalPos);
    void OnProperties();
    void OnDummyCommand();

    CPaneCommands* m_commands = nullptr;
    CPaneClient* m_client = nullptr;
    CViewTree* m_wndFileView = nullptr;
    QList<QIcon> m_FileViewImages;
    CFileViewToolBar* m_wndToolBar = nullptr;
    QMenu* m_explorerMenu = nullptr;
    const CContextMenuRegistry* m_contextMenus = nullptr;
};

}  // namespace morvane

// The "Class View" pane: a toolbar with the sort menu button over a tree of
// the classes of an imaginary project.
#pragma once

#include <QDockWidget>

#include "panes/pane_command_target.h"

class QMenu;

namespace morvane {

class CClassToolBar;
class CClassViewMenuButton;
class CPaneClient;
class CViewTree;

class CClassView : public QDockWidget, public CPaneCommandTarget {
    Q_OBJECT
public:
    explicit CClassView(QWidget* parent = nullptr);

    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnUpdateCmdUI(int id, QAction& action) const override;

    CViewTree& Tree() const { return *m_wndClassView; }
    CClassToolBar& ToolBar() const { return *m_wndToolBar; }
    // The toolbar's first button, the sort menu button.
    CClassViewMenuButton& SortButton() const { return *m_sortButton; }
    // The "Sorting" menu the sort button drops down.
    QMenu& SortMenu() const { return *m_sortMenu; }
    unsigned SortCommand() const { return m_nSortCommand; }

    void AdjustLayout();

private:
    static const PaneCommand<CClassView> kCommands[];

    void OnChangeVisualStyle();
    void FillClassView();
    void OnContextMenu(QPoint globalPos);
    void OnNewFolder(int id);
    void OnSort(int id);
    void OnUpdateSort(int id, QAction& action) const;

    CPaneClient* m_client = nullptr;
    CClassToolBar* m_wndToolBar = nullptr;
    CViewTree* m_wndClassView = nullptr;
    QList<QIcon> m_ClassViewImages;
    QMenu* m_sortMenu = nullptr;
    CClassViewMenuButton* m_sortButton = nullptr;
    unsigned m_nSortCommand;
};

}  // namespace morvane

// The "Class View" pane: a toolbar with the sort menu button over a tree of
// the classes of an imaginary project.
#pragma once

#include <QDockWidget>

class QMenu;

namespace morvane {

class CClassToolBar;
class CClassViewMenuButton;
class CPaneClient;
class CPaneCommands;
class CViewTree;

class CClassView : public QDockWidget {
    Q_OBJECT
public:
    explicit CClassView(QWidget* parent = nullptr);

    CViewTree& Tree() const { return *m_wndClassView; }
    CClassToolBar& ToolBar() const { return *m_wndToolBar; }
    // The pane's command actions, shared by its toolbar and its menus.
    CPaneCommands& Commands() const { return *m_commands; }
    // The toolbar's first button, the sort menu button.
    CClassViewMenuButton& SortButton() const { return *m_sortButton; }
    // The "Sorting" menu the sort button drops down.
    QMenu& SortMenu() const { return *m_sortMenu; }
    unsigned SortCommand() const { return m_nSortCommand; }

    void AdjustLayout();

signals:
    // The user chose another sort command.
    void sortChanged(unsigned command);

private:
    void OnChangeVisualStyle();
    void FillClassView();
    void OnContextMenu(QPoint globalPos);
    void OnNewFolder();
    void OnSort(int id);

    CPaneCommands* m_commands = nullptr;
    CPaneClient* m_client = nullptr;
    CClassToolBar* m_wndToolBar = nullptr;
    CViewTree* m_wndClassView = nullptr;
    QList<QIcon> m_ClassViewImages;
    QMenu* m_sortMenu = nullptr;
    CClassViewMenuButton* m_sortButton = nullptr;
    unsigned m_nSortCommand;
};

}  // namespace morvane

// The "Properties" pane: an object selector, a small toolbar and a property
// grid of an imaginary window's sample properties. Edits stay in the grid.
#pragma once

#include <QDockWidget>
#include <QFont>

#include "panes/pane_command_target.h"

class QComboBox;

namespace morvane {

class CPaneClient;
class CPropertiesToolBar;
class CPropertyGrid;

class CPropertiesWnd : public QDockWidget, public CPaneCommandTarget {
    Q_OBJECT
public:
    explicit CPropertiesWnd(QWidget* parent = nullptr);

    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnUpdateCmdUI(int id, QAction& action) const override;

    QComboBox& ObjectSelector() const { return *m_wndObjectCombo; }
    CPropertiesToolBar& ToolBar() const { return *m_wndToolBar; }
    CPropertyGrid& PropertyGrid() const { return *m_wndPropList; }
    QWidget& Client() const;

    // Places selector, toolbar and grid; left alone while the main window is
    // minimised.
    void AdjustLayout();
    // The regular font with the size, weight and slant of the menu font.
    void UpdateGridFont();

protected:
    bool event(QEvent* event) override;

private:
    static const PaneCommand<CPropertiesWnd> kCommands[];

    void FillPropertyGrid();
    void OnExpandAllProperties(int id);
    void OnSortProperties(int id);
    void OnUpdateSortProperties(int id, QAction& action) const;
    void OnNoAction(int id);

    QFont m_fntPropList;
    CPaneClient* m_client = nullptr;
    QComboBox* m_wndObjectCombo = nullptr;
    CPropertiesToolBar* m_wndToolBar = nullptr;
    CPropertyGrid* m_wndPropList = nullptr;
    int m_nSelectorHeight = 0;
};

}  // namespace morvane

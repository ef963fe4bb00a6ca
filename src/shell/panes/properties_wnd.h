// The "Properties" pane: an object selector, a small toolbar and a property
// grid of an imaginary window's sample properties. Edits stay in the grid.
#pragma once

#include <QDockWidget>
#include <QFont>
#include <memory>
#include <vector>

class QComboBox;

namespace morvane {

class CPaneClient;
class CPaneCommands;
class CPropertiesToolBar;
class CPropertyGrid;
struct GridProperty;

class CPropertiesWnd : public QDockWidget {
    Q_OBJECT
public:
    explicit CPropertiesWnd(QWidget* parent = nullptr);

    QComboBox& ObjectSelector() const { return *m_wndObjectCombo; }
    CPropertiesToolBar& ToolBar() const { return *m_wndToolBar; }
    // The pane's command actions, which its toolbar shows.
    CPaneCommands& Commands() const { return *m_commands; }
    CPropertyGrid& PropertyGrid() const { return *m_wndPropList; }
    QWidget& Client() const;

    // Places selector, toolbar and grid; left alone while the main window is
    // minimised.
    void AdjustLayout();
    // The regular font with the size, weight and slant of the menu font.
    void UpdateGridFont();
    // A fresh grid of `properties` in place of the current one, keeping its
    // order; the workbench shows the selected control this way.
    void ShowProperties(std::vector<std::unique_ptr<GridProperty>> properties);

protected:
    bool event(QEvent* event) override;

private:
    // An empty grid as the pane shows it, its order marked on the toolbar.
    CPropertyGrid* CreateGrid();
    void FillPropertyGrid();
    void OnExpandAllProperties();
    void OnSortProperties();
    void OnNoAction();

    QFont m_fntPropList;
    CPaneCommands* m_commands = nullptr;
    CPaneClient* m_client = nullptr;
    QComboBox* m_wndObjectCombo = nullptr;
    CPropertiesToolBar* m_wndToolBar = nullptr;
    CPropertyGrid* m_wndPropList = nullptr;
    int m_nSelectorHeight = 0;
};

}  // namespace morvane

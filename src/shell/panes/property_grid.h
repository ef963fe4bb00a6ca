// The property grid: a two-column tree of names and values with an editor
// for each kind of property, an optional header row, an optional description
// area below it, and categorised or alphabetical order.
#pragma once

#include <QWidget>
#include <memory>

#include "panes/grid_property.h"

class QLabel;
class QTreeView;

namespace morvane {

class CPropertyDialogs;
class CPropertyGridDelegate;
class CPropertyGridModel;

class CPropertyGrid : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyGrid(QWidget* parent = nullptr);
    ~CPropertyGrid() override;

    void AddProperty(std::unique_ptr<GridProperty> property);

    void EnableHeaderCtrl(bool enable);
    void EnableDescriptionArea(bool enable);
    // Shades the category rows across both columns.
    void SetVSDotNetLook(bool on);
    void MarkModifiedProperties(bool mark);

    // Opens every group, nested groups and value lists included; does
    // nothing in alphabetical order.
    void ExpandAll();
    void SetAlphabeticMode(bool alphabetic);
    bool IsAlphabeticMode() const;

    // Replaces the dialogs the editors open.
    void SetDialogs(std::unique_ptr<CPropertyDialogs> dialogs);

    CPropertyGridModel& Model() const { return *m_model; }
    QTreeView& View() const { return *m_view; }
    QLabel& DescriptionArea() const { return *m_description; }

signals:
    void alphabeticModeChanged(bool alphabetic);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyRowState();
    void ShowDescription(const QModelIndex& current);
    // The two columns share the grid's width: nothing scrolls sideways.
    void FitColumns();
    // The description area is as tall as its text, at least three lines.
    void FitDescription();

    std::unique_ptr<CPropertyDialogs> m_dialogs;
    CPropertyGridModel* m_model = nullptr;
    CPropertyGridDelegate* m_delegate = nullptr;
    QTreeView* m_view = nullptr;
    QLabel* m_description = nullptr;
    bool m_dotNetLook = false;
};

}  // namespace morvane

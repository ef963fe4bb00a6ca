// The "Toolbars" page of the customisation dialog: shows and hides the
// frame's toolbars, creates user toolbars (at most ten), renames and deletes
// them, and resets the built-in toolbar to its buttons.
#pragma once

#include <QWidget>

#include "frame/customize/customize_context.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvane {

class CCustomizeToolBarsPage : public QWidget {
    Q_OBJECT
public:
    CCustomizeToolBarsPage(const CustomizeContext& context, QWidget* parent = nullptr);

    QListWidget* toolBarList() const { return m_list; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* renameButton() const { return m_rename; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* resetButton() const { return m_reset; }

    // What the buttons do once the user has named the toolbar.
    CFrameToolBar* createToolBar(const QString& name);
    bool renameToolBar(int id, const QString& name);
    bool deleteToolBar(int id);
    void resetToolBar(int id);

    // The id of the selected toolbar; 0 when none is selected.
    int selectedId() const;
    // Lists the toolbars again, keeping the selection on `selectId` when given.
    void refresh(int selectId = 0);

private:
    void askNewName();
    void askRename();
    void confirmDelete();
    void updateButtons();
    void itemChanged(QListWidgetItem* item);

    const CustomizeContext& m_context;
    QListWidget* m_list;
    QPushButton* m_new;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_reset;
    bool m_filling = false;
};

}  // namespace morvane

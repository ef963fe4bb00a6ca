// The "Commands" page of the customisation dialog: the commands of each menu,
// to be dragged onto any of the frame's toolbars.
#pragma once

#include <QListWidget>
#include <QWidget>

#include "frame/customize/customize_context.h"

class QLabel;

namespace morvane {

// A list of commands whose items drag out as command drops for toolbars.
class CCommandListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CCommandListWidget(QWidget* parent = nullptr);

    // The command of row `row`; 0 outside the list.
    int commandAt(int row) const;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

class CCustomizeCommandsPage : public QWidget {
    Q_OBJECT
public:
    CCustomizeCommandsPage(const CustomizeContext& context, QWidget* parent = nullptr);

    QListWidget* categoryList() const { return m_categories; }
    CCommandListWidget* commandList() const { return m_commands; }
    QLabel* description() const { return m_description; }

private:
    void showCategory(int row);
    void describe(int row);

    const CustomizeContext& m_context;
    QList<CommandCategory> m_categoryData;
    QListWidget* m_categories;
    CCommandListWidget* m_commands;
    QLabel* m_description;
};

}  // namespace morvane

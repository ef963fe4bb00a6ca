// The "Keyboard" page of the customisation dialog: the keys of each command,
// new keys assigned (taken from the command that had them), keys removed,
// and every command back to the accelerator table's keys.
#pragma once

#include <QWidget>

#include "frame/customize/customize_context.h"

class QComboBox;
class QKeySequence;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace morvane {

class CCustomizeKeyboardPage : public QWidget {
    Q_OBJECT
public:
    CCustomizeKeyboardPage(const CustomizeContext& context, QWidget* parent = nullptr);

    QComboBox* categoryBox() const { return m_category; }
    QListWidget* commandList() const { return m_commands; }
    QListWidget* currentKeys() const { return m_keys; }
    QKeySequenceEdit* newKeys() const { return m_newKeys; }
    QLabel* assignedTo() const { return m_assignedTo; }
    QPushButton* assignButton() const { return m_assign; }

    // Selects `command` in the list (switching to "All Commands").
    void selectCommand(int command);
    int selectedCommand() const;
    // What Assign, Remove and Reset All do.
    void assign(const QKeySequence& keys);
    void removeSelectedKeys();
    void resetAll();

private:
    void showCategory(int row);
    void showKeys();
    void showHolder();
    void changed();

    const CustomizeContext& m_context;
    QList<CommandCategory> m_categoryData;
    QComboBox* m_category;
    QListWidget* m_commands;
    QListWidget* m_keys;
    QKeySequenceEdit* m_newKeys;
    QLabel* m_assignedTo;
    QLabel* m_description;
    QPushButton* m_assign;
    QPushButton* m_remove;
    QPushButton* m_resetAll;
};

}  // namespace morvane

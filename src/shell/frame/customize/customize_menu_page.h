// The "Menu" page of the customisation dialog: the application frame's menu
// (its personalisation reset), the registered context menus ("Edit",
// "Explorer") shown as menus one can edit (commands dropped in from the
// Commands page, items deleted, the menu reset), and the menu animation.
#pragma once

#include <QWidget>

#include "frame/customize/customize_context.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace morvane {

class CCustomizeMenuPage : public QWidget {
    Q_OBJECT
public:
    CCustomizeMenuPage(const CustomizeContext& context, QWidget* parent = nullptr);

    QComboBox* frameMenuBox() const { return m_frameMenus; }
    QPushButton* resetFrameMenu() const { return m_resetFrame; }
    QComboBox* contextMenuBox() const { return m_contextMenus; }
    // The items of the chosen context menu, as it shows them.
    QListWidget* contextMenuItems() const { return m_items; }
    QPushButton* resetContextMenu() const { return m_resetContext; }

    // Edits of the chosen context menu, kept at once.
    void insertCommand(int row, int command);
    void removeItem(int row);
    QComboBox* animationBox() const { return m_animation; }

private:
    void showContextMenu(int index);
    void contextMenuChanged();

    const CustomizeContext& m_context;
    QComboBox* m_frameMenus;
    QPushButton* m_resetFrame;
    QComboBox* m_contextMenus;
    QListWidget* m_items;
    QPushButton* m_resetContext;
    QComboBox* m_animation;
};

}  // namespace morvane

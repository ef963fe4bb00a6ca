// The customisation dialog (command 126, "Customize..."): modeless, with the
// pages Commands, Toolbars, Keyboard, Menu and Options. While it is open the
// frame's toolbars are in customising mode: their buttons drag freely, drop
// off to go, and a right click offers the button's picture, a group
// separator or its removal.
#pragma once

#include <QDialog>
#include <QList>

#include "frame/customize/customize_context.h"

class QTabWidget;

namespace morvane {

class CCustomizeCommandsPage;
class CCustomizeKeyboardPage;
class CCustomizeMenuPage;
class CCustomizeOptionsPage;
class CCustomizeToolBarsPage;

class CToolBarsCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    CToolBarsCustomizeDialog(const CustomizeContext& context, QWidget* parent);

    QTabWidget* pages() const { return m_pages; }
    CCustomizeCommandsPage* commandsPage() const { return m_commands; }
    CCustomizeToolBarsPage* toolBarsPage() const { return m_toolBars; }
    CCustomizeKeyboardPage* keyboardPage() const { return m_keyboard; }
    CCustomizeMenuPage* menuPage() const { return m_menu; }
    CCustomizeOptionsPage* optionsPage() const { return m_options; }

    // The menu a right click on button `index` of `toolBar` shows while customising.
    QMenu* createButtonMenu(CFrameToolBar* toolBar, int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCustomizing(bool customizing);
    void equip(CFrameToolBar* toolBar, bool customizing);

    CustomizeContext m_context;
    QTabWidget* m_pages;
    CCustomizeCommandsPage* m_commands;
    CCustomizeToolBarsPage* m_toolBars;
    CCustomizeKeyboardPage* m_keyboard;
    CCustomizeMenuPage* m_menu;
    CCustomizeOptionsPage* m_options;
    QList<QMetaObject::Connection> m_connections;
};

}  // namespace morvane

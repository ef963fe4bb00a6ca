// The "Options" page of the customisation dialog: personalised menus
// (always full, full after a short delay, forget the used commands) and the
// toolbars' icons and tips.
#pragma once

#include <QWidget>

#include "frame/customize/customize_context.h"

class QCheckBox;
class QPushButton;

namespace morvane {

class CCustomizeOptionsPage : public QWidget {
    Q_OBJECT
public:
    CCustomizeOptionsPage(const CustomizeContext& context, QWidget* parent = nullptr);

    QCheckBox* alwaysFullMenus() const { return m_alwaysFull; }
    QCheckBox* fullMenusAfterDelay() const { return m_afterDelay; }
    QPushButton* resetUsage() const { return m_resetUsage; }
    QCheckBox* largeIcons() const { return m_largeIcons; }
    QCheckBox* screenTips() const { return m_screenTips; }
    QCheckBox* keysInTips() const { return m_keysInTips; }

private:
    void optionsChanged();
    void updateEnabled();

    const CustomizeContext& m_context;
    QCheckBox* m_alwaysFull;
    QCheckBox* m_afterDelay;
    QPushButton* m_resetUsage;
    QCheckBox* m_largeIcons;
    QCheckBox* m_screenTips;
    QCheckBox* m_keysInTips;
};

}  // namespace morvane

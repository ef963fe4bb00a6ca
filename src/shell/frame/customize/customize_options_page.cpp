// The option checks and what they change.
#include "frame/customize/customize_options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/frame_options.h"
#include "frame/menus/personalized_menus.h"

namespace morvane {

// Shows the personalised menu settings and the toolbar options as check boxes and puts each change
// into effect at once. The constructor loads the boxes from the context and only then connects
// them. From there, a toggle of any box runs one handler, which refreshes the enabled states,
// writes all the boxes back, applies the options and saves the workspace. The context is held by
// reference and must outlive the page; its pointers and callbacks may be empty, and the parts that
// depend on them are then skipped.
CCustomizeOptionsPage::CCustomizeOptionsPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_alwaysFull(new QCheckBox(tr("Always show full menus"), this)),
      m_afterDelay(new QCheckBox(tr("Show full menus after a short delay"), this)),
      m_resetUsage(new QPushButton(tr("&Reset my usage data"), this)),
      m_largeIcons(new QCheckBox(tr("Large icons"), this)),
      m_screenTips(new QCheckBox(tr("Show ScreenTips on toolbars"), this)),
      m_keysInTips(new QCheckBox(tr("Show shortcut keys in ScreenTips"), this))
{
    setObjectName(QStringLiteral("optionsPage"));
    auto* personal = new QGroupBox(tr("Personalized Menus and Toolbars"), this);
    auto* personalLayout = new QVBoxLayout(personal);
    personalLayout->addWidget(m_alwaysFull);
    personalLayout->addWidget(m_afterDelay);
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(m_resetUsage);
    resetRow->addStretch(1);
    personalLayout->addLayout(resetRow);

    auto* other = new QGroupBox(tr("Other"), this);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(m_largeIcons);
    otherLayout->addWidget(m_screenTips);
    otherLayout->addWidget(m_keysInTips);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(personal);
    layout->addWidget(other);
    layout->addStretch(1);

    if (m_context.menus) {
        m_alwaysFull->setChecked(m_context.menus->alwaysShowFullMenus());
        m_afterDelay->setChecked(m_context.menus->showFullMenusAfterDelay());
    }
    if (m_context.options) {
        m_largeIcons->setChecked(m_context.options->largeIcons);
        m_screenTips->setChecked(m_context.options->screenTips);
        m_keysInTips->setChecked(m_context.options->shortcutKeysInTips);
    }
    // Needed here because no toggle has been handled yet.
    updateEnabled();
    // Connected only after loading. Otherwise ticking "Large icons" during the load would run
    // optionsChanged, which would write the still unticked ScreenTips box back as false before its
    // stored value was read.
    for (QCheckBox* box : {m_alwaysFull, m_afterDelay, m_largeIcons, m_screenTips, m_keysInTips})
        connect(box, &QCheckBox::toggled, this, &CCustomizeOptionsPage::optionsChanged);
    // Clears the usage data and saves; the check boxes and their settings stay as they are.
    connect(m_resetUsage, &QPushButton::clicked, this, [this] {
        if (m_context.menus)
            m_context.menus->resetUsage();
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    });
}

// A box that has no effect under the current choice is greyed out but keeps its tick, so the
// setting returns when the other box is switched back.
void CCustomizeOptionsPage::updateEnabled()
{
    m_afterDelay->setEnabled(!m_alwaysFull->isChecked());
    m_keysInTips->setEnabled(m_screenTips->isChecked());
}

// Does not ask which box was toggled: every value is written again, including those of disabled
// boxes.
void CCustomizeOptionsPage::optionsChanged()
{
    updateEnabled();
    if (m_context.menus) {
        m_context.menus->setAlwaysShowFullMenus(m_alwaysFull->isChecked());
        m_context.menus->setShowFullMenusAfterDelay(m_afterDelay->isChecked());
    }
    if (m_context.options) {
        m_context.options->largeIcons = m_largeIcons->isChecked();
        m_context.options->screenTips = m_screenTips->isChecked();
        m_context.options->shortcutKeysInTips = m_keysInTips->isChecked();
    }
    // Runs after the values are stored, so that the callback finds the new ones.
    if (m_context.applyOptions)
        m_context.applyOptions();
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
}

}  // namespace morvane

// Frame menu, context menus and menu animations.
#include "frame/customize/customize_menu_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/frame_options.h"
#include "frame/menus/personalized_menus.h"
#include "res/context_menu_registry.h"

namespace morvane {

CCustomizeMenuPage::CCustomizeMenuPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_frameMenus(new QComboBox(this)),
      m_resetFrame(new QPushButton(tr("&Reset"), this)),
      m_contextMenus(new QComboBox(this)),
      m_items(new QListWidget(this)),
      m_animation(new QComboBox(this))
{
    setObjectName(QStringLiteral("menuPage"));
    m_contextMenus->setObjectName(QStringLiteral("contextMenus"));
    m_items->setObjectName(QStringLiteral("contextMenuItems"));
    m_frameMenus->addItem(tr("Default"));

    auto* frameGroup = new QGroupBox(tr("Application Frame Menus"), this);
    auto* frameLayout = new QFormLayout(frameGroup);
    frameLayout->addRow(tr("Show Menus for:"), m_frameMenus);
    frameLayout->addRow(QString(), m_resetFrame);

    auto* contextGroup = new QGroupBox(tr("Context Menus"), this);
    auto* contextLayout = new QFormLayout(contextGroup);
    contextLayout->addRow(tr("Select context menu:"), m_contextMenus);
    contextLayout->addRow(m_items);

    auto* effects = new QFormLayout;
    m_animation->addItems({tr("None"), tr("Slide"), tr("Fade")});
    effects->addRow(tr("Menu animations:"), m_animation);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameGroup);
    layout->addWidget(contextGroup, 1);
    layout->addLayout(effects);

    if (m_context.contextMenus)
        m_contextMenus->addItems(m_context.contextMenus->Names());
    if (m_context.options)
        m_animation->setCurrentIndex(int(m_context.options->menuAnimation));

    connect(m_contextMenus, &QComboBox::currentIndexChanged, this, &CCustomizeMenuPage::showContextMenu);
    // The frame's menus start short again: only the basic commands show.
    connect(m_resetFrame, &QPushButton::clicked, this, [this] {
        if (m_context.menus)
            m_context.menus->resetUsage();
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    });
    connect(m_animation, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_context.options)
            return;
        m_context.options->menuAnimation = MenuAnimation(index);
        if (m_context.applyOptions)
            m_context.applyOptions();
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    });
    showContextMenu(m_contextMenus->currentIndex());
}

void CCustomizeMenuPage::showContextMenu(int index)
{
    m_items->clear();
    if (!m_context.contextMenus || index < 0)
        return;
    for (const MenuItem& item : m_context.contextMenus->Items(m_contextMenus->itemText(index))) {
        if (item.kind == MenuItemKind::Separator) {
            auto* line = new QListWidgetItem(QStringLiteral("--------"), m_items);
            line->setFlags(Qt::NoItemFlags);
            continue;
        }
        // Shown as the menu shows it: mnemonic marks hidden, keys after a tab.
        QString text = QString::fromUtf8(item.text);
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\t'), QStringLiteral("    "));
        m_items->addItem(text);
    }
}

}  // namespace morvane

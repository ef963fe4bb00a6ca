// Hiding rarely used menu items and the expander at the foot of each menu.
#include "frame/menus/personalized_menus.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include "frame/commands/command_table.h"
#include "frame/workspace_keys.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// The double arrow at the foot of a personalised menu.
QIcon ExpanderIcon()
{
    QPixmap pixmap(16, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int top : {1, 5}) {
        painter.drawLine(4, top, 8, top + 3);
        painter.drawLine(8, top + 3, 12, top);
    }
    return QIcon(pixmap);
}

QWidgetAction* FindExpander(const QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->property(kMenuExpanderProperty).toBool())
            return qobject_cast<QWidgetAction*>(action);
    }
    return nullptr;
}

// Separators show only between shown items.
void TidySeparators(QMenu* menu)
{
    QAction* pending = nullptr;
    bool itemBefore = false;
    for (QAction* action : menu->actions()) {
        if (action->property(kMenuExpanderProperty).toBool())
            continue;
        if (action->isSeparator()) {
            action->setVisible(false);
            if (itemBefore && !pending)
                pending = action;
            continue;
        }
        if (!action->isVisible())
            continue;
        if (pending)
            pending->setVisible(true);
        pending = nullptr;
        itemBefore = true;
    }
}

}  // namespace

CPersonalizedMenus::CPersonalizedMenus(QObject* parent) : QObject(parent) {}

void CPersonalizedMenus::setBasicCommands(const QList<int>& commands)
{
    m_basic = commands;
}

void CPersonalizedMenus::attach(QMenu* menu)
{
    if (m_menus.contains(menu) || menu->property(kNotPersonalizedProperty).toBool())
        return;
    m_menus.append(menu);
    for (QAction* action : menu->actions()) {
        if (action->menu())
            attach(action->menu());
    }
    auto* expander = new QWidgetAction(menu);
    expander->setProperty(kMenuExpanderProperty, true);
    auto* button = new QToolButton(menu);
    button->setObjectName(QStringLiteral("menuExpander"));
    button->setIcon(ExpanderIcon());
    button->setIconSize(QSize(16, 10));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Expanded once the click is over: the items then move under the mouse,
    // and the release must not reach the one that lands there.
    connect(button, &QToolButton::clicked, this,
            [this, menu] { QTimer::singleShot(0, menu, [this, menu] { expand(menu); }); });
    expander->setDefaultWidget(button);
    menu->addAction(expander);
    menu->installEventFilter(this);
    // The pointer resting on the expander for the delay expands the menu too.
    auto* rest = new QTimer(button);
    rest->setObjectName(QStringLiteral("expanderRest"));
    rest->setSingleShot(true);
    rest->setInterval(kFullMenuDelayMilliseconds);
    connect(rest, &QTimer::timeout, this, [this, menu] {
        if (m_fullAfterDelay && menu->isVisible())
            expand(menu);
    });
    button->installEventFilter(this);

    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        apply(menu);
        if (m_fullAfterDelay && !m_expanded && !m_alwaysFull) {
            QTimer::singleShot(kFullMenuDelayMilliseconds, menu, [this, menu] {
                if (menu->isVisible() && menu->geometry().contains(QCursor::pos()))
                    expand(menu);
            });
        }
    });
    connect(menu, &QMenu::aboutToHide, this, &CPersonalizedMenus::menuClosed);
    apply(menu);
}

void CPersonalizedMenus::markUsed(int command)
{
    if (command != 0)
        m_used.insert(command);
}

void CPersonalizedMenus::resetUsage()
{
    m_used.clear();
}

void CPersonalizedMenus::setAlwaysShowFullMenus(bool on)
{
    m_alwaysFull = on;
}

bool CPersonalizedMenus::isShown(int command) const
{
    return command == 0 || m_alwaysFull || m_expanded || m_basic.contains(command) || m_used.contains(command);
}

void CPersonalizedMenus::expand(QMenu* menu)
{
    m_expanded = true;
    apply(menu);
}

void CPersonalizedMenus::apply(QMenu* menu)
{
    applyTo(menu);
}

bool CPersonalizedMenus::applyTo(QMenu* menu)
{
    bool anyShown = false;
    bool anyHidden = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->property(kMenuExpanderProperty).toBool())
            continue;
        bool shown = true;
        if (QMenu* submenu = action->menu())
            shown = submenu->property(kNotPersonalizedProperty).toBool() || applyTo(submenu);
        else
            shown = isShown(CommandOf(action));
        action->setVisible(shown);
        anyShown = anyShown || shown;
        anyHidden = anyHidden || !shown;
    }
    TidySeparators(menu);
    if (QWidgetAction* expander = FindExpander(menu)) {
        expander->setVisible(anyHidden);
        // A menu lays out only its visible items: the button of a hidden
        // expander would stay where it was, drawn over an item.
        if (QWidget* button = expander->defaultWidget())
            button->setVisible(anyHidden);
    }
    return anyShown;
}

void CPersonalizedMenus::menuClosed()
{
    // Expanded menus stay expanded while the user moves between them; the
    // next time a menu opens from scratch it is short again.
    QTimer::singleShot(0, this, [this] {
        if (!QApplication::activePopupWidget())
            m_expanded = false;
    });
}

bool CPersonalizedMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto* rest = watched->findChild<QTimer*>(QStringLiteral("expanderRest"), Qt::FindDirectChildrenOnly)) {
            if (event->type() == QEvent::Enter)
                rest->start();
            else
                rest->stop();
        }
    }
    // A menu being destroyed is a QMenu no longer, yet still sends events.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr)
        return QObject::eventFilter(watched, event);
    const QAction* expander = FindExpander(menu);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::ControlModifier)) {
            expand(menu);
            return true;
        }
        // Return on the expander would trigger it as an item and close the menus.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && expander != nullptr && menu->activeAction() == expander) {
            expand(menu);
            return true;
        }
    }
    // A click that reaches the menu rather than the button (as one does when
    // it began while a submenu was open) would also trigger the expander as an item.
    if (event->type() == QEvent::MouseButtonRelease && expander != nullptr && expander->isVisible()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (menu->actionAt(mouse->position().toPoint()) == expander) {
            QTimer::singleShot(0, menu, [this, menu] { expand(menu); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CPersonalizedMenus::save(QSettings& store) const
{
    QList<int> used(m_used.begin(), m_used.end());
    std::sort(used.begin(), used.end());
    QStringList texts;
    for (int command : used)
        texts.append(QString::number(command));
    store.setValue(settings::Key(settings::kWorkspace, workspace::kUsedCommands), texts);
    store.setValue(workspace::OptionKey(workspace::kAlwaysShowFullMenus), m_alwaysFull);
    store.setValue(workspace::OptionKey(workspace::kShowFullMenusAfterDelay), m_fullAfterDelay);
}

void CPersonalizedMenus::restore(QSettings& store)
{
    m_used.clear();
    for (const QString& text :
         store.value(settings::Key(settings::kWorkspace, workspace::kUsedCommands)).toStringList()) {
        bool ok = false;
        const int command = text.toInt(&ok);
        if (ok)
            m_used.insert(command);
    }
    m_alwaysFull = store.value(workspace::OptionKey(workspace::kAlwaysShowFullMenus), false).toBool();
    m_fullAfterDelay = store.value(workspace::OptionKey(workspace::kShowFullMenusAfterDelay), true).toBool();
}

}  // namespace morvane

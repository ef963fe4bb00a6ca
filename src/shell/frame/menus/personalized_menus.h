// Personalised menus: a menu first shows only the basic commands and the
// commands the user has already used; the others appear when the user
// expands the menu with the double arrow at its foot (or Ctrl+Down, or by
// resting on the menu when "after a short delay" is on). The used commands
// are kept with the workspace.
#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QMenu;
class QSettings;
class QWidgetAction;

namespace morvane {

class CPersonalizedMenus : public QObject {
    Q_OBJECT
public:
    explicit CPersonalizedMenus(QObject* parent = nullptr);

    // The commands every menu always shows.
    void setBasicCommands(const QList<int>& commands);
    const QList<int>& basicCommands() const { return m_basic; }

    // Personalises `menu` and its submenus.
    void attach(QMenu* menu);

    // A command was used: its items show from now on.
    void markUsed(int command);
    const QSet<int>& usedCommands() const { return m_used; }
    // Forgets every use ("Reset my usage data").
    void resetUsage();

    // Options of the customisation dialog.
    void setAlwaysShowFullMenus(bool on);
    bool alwaysShowFullMenus() const { return m_alwaysFull; }
    void setShowFullMenusAfterDelay(bool on) { m_fullAfterDelay = on; }
    bool showFullMenusAfterDelay() const { return m_fullAfterDelay; }

    // Shows every item of `menu` (and of the menus opened until all close).
    void expand(QMenu* menu);
    bool isExpanded() const { return m_expanded; }
    // Hides or shows the items of `menu` by the rules above.
    void apply(QMenu* menu);

    void save(QSettings& store) const;
    void restore(QSettings& store);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShown(int command) const;
    bool applyTo(QMenu* menu);
    void menuClosed();

    QList<int> m_basic;
    QSet<int> m_used;
    QList<QMenu*> m_menus;
    bool m_alwaysFull = false;
    bool m_fullAfterDelay = true;
    bool m_expanded = false;
};

// Set to true on the expander item at the foot of each personalised menu.
inline constexpr char kMenuExpanderProperty[] = "menuExpander";

// Set to true on a menu whose items are always shown (the toolbar and pane list).
inline constexpr char kNotPersonalizedProperty[] = "notPersonalized";

// The delay after which a menu rested on shows its hidden items.
inline constexpr int kFullMenuDelayMilliseconds = 2500;

}  // namespace morvane

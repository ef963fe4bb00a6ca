// The panes of the main window's status bar: the message pane ("Ready" while
// idle, a command's prompt while its menu item is highlighted) and the CAP,
// NUM and SCRL indicators that follow the lock keys.
#pragma once

#include <functional>
#include <optional>

#include <QObject>

#include "frame/key_lock_state.h"

class QLabel;
class QStatusBar;
class QTimer;

namespace morvane {

class CStatusBarPanes : public QObject {
    Q_OBJECT
public:
    using LockReader = std::function<std::optional<KeyLockState>()>;

    // Adds the panes to `bar`. The lock keys are read with `reader` a few
    // times a second and whenever a key is released in the application.
    explicit CStatusBarPanes(QStatusBar* bar, LockReader reader = ReadKeyLockState);

    // Reads the lock keys and shows each indicator's text while its key is on.
    void refresh();

    QLabel* messagePane() const { return m_message; }
    // The indicator with window id `id` (59137, 59138, 59139); nullptr otherwise.
    QLabel* indicator(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LockReader m_reader;
    QLabel* m_message;
    QList<QLabel*> m_indicators;
    QTimer* m_timer;
};

}  // namespace morvane

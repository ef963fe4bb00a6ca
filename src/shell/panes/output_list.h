// One list of the output pane. Right-clicking focuses it and shows the
// "Popup" menu; its Copy and Clear only say what they would do.
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <QPointer>

class QMenu;

namespace morvane {

class CPaneCommands;

class COutputList : public QListWidget {
    Q_OBJECT
public:
    explicit COutputList(QWidget* parent = nullptr);

    // The pane that "Hide" closes. The list cannot find it among its parents
    // while an auto-hidden pane is slid out: its content then sits elsewhere.
    void SetOwnerPane(QDockWidget* pane) { m_ownerPane = pane; }

    // The list's command actions, which its menu shows.
    CPaneCommands& Commands() const { return *m_commands; }

    // The "Popup" menu a right click shows.
    QMenu& ContextMenu() const { return *m_popupMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnEditCopy();
    void OnEditClear();
    void OnViewOutput();

    CPaneCommands* m_commands = nullptr;
    QMenu* m_popupMenu = nullptr;
    QPointer<QDockWidget> m_ownerPane;
};

}  // namespace morvane

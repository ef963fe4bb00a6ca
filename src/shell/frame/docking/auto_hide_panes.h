// Auto-hide for docking panes: a pinned-off pane leaves its place and
// becomes a tab on a bar along the frame's edge; pointing at the tab slides
// the pane out over the window, and it slides back when the mouse leaves it.
// Its pin docks it again. Which panes are hidden this way is kept with the
// workspace.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QAbstractButton;
class QDockWidget;
class QFrame;
class QMainWindow;
class QSettings;
class QTimer;
class QToolBar;
class QVBoxLayout;

namespace morvane {

class CPaneCaption;

class CAutoHidePanes : public QObject {
    Q_OBJECT
public:
    explicit CAutoHidePanes(QMainWindow* frame);

    // Gives `pane` the caption with the float, pin and close buttons.
    void addPane(QDockWidget* pane);

    bool isAutoHidden(const QDockWidget* pane) const;
    // Hides a docked pane to its edge's bar (floating panes cannot), or docks it again.
    // Closing an auto-hidden pane, by whatever command, takes it off the bar.
    void setAutoHidden(QDockWidget* pane, bool autoHidden);

    // Shows an auto-hidden pane over the window beside its bar.
    void slideOut(QDockWidget* pane);
    void slideIn();
    QDockWidget* slidOutPane() const { return m_slidOut; }
    QFrame* overlay() const { return m_overlay; }

    // The bar along `area` and the tab of `pane` on it.
    QToolBar* sideBar(int area) const;
    QAbstractButton* sideTab(const QDockWidget* pane) const;

    void save(QSettings& store) const;
    // Hides again the panes stored in `settings`; call after the dock layout
    // is restored.
    void restore(QSettings& store);

signals:
    // A pane was hidden to a bar or docked again.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HiddenPane {
        QDockWidget* pane;
        int area;
        int extent;  // width beside a side bar, height above or below one
        QAbstractButton* tab;
    };
    HiddenPane* find(const QDockWidget* pane);
    const HiddenPane* find(const QDockWidget* pane) const;
    void hideToBar(QDockWidget* pane, int area, int extent);
    void placeOverlay(const HiddenPane& hidden);
    void watchMouse();
    void updateBars();

    QMainWindow* m_frame;
    QHash<int, QToolBar*> m_bars;
    QList<HiddenPane> m_hidden;
    QFrame* m_overlay;
    QVBoxLayout* m_overlayLayout;
    CPaneCaption* m_overlayCaption = nullptr;
    QWidget* m_overlayContent = nullptr;
    QDockWidget* m_slidOut = nullptr;
    QTimer* m_watch;
    int m_awayTicks = 0;
};

}  // namespace morvane

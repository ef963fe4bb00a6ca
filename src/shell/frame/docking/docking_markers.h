// Smart docking's markers: while a pane is dragged, arrows at the middle of
// the frame's four sides and a cross over the docked pane under the pointer
// show where it can land. A floating pane is kept on screen when its drag
// ends or it floats off.
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QDockWidget;
class QMainWindow;
class QTimer;
class QWidget;

namespace morvane {

// Where the markers read the mouse; tests replace it.
struct PointerInput {
    std::function<Qt::MouseButtons()> buttons;
    std::function<QPoint()> position;
};

class CDockingMarkers : public QObject {
    Q_OBJECT
public:
    explicit CDockingMarkers(QMainWindow* frame);

    void addPane(QDockWidget* pane);
    void setPointerInput(PointerInput input) { m_input = std::move(input); }

    // The four side markers (left, top, right, bottom), then the centre cross.
    const QList<QWidget*>& markers() const { return m_markers; }
    bool isShowing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dragMoved(QDockWidget* pane);
    void dragEnded();
    void showMarkers(QDockWidget* dragged);
    void hideMarkers();
    QDockWidget* dockedPaneAt(const QPoint& globalPos, const QDockWidget* dragged) const;

    QMainWindow* m_frame;
    QList<QDockWidget*> m_panes;
    QList<QWidget*> m_markers;
    QPointer<QDockWidget> m_dragged;
    QTimer* m_releaseWatch;
    PointerInput m_input;
};

// Moves the floating `pane` into the available area of the screen it is most
// on (the frame's screen when it is on none); a pane larger than that area
// keeps its top left corner inside.
void KeepOnScreen(QDockWidget& pane, const QWidget& frame);

}  // namespace morvane

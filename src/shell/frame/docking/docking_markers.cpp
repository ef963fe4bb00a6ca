// The markers are small frameless windows that take no mouse input, so the
// drag goes on underneath them. A drag of a dock widget gives no signal of
// its end; the release is watched by polling the buttons while it lasts.
#include "frame/docking/docking_markers.h"

#include <algorithm>

#include <QCursor>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace morvane {
namespace {

// Puts drop markers over the frame while a floating pane is dragged with the left button. An event
// filter set by addPane passes such Move events to dragMoved, which remembers the pane, places the
// markers and starts a polling timer. The timer seeing the button up, or the pane docking, leads
// to dragEnded, which hides the markers and pulls a still floating pane on screen. Moves with the
// button up show no markers and only get the on-screen correction.
constexpr int kMarkerSize = 32;
constexpr int kSideInset = 8;  // from the frame's edge
constexpr int kReleasePollMs = 40;

// The order counts: it indexes kMarkerNames, and the constructor appends to m_markers in the same
// order, so showMarkers can take 0 to 3 as the sides and 4 as the cross.
enum class MarkerKind { Left, Top, Right, Bottom, Centre };

constexpr const char* kMarkerNames[] = {"dockMarkerLeft", "dockMarkerTop", "dockMarkerRight", "dockMarkerBottom",
                                        "dockMarkerCentre"};

class CDockMarker : public QWidget {
public:
    explicit CDockMarker(MarkerKind kind)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_kind(kind)
    {
        setObjectName(QString::fromLatin1(kMarkerNames[int(kind)]));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        const int size = kind == MarkerKind::Centre ? 3 * kMarkerSize : kMarkerSize;
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_kind != MarkerKind::Centre) {
            paintArrow(painter, QRect(0, 0, kMarkerSize, kMarkerSize), m_kind);
            return;
        }
        // The cross: an arrow towards each side of the pane and its middle for tabbing.
        const QRect cell(0, 0, kMarkerSize, kMarkerSize);
        paintArrow(painter, cell.translated(0, kMarkerSize), MarkerKind::Left);
        paintArrow(painter, cell.translated(kMarkerSize, 0), MarkerKind::Top);
        paintArrow(painter, cell.translated(2 * kMarkerSize, kMarkerSize), MarkerKind::Right);
        paintArrow(painter, cell.translated(kMarkerSize, 2 * kMarkerSize), MarkerKind::Bottom);
        paintBox(painter, cell.translated(kMarkerSize, kMarkerSize));
        painter.fillRect(cell.translated(kMarkerSize, kMarkerSize).adjusted(9, 9, -9, -9), QColor(0x3A, 0x80, 0xD6));
    }

private:
    static void paintBox(QPainter& painter, const QRect& cell)
    {
        painter.setPen(QPen(QColor(0x6F, 0x7E, 0x95), 1));
        painter.setBrush(QColor(0xF5, 0xF7, 0xFA, 230));
        painter.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }

    static void paintArrow(QPainter& painter, const QRect& cell, MarkerKind towards)
    {
        paintBox(painter, cell);
        const QPointF c = QRectF(cell).center();
        // With 32-pixel cells r is 8: in the cell at 0,0 the left arrow has its tip at 8,16 and
        // its base at x 20, from y 8 to 24.
        const qreal r = kMarkerSize / 4.0;
        QPainterPath arrow;
        switch (towards) {
        case MarkerKind::Left:
            arrow.addPolygon(QPolygonF({c + QPointF(-r, 0), c + QPointF(r / 2, -r), c + QPointF(r / 2, r)}));
            break;
        case MarkerKind::Right:
            arrow.addPolygon(QPolygonF({c + QPointF(r, 0), c + QPointF(-r / 2, -r), c + QPointF(-r / 2, r)}));
            break;
        case MarkerKind::Top:
            arrow.addPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(-r, r / 2), c + QPointF(r, r / 2)}));
            break;
        case MarkerKind::Bottom:
        case MarkerKind::Centre:
            arrow.addPolygon(QPolygonF({c + QPointF(0, r), c + QPointF(-r, -r / 2), c + QPointF(r, -r / 2)}));
            break;
        }
        painter.fillPath(arrow, QColor(0x3A, 0x80, 0xD6));
    }

    MarkerKind m_kind;
};

QRect GlobalRect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

}  // namespace

CDockingMarkers::CDockingMarkers(QMainWindow* frame) : QObject(frame), m_frame(frame), m_releaseWatch(new QTimer(this))
{
    m_input.buttons = [] { return QGuiApplication::mouseButtons(); };
    m_input.position = [] { return QCursor::pos(); };
    for (MarkerKind kind :
         {MarkerKind::Left, MarkerKind::Top, MarkerKind::Right, MarkerKind::Bottom, MarkerKind::Centre}) {
        auto* marker = new CDockMarker(kind);
        // Owned through the frame's lifetime although they are windows of their own.
        connect(frame, &QObject::destroyed, marker, [marker] { delete marker; });
        m_markers.append(marker);
    }
    m_releaseWatch->setInterval(kReleasePollMs);
    connect(m_releaseWatch, &QTimer::timeout, this, [this] {
        if (!(m_input.buttons() & Qt::LeftButton))
            dragEnded();
    });
}

void CDockingMarkers::addPane(QDockWidget* pane)
{
    m_panes.append(pane);
    pane->installEventFilter(this);
    // Docking the dragged pane ends the drag at once, before the timer looks. A pane that floats
    // off with the button up has no drag whose end would correct it, so it is moved on screen
    // here; with the button down that is left to the drag.
    connect(pane, &QDockWidget::topLevelChanged, this, [this, pane](bool floating) {
        if (!floating && pane == m_dragged)
            dragEnded();
        else if (floating && !(m_input.buttons() & Qt::LeftButton))
            KeepOnScreen(*pane, *m_frame);
    });
}

bool CDockingMarkers::isShowing() const
{
    // The four sides are shown and hidden together, so the first one answers for them; the cross
    // may be hidden meanwhile.
    return m_markers.first()->isVisible();
}

bool CDockingMarkers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move) {
        auto* pane = static_cast<QDockWidget*>(watched);
        if (pane->isFloating() && pane->isVisible()) {
            // With the button up, the dragged pane is left to dragEnded and another pane is
            // corrected from the event loop, after this event. That correction raises a Move event
            // too, but the next pass finds nothing to shift, so the cycle stops.
            if (m_input.buttons() & Qt::LeftButton) {
                dragMoved(pane);
            } else if (pane != m_dragged) {
                // Placed without a drag: by a restored layout, say, from a larger screen.
                QTimer::singleShot(0, pane, [this, pane] { KeepOnScreen(*pane, *m_frame); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void CDockingMarkers::dragMoved(QDockWidget* pane)
{
    m_dragged = pane;
    showMarkers(pane);
    // Restarting a running timer would begin its 40 ms anew, so a steady stream of moves could
    // hold off the release check.
    if (!m_releaseWatch->isActive())
        m_releaseWatch->start();
}

void CDockingMarkers::dragEnded()
{
    m_releaseWatch->stop();
    hideMarkers();
    // m_dragged is a QPointer and reads null if the pane was destroyed during the drag.
    if (m_dragged && m_dragged->isFloating())
        KeepOnScreen(*m_dragged, *m_frame);
    // Cleared last: a Move event raised by KeepOnScreen still finds the pane in m_dragged, so
    // eventFilter schedules no second correction.
    m_dragged = nullptr;
}

void CDockingMarkers::showMarkers(QDockWidget* dragged)
{
    const QRect frame = GlobalRect(*m_frame);
    const QPoint middle = frame.center();
    const int half = kMarkerSize / 2;
    // right() and bottom() name the last pixel inside, hence the + 1. A frame from x 100, 800
    // wide, has right() 899; its right marker runs from 860 to 891 and leaves 8 pixels, the same
    // as on the left.
    const QPoint sides[] = {
        {frame.left() + kSideInset, middle.y() - half},
        {middle.x() - half, frame.top() + kSideInset},
        {frame.right() - kSideInset - kMarkerSize + 1, middle.y() - half},
        {middle.x() - half, frame.bottom() - kSideInset - kMarkerSize + 1},
    };
    for (int side = 0; side < 4; ++side) {
        m_markers[side]->move(sides[side]);
        m_markers[side]->show();
    }
    QWidget* centre = m_markers[4];
    if (QDockWidget* target = dockedPaneAt(m_input.position(), dragged)) {
        centre->move(GlobalRect(*target).center() - QPoint(centre->width() / 2, centre->height() / 2));
        centre->show();
    } else {
        centre->hide();
    }
}

void CDockingMarkers::hideMarkers()
{
    for (QWidget* marker : m_markers)
        marker->hide();
}

QDockWidget* CDockingMarkers::dockedPaneAt(const QPoint& globalPos, const QDockWidget* dragged) const
{
    for (QDockWidget* pane : m_panes) {
        if (pane != dragged && !pane->isFloating() && pane->isVisible() && GlobalRect(*pane).contains(globalPos))
            return pane;
    }
    return nullptr;
}

// The window's centre picks the screen. The outer max lets the left and top edges win: in an area
// 1920 wide from 0, a window 300 wide at x 1800 goes to 1620, while one 2000 wide would get -80
// and ends at 0. With no screen at all nothing moves.
void KeepOnScreen(QDockWidget& pane, const QWidget& frame)
{
    const QRect window = pane.frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(window.center());
    if (screen == nullptr)
        screen = frame.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    QPoint topLeft = window.topLeft();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() - window.width() + 1)));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() - window.height() + 1)));
    if (topLeft != window.topLeft())
        pane.move(pane.pos() + (topLeft - window.topLeft()));
}

}  // namespace morvane

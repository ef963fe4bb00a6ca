// Auto-hide bars, their tabs and the slid-out pane.
#include "frame/docking/auto_hide_panes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QFrame>
#include <QMainWindow>
#include <QPainter>
#include <QSettings>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "frame/docking/pane_caption.h"
#include "frame/workspace_keys.h"
#include "res/settings_keys.h"

namespace morvane {
namespace {

// Lets docked panes collapse into tabs on bars along the frame's four edges and slides one pane at
// a time out over the window. The list of hidden panes is the central state: a pane is auto-hidden
// exactly while it has an entry, and a bar is shown while an entry names its edge. Pointing at a
// tab or clicking it moves the pane's content into a shared overlay, and a timer returns it once
// the mouse has stayed away. Sliding in has to come before the pane is docked again, so that its
// content is back in place. The entries are saved as text and restored through the same path that
// hides a pane.
struct EdgeRow {
    Qt::DockWidgetArea dockArea;
    Qt::ToolBarArea barArea;
    const char* name;
};

// Pairs each dock area with the toolbar area on the same edge; the name completes the bar's object
// name.
constexpr EdgeRow kEdges[] = {
    {Qt::LeftDockWidgetArea, Qt::LeftToolBarArea, "Left"},
    {Qt::RightDockWidgetArea, Qt::RightToolBarArea, "Right"},
    {Qt::TopDockWidgetArea, Qt::TopToolBarArea, "Top"},
    {Qt::BottomDockWidgetArea, Qt::BottomToolBarArea, "Bottom"},
};

bool IsSide(int area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

// With a check every 200 ms, the second check in a row that finds the mouse away slides the pane
// in, about 200 to 400 ms after it left.
constexpr int kTicksBeforeSlidingIn = 2;
constexpr int kWatchMilliseconds = 200;

// A tab on an auto-hide bar: the pane's icon and caption, written downwards
// on the side bars.
class CSideTab : public QAbstractButton {
public:
    CSideTab(QDockWidget* pane, bool vertical, QWidget* parent)
        : QAbstractButton(parent), m_pane(pane), m_vertical(vertical)
    {
        setObjectName(QStringLiteral("autoHideTab_") + pane->objectName());
        setToolTip(pane->windowTitle());
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    // Room for the 16 pixel icon and 14 pixels of gaps. A caption 60 pixels wide gives a length of
    // 90, and paintEvent then has 90 - 26 = 64 pixels for the text.
    QSize sizeHint() const override
    {
        const int along = fontMetrics().horizontalAdvance(m_pane->windowTitle()) + 16 + 14;
        const int across = std::max(fontMetrics().height(), 16) + 6;
        return m_vertical ? QSize(across, along) : QSize(along, across);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = rect();
        option.state |= QStyle::State_Raised | QStyle::State_AutoRaise;
        if (underMouse())
            option.state |= QStyle::State_MouseOver;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The outline is drawn one pixel beyond the rectangle's size, so the rectangle is shrunk
        // to keep the right and bottom lines visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (m_vertical) {
            // Moves the origin to the top right corner and turns it, so that x runs down the tab
            // and y runs from right to left. The drawing below then serves both directions.
            painter.translate(width(), 0);
            painter.rotate(90);
        }
        // Width and height swap in the turned coordinates.
        const QSize size = m_vertical ? QSize(height(), width()) : this->size();
        const int top = (size.height() - 16) / 2;
        m_pane->windowIcon().paint(&painter, QRect(4, top, 16, 16));
        painter.drawText(QRect(24, 0, size.width() - 26, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         m_pane->windowTitle());
    }

private:
    QDockWidget* m_pane;
    bool m_vertical;
};

QString AutoHideKey()
{
    return settings::Key(settings::kWorkspace, workspace::kAutoHidePanes);
}

}  // namespace

// Creates one bar for each edge, hidden until a pane needs it, and the overlay. The overlay is a
// child of the frame outside its layout, so it can cover the window without moving anything.
CAutoHidePanes::CAutoHidePanes(QMainWindow* frame)
    : QObject(frame),
      m_frame(frame),
      m_overlay(new QFrame(frame)),
      m_overlayLayout(new QVBoxLayout(m_overlay)),
      m_watch(new QTimer(this))
{
    for (const EdgeRow& edge : kEdges) {
        auto* bar = new QToolBar(frame);
        bar->setObjectName(QStringLiteral("autoHideBar") + QString::fromLatin1(edge.name));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        frame->addToolBar(edge.barArea, bar);
        bar->hide();
        m_bars.insert(edge.dockArea, bar);
    }
    m_overlay->setObjectName(QStringLiteral("autoHideOverlay"));
    m_overlay->setFrameShape(QFrame::Panel);
    m_overlay->setFrameShadow(QFrame::Raised);
    m_overlay->setAutoFillBackground(true);
    m_overlayLayout->setContentsMargins(2, 2, 2, 2);
    m_overlayLayout->setSpacing(0);
    m_overlay->hide();
    m_watch->setInterval(kWatchMilliseconds);
    connect(m_watch, &QTimer::timeout, this, &CAutoHidePanes::watchMouse);
}

void CAutoHidePanes::addPane(QDockWidget* pane)
{
    pane->setTitleBarWidget(new CPaneCaption(pane, this, false, pane));
    // Lets eventFilter see the pane's close event.
    pane->installEventFilter(this);
}

// The pointer leads into m_hidden and holds only until that list changes.
CAutoHidePanes::HiddenPane* CAutoHidePanes::find(const QDockWidget* pane)
{
    for (HiddenPane& hidden : m_hidden) {
        if (hidden.pane == pane)
            return &hidden;
    }
    return nullptr;
}

const CAutoHidePanes::HiddenPane* CAutoHidePanes::find(const QDockWidget* pane) const
{
    return const_cast<CAutoHidePanes*>(this)->find(pane);
}

bool CAutoHidePanes::isAutoHidden(const QDockWidget* pane) const
{
    return find(pane) != nullptr;
}

QToolBar* CAutoHidePanes::sideBar(int area) const
{
    return m_bars.value(area, nullptr);
}

QAbstractButton* CAutoHidePanes::sideTab(const QDockWidget* pane) const
{
    const HiddenPane* hidden = find(pane);
    return hidden ? hidden->tab : nullptr;
}

// Does nothing if the pane is already in the wanted state, and emits no signal then.
void CAutoHidePanes::setAutoHidden(QDockWidget* pane, bool autoHidden)
{
    if (autoHidden == isAutoHidden(pane))
        return;
    if (autoHidden) {
        const Qt::DockWidgetArea area = m_frame->dockWidgetArea(pane);
        if (pane->isFloating() || area == Qt::NoDockWidgetArea)
            return;
        // The extent is measured across the edge: the width at the left or right, the height at
        // the top or bottom.
        hideToBar(pane, area, IsSide(area) ? pane->width() : pane->height());
        emit changed();
        return;
    }
    // Gives the content back from the overlay before the entry goes.
    if (m_slidOut == pane)
        slideIn();
    // Cannot be null: the test at the top has shown that the pane is hidden, and slideIn leaves
    // the entries alone.
    HiddenPane* hidden = find(pane);
    delete hidden->tab;
    m_hidden.removeIf([pane](const HiddenPane& entry) { return entry.pane == pane; });
    updateBars();
    pane->show();
    emit changed();
}

// Shared by setAutoHidden and restore. It does not emit changed; that is left to the caller.
void CAutoHidePanes::hideToBar(QDockWidget* pane, int area, int extent)
{
    QToolBar* bar = sideBar(area);
    auto* tab = new CSideTab(pane, IsSide(area), bar);
    bar->addWidget(tab);
    // Pointing at the tab arrives in eventFilter as an Enter event.
    tab->installEventFilter(this);
    // Pointing has usually slid the pane out already, so a click then slides it back in.
    connect(tab, &QAbstractButton::clicked, this, [this, pane] {
        if (m_slidOut == pane)
            slideIn();
        else
            slideOut(pane);
    });
    // At least 80 pixels, which also covers a stored extent that does not read as a number and
    // arrives as 0.
    m_hidden.append({pane, area, std::max(extent, 80), tab});
    pane->hide();
    updateBars();
}

void CAutoHidePanes::slideOut(QDockWidget* pane)
{
    const HiddenPane* hidden = find(pane);
    if (!hidden || m_slidOut == pane)
        return;
    // There is a single overlay, so the pane that is out must give it up first. The entry found
    // above stays valid, since slideIn does not touch m_hidden.
    slideIn();
    m_slidOut = pane;
    m_overlayCaption = new CPaneCaption(pane, this, true, m_overlay);
    m_overlayLayout->addWidget(m_overlayCaption);
    // The content moves into the overlay while it is out and goes back to
    // the pane when it slides in, so the pane keeps owning it.
    m_overlayContent = pane->widget();
    if (m_overlayContent) {
        m_overlayLayout->addWidget(m_overlayContent, 1);
        m_overlayContent->show();
    }
    placeOverlay(*hidden);
    m_overlay->show();
    m_overlay->raise();
    m_awayTicks = 0;
    m_watch->start();
}

// Does nothing when no pane is out, so it can be called at any time.
void CAutoHidePanes::slideIn()
{
    if (!m_slidOut)
        return;
    m_watch->stop();
    m_overlay->hide();
    // Has to run while m_slidOut still names the pane the content belongs to.
    if (m_overlayContent)
        m_slidOut->setWidget(m_overlayContent);
    // Its own close or pin button may be what slides the pane in: it goes
    // once that click is over.
    m_overlayLayout->removeWidget(m_overlayCaption);
    m_overlayCaption->hide();
    m_overlayCaption->deleteLater();
    m_overlayCaption = nullptr;
    m_overlayContent = nullptr;
    m_slidOut = nullptr;
}

// Lays the overlay along the inner side of the bar. Bar and overlay are both children of the
// frame, so they share its coordinates.
void CAutoHidePanes::placeOverlay(const HiddenPane& hidden)
{
    const QRect bar = sideBar(hidden.area)->geometry();
    const QRect client = m_frame->rect();
    QRect place;
    switch (hidden.area) {
    case Qt::LeftDockWidgetArea:
        // right() is the last pixel inside: a bar 24 pixels wide at x 0 has right() 23, and the
        // overlay starts at 24.
        place = QRect(bar.right() + 1, bar.top(), hidden.extent, bar.height());
        break;
    case Qt::RightDockWidgetArea:
        // With the bar at x 776 and an extent of 200, the overlay covers 576 to 775.
        place = QRect(bar.left() - hidden.extent, bar.top(), hidden.extent, bar.height());
        break;
    case Qt::TopDockWidgetArea:
        place = QRect(bar.left(), bar.bottom() + 1, bar.width(), hidden.extent);
        break;
    default:
        place = QRect(bar.left(), bar.top() - hidden.extent, bar.width(), hidden.extent);
        break;
    }
    // Cuts off what would reach beyond a frame smaller than the stored extent.
    m_overlay->setGeometry(place.intersected(client));
}

// Runs on each timer tick. The pane stays out while the mouse is over it or its tab, while the
// keyboard focus is inside it, or while a popup is open, since a popup may lie outside the
// overlay.
void CAutoHidePanes::watchMouse()
{
    if (!m_slidOut)
        return;
    const QPoint cursor = QCursor::pos();
    const HiddenPane* hidden = find(m_slidOut);
    const bool overPane = m_overlay->rect().contains(m_overlay->mapFromGlobal(cursor));
    const bool overTab = hidden && hidden->tab->rect().contains(hidden->tab->mapFromGlobal(cursor));
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && m_overlay->isAncestorOf(focus);
    const bool menuOpen = QApplication::activePopupWidget() != nullptr;
    if (overPane || overTab || focusInside || menuOpen) {
        // Starts the count again, so only checks in a row add up.
        m_awayTicks = 0;
        return;
    }
    if (++m_awayTicks >= kTicksBeforeSlidingIn)
        slideIn();
}

void CAutoHidePanes::updateBars()
{
    for (auto it = m_bars.begin(); it != m_bars.end(); ++it) {
        const int area = it.key();
        const bool used = std::any_of(m_hidden.begin(), m_hidden.end(),
                                      [area](const HiddenPane& hidden) { return hidden.area == area; });
        it.value()->setVisible(used);
    }
}

// Acts on close events of panes and on the mouse entering a tab. The event is then passed on, so a
// close still takes its course.
bool CAutoHidePanes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // Docked again first, so the close leaves it hidden in its place with
        // its content, and no tab stays behind on the bar.
        if (auto* pane = qobject_cast<QDockWidget*>(watched); pane && isAutoHidden(pane))
            setAutoHidden(pane, false);
    } else if (event->type() == QEvent::Enter) {
        for (const HiddenPane& hidden : m_hidden) {
            if (hidden.tab == watched) {
                slideOut(hidden.pane);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Writes one entry for each pane as name:area:extent; a pane "outline" on the left at 240 pixels
// gives "outline:1:240". Object names must not contain a colon, as restore skips entries that do
// not split into three parts.
void CAutoHidePanes::save(QSettings& store) const
{
    QStringList entries;
    for (const HiddenPane& hidden : m_hidden)
        entries.append(QStringLiteral("%1:%2:%3").arg(hidden.pane->objectName()).arg(hidden.area).arg(hidden.extent));
    store.setValue(AutoHideKey(), entries);
}

void CAutoHidePanes::restore(QSettings& store)
{
    const QStringList entries = store.value(AutoHideKey()).toStringList();
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 3)
            continue;
        auto* pane = m_frame->findChild<QDockWidget*>(parts[0], Qt::FindDirectChildrenOnly);
        const int area = parts[1].toInt();
        // Skips panes that no longer exist, are hidden already or float, and areas that have no
        // bar.
        if (!pane || isAutoHidden(pane) || pane->isFloating() || !sideBar(area))
            continue;
        // Takes the stored area and extent instead of measuring the pane as setAutoHidden does.
        hideToBar(pane, area, parts[2].toInt());
    }
    // Also settles the bars when no entry was used and hideToBar never ran.
    updateBars();
}

}  // namespace morvane

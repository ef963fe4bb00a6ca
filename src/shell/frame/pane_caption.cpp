// Pane captions.
#include "frame/pane_caption.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionDockWidget>
#include <QToolButton>

#include "frame/auto_hide_panes.h"

namespace morvane {
namespace {

// Draws a dock widget's title bar and runs its float, pin and close buttons. The same widget
// serves a pane in the frame and one in an overlay, told apart by a flag fixed at construction.
// Clicks go to the pane or to the auto-hide manager, and the pane's own signals lead back to
// updateButtons() or a repaint, so title and features are read afresh from the pane instead of
// being copied here.
constexpr int kIconSize = 16;

QToolButton* CaptionButton(QWidget* parent, const QString& name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Clicking a caption button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(12, 12));
    return button;
}

}  // namespace

QIcon PinIcon(bool autoHidden)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (autoHidden) {
        // The turn maps a point (x, y) to (16 - y, x): the needle's tip at (7, 14) lands at (2,
        // 7), so the pin lies on its side pointing left. Without the shift first, the drawing
        // would fall at negative x, outside the pixmap.
        painter.translate(kIconSize, 0);
        painter.rotate(90);
    }
    // Head, collar and needle of a push pin, drawn upright.
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
    painter.drawRect(5, 1, 5, 7);
    painter.drawLine(7, 2, 7, 7);
    painter.drawLine(3, 8, 12, 8);
    painter.drawLine(7, 9, 7, 14);
    return QIcon(pixmap);
}

// `autoHide` may be null: the pin then stays hidden and the close button closes the pane directly.
CPaneCaption::CPaneCaption(QDockWidget* pane, CAutoHidePanes* autoHide, bool inOverlay, QWidget* parent)
    : QWidget(parent)
    , m_pane(pane)
    , m_autoHide(autoHide)
    , m_inOverlay(inOverlay)
    , m_float(CaptionButton(this, QStringLiteral("floatButton"), tr("Float")))
    , m_pin(CaptionButton(this, QStringLiteral("pinButton"), tr("Auto Hide")))
    , m_close(CaptionButton(this, QStringLiteral("closeButton"), tr("Close")))
{
    setObjectName(QStringLiteral("paneCaption"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 2, 1);
    layout->setSpacing(0);
    // The stretch pushes the buttons to the right edge and leaves the space before them for the
    // painted icon and title.
    layout->addStretch(1);
    layout->addWidget(m_float);
    layout->addWidget(m_pin);
    layout->addWidget(m_close);
    m_float->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, pane));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, pane));
    m_pin->setIcon(PinIcon(inOverlay));

    connect(m_float, &QToolButton::clicked, pane, [pane] { pane->setFloating(!pane->isFloating()); });
    // The caption in the frame asks for auto-hiding (true), the one in the overlay asks to end it
    // (false).
    connect(m_pin, &QToolButton::clicked, this, [this] {
        if (m_autoHide)
            m_autoHide->setAutoHidden(m_pane, !m_inOverlay);
    });
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_autoHide)
            m_autoHide->closePane(m_pane);
        else
            m_pane->close();
    });
    connect(pane, &QDockWidget::topLevelChanged, this, &CPaneCaption::updateButtons);
    connect(pane, &QDockWidget::featuresChanged, this, &CPaneCaption::updateButtons);
    // A new title needs only a repaint, since paintEvent() reads it from the pane; qOverload<>
    // picks the update() without arguments.
    connect(pane, &QDockWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    updateButtons();
}

void CPaneCaption::updateButtons()
{
    const QDockWidget::DockWidgetFeatures features = m_pane->features();
    m_float->setVisible(!m_inOverlay && (features & QDockWidget::DockWidgetFloatable));
    // Only a docked pane can hide at the frame's edge.
    m_pin->setVisible(m_autoHide && (m_inOverlay || !m_pane->isFloating()));
    m_close->setVisible(features & QDockWidget::DockWidgetClosable);
}

QSize CPaneCaption::sizeHint() const
{
    // With a font height of 16 this gives max(22, 20) = 22; a 60 pixel title then asks for a width
    // of 60 + 3 * 22 + 16 = 142, one square for each button plus the icon.
    const int height = std::max(fontMetrics().height() + 6, kIconSize + 4);
    return QSize(fontMetrics().horizontalAdvance(m_pane->windowTitle()) + 3 * height + kIconSize, height);
}

void CPaneCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionDockWidget option;
    option.initFrom(m_pane);
    // initFrom() took the rectangle and font metrics from the whole pane, so both are replaced by
    // the caption's own.
    option.rect = rect();
    option.fontMetrics = fontMetrics();
    const QIcon icon = m_pane->windowIcon();
    const int iconRoom = icon.isNull() ? 0 : kIconSize + 4;
    // The look paints the caption; the title is painted a second time to the
    // right of the icon over the same vertical gradient, so it stays seamless.
    style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &painter, m_pane);
    int right = width();
    // Hidden buttons are skipped, as their position is not kept up to date by the layout. With an
    // icon (20 pixels of room) and the leftmost visible button at x = 140, the title gets x = 20
    // and a width of 120; the max() below keeps the width from going negative in a narrow caption.
    for (const QToolButton* button : {m_float, m_pin, m_close}) {
        if (button->isVisible())
            right = std::min(right, button->x());
    }
    option.rect = QRect(iconRoom, 0, std::max(0, right - iconRoom), height());
    option.title = m_pane->windowTitle();
    style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &painter, m_pane);
    if (!icon.isNull())
        icon.paint(&painter, QRect(4, (height() - kIconSize) / 2, kIconSize, kIconSize));
}

void CPaneCaption::contextMenuEvent(QContextMenuEvent* event)
{
    auto* frame = qobject_cast<QMainWindow*>(m_pane->parentWidget());
    if (!frame)
        return;
    // The caller owns the menu Qt returns here, which can be null; exec() blocks until it closes,
    // so it can be deleted right after.
    QMenu* menu = frame->createPopupMenu();
    if (menu) {
        menu->exec(event->globalPos());
        delete menu;
    }
    event->accept();
}

void CPaneCaption::changeEvent(QEvent* event)
{
    // These two icons come from the style and must be fetched again when it changes; the pin is
    // drawn by hand and stays the same.
    if (event->type() == QEvent::StyleChange) {
        m_float->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, m_pane));
        m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, m_pane));
    }
    QWidget::changeEvent(event);
}

}  // namespace morvane

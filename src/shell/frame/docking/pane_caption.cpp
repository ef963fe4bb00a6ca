// Pane captions.
#include "frame/docking/pane_caption.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionDockWidget>
#include <QToolButton>

#include "frame/docking/auto_hide_panes.h"
#include "frame/looks/look_style.h"

namespace morvane {
namespace {

// Builds and paints the title bar of a dock pane. The constructor makes three buttons and wires
// them to the pane; updateButtons decides which of them show whenever the pane docks, floats or
// changes its features, and updateIcons redraws their pictures when the style or palette changes.
// paintEvent hands the background and title to the style's dock title control, so the look decides
// their colours, and only the icon is painted directly.
constexpr int kIconSize = 16;

QToolButton* CaptionButton(QWidget* parent, const QString& name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(12, 12));
    return button;
}

}  // namespace

QIcon CaptionIcon(CaptionGlyph glyph, const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour);
    switch (glyph) {
    case CaptionGlyph::Float:
        // Two windows, the front one with its title bar.
        painter.drawLine(4, 1, 10, 1);
        painter.drawLine(10, 1, 10, 7);
        painter.drawLine(4, 1, 4, 4);
        painter.drawLine(8, 7, 10, 7);
        painter.drawRect(1, 4, 6, 6);
        painter.drawLine(2, 5, 6, 5);
        break;
    case CaptionGlyph::Pin:
    case CaptionGlyph::PinOff:
        // A push pin, upright while docked, lying while hidden at the edge.
        if (glyph == CaptionGlyph::PinOff) {
            // Turns the upright pin a quarter clockwise: x,y lands on 12-y,x, so the tip at 6,11
            // goes to 1,6 and the pin points left.
            painter.translate(12, 0);
            painter.rotate(90);
        }
        painter.drawRect(4, 1, 4, 5);
        painter.drawLine(7, 2, 7, 5);
        painter.drawLine(2, 6, 10, 6);
        painter.drawLine(6, 7, 6, 11);
        break;
    case CaptionGlyph::Close:
        painter.drawLine(2, 2, 9, 9);
        painter.drawLine(3, 2, 10, 9);
        painter.drawLine(9, 2, 2, 9);
        painter.drawLine(10, 2, 3, 9);
        break;
    }
    return QIcon(pixmap);
}

// pane must not be null. autoHide may be: the pin then stays hidden and its click does nothing.
// updateButtons runs once at the end because the signals report only later changes.
CPaneCaption::CPaneCaption(QDockWidget* pane, CAutoHidePanes* autoHide, bool inOverlay, QWidget* parent)
    : QWidget(parent),
      m_pane(pane),
      m_autoHide(autoHide),
      m_inOverlay(inOverlay),
      m_float(CaptionButton(this, QStringLiteral("floatButton"), tr("Float"))),
      m_pin(CaptionButton(this, QStringLiteral("pinButton"), tr("Auto Hide"))),
      m_close(CaptionButton(this, QStringLiteral("closeButton"), tr("Close")))
{
    setObjectName(QStringLiteral("paneCaption"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 2, 1);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_float);
    layout->addWidget(m_pin);
    layout->addWidget(m_close);
    updateIcons();

    connect(m_float, &QToolButton::clicked, pane, [pane] { pane->setFloating(!pane->isFloating()); });
    // The pin acts by where the caption sits: in the docked pane it asks for auto-hide, in the
    // overlay for the opposite.
    connect(m_pin, &QToolButton::clicked, this, [this] {
        if (m_autoHide)
            m_autoHide->setAutoHidden(m_pane, !m_inOverlay);
    });
    connect(m_close, &QToolButton::clicked, m_pane, &QWidget::close);
    connect(pane, &QDockWidget::topLevelChanged, this, &CPaneCaption::updateButtons);
    connect(pane, &QDockWidget::featuresChanged, this, &CPaneCaption::updateButtons);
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

void CPaneCaption::updateIcons()
{
    const CLookStyle* look = FindLookStyle(style());
    const QColor colour = look ? QColor::fromRgb(look->paint().captionText) : palette().color(QPalette::WindowText);
    m_float->setIcon(CaptionIcon(CaptionGlyph::Float, colour));
    m_pin->setIcon(CaptionIcon(m_inOverlay ? CaptionGlyph::PinOff : CaptionGlyph::Pin, colour));
    m_close->setIcon(CaptionIcon(CaptionGlyph::Close, colour));
}

QSize CPaneCaption::sizeHint() const
{
    // A font 16 high gives a caption 22 high; one 12 high gives 20, which leaves 2 pixels above
    // and below the icon. The width allows for the title, three squares of that height for the
    // buttons, and the icon.
    const int height = std::max(fontMetrics().height() + 6, kIconSize + 4);
    return QSize(fontMetrics().horizontalAdvance(m_pane->windowTitle()) + 3 * height + kIconSize, height);
}

void CPaneCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionDockWidget option;
    option.initFrom(m_pane);
    option.rect = rect();
    // A CLookStyle elides the title with these metrics, so they must be those of the caption's own
    // font, which the painter uses, not those initFrom took from the pane.
    option.fontMetrics = fontMetrics();
    const QIcon icon = m_pane->windowIcon();
    const int iconRoom = icon.isNull() ? 0 : kIconSize + 4;
    // The look paints the caption; the title is painted a second time to the
    // right of the icon over the same vertical gradient, so it stays seamless.
    style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &painter, m_pane);
    // The title ends at the leftmost visible button. With an icon, the float button hidden and the
    // pin at x 160, its area runs from 20 to 160, 140 wide; when the buttons leave no room the
    // width is held at 0.
    int right = width();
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
    // The menu is null when the frame has nothing to list. It belongs to the caller, so it is
    // deleted once exec returns.
    QMenu* menu = frame->createPopupMenu();
    if (menu) {
        menu->exec(event->globalPos());
        delete menu;
    }
    event->accept();
}

void CPaneCaption::changeEvent(QEvent* event)
{
    // The icons are pixmaps with the colour drawn in, so they do not follow a new look by
    // themselves.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        updateIcons();
    QWidget::changeEvent(event);
}

}  // namespace morvane

// Painting of the bars, hot toolbar buttons and pane captions of a look.
#include "frame/looks/look_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace morvane {
namespace {

// Paints menu bars, toolbars, active tool buttons and dock captions from the colours of one
// LookPaint and leaves other elements to the base style it names. Qt enters through drawPrimitive
// and drawControl, which pick out the elements painted here and pass the rest to QProxyStyle. The
// painting methods share m_paint, filled in by the constructor, and drawMenuBarItem reuses the bar
// and tool button painting so that menu items match both.
QColor Colour(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

QLinearGradient VerticalGradient(const QRect& rect, QRgb top, QRgb bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, Colour(top));
    gradient.setColorAt(1.0, Colour(bottom));
    return gradient;
}

}  // namespace

QPalette LookPalette(const LookPaint& paint)
{
    QPalette palette(Colour(paint.button), Colour(paint.window));
    palette.setColor(QPalette::WindowText, Colour(paint.windowText));
    palette.setColor(QPalette::Base, Colour(paint.base));
    palette.setColor(QPalette::AlternateBase, Colour(paint.window).lighter(108));
    palette.setColor(QPalette::Text, Colour(paint.text));
    palette.setColor(QPalette::ButtonText, Colour(paint.text));
    palette.setColor(QPalette::Highlight, Colour(paint.highlight));
    palette.setColor(QPalette::HighlightedText, Colour(paint.highlightedText));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Setting a role without a group sets it for all groups, so the disabled greys have to come
    // after the plain text colours or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8D, 0x8D, 0x8D));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8D, 0x8D, 0x8D));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8D, 0x8D, 0x8D));
    return palette;
}

// Gives the look itself, or one found among the descendants of a style that wraps it. The result
// is null when style is null or holds none, so callers need a fallback, as
// CPaneCaption::updateIcons has.
const CLookStyle* FindLookStyle(const QStyle* style)
{
    if (!style)
        return nullptr;
    if (const auto* look = qobject_cast<const CLookStyle*>(style))
        return look;
    return style->findChild<const CLookStyle*>();
}

// The proxy owns the base style created here. A name the factory does not know gives null, and
// QProxyStyle then falls back to the native default style.
CLookStyle::CLookStyle(const LookPaint& paint)
    : QProxyStyle(QStyleFactory::create(QString::fromLatin1(paint.baseStyle))), m_paint(paint)
{
    setObjectName(QString::fromLatin1(paint.name));
}

QPalette CLookStyle::standardPalette() const
{
    return LookPalette(m_paint);
}

void CLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenuBar:
        drawBar(option->rect, painter, true);
        return;
    case PE_PanelButtonTool:
        drawToolButtonPanel(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case CE_ToolBar:
    case CE_MenuBarEmptyArea:
        drawBar(option->rect, painter, true);
        return;
    case CE_MenuBarItem:
        drawMenuBarItem(option, painter, widget);
        return;
    case CE_DockWidgetTitle:
        drawCaption(option, painter, widget);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void CLookStyle::drawBar(const QRect& rect, QPainter* painter, bool borderBelow) const
{
    painter->save();
    painter->fillRect(rect, VerticalGradient(rect, m_paint.barTop, m_paint.barBottom));
    if (borderBelow) {
        painter->setPen(Colour(m_paint.barBorder));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    painter->restore();
}

void CLookStyle::drawToolButtonPanel(const QStyleOption* option, QPainter* painter) const
{
    const bool enabled = option->state & State_Enabled;
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool hot = option->state & State_MouseOver;
    // An idle or disabled button paints nothing, so the bar's gradient shows through. A checked
    // button counts as pressed through State_On, but not while disabled.
    if (!enabled || (!pressed && !hot))
        return;
    // drawRect with a one-pixel pen reaches one pixel past the box's size: for an option 24 by 22
    // the box is 23 by 21 and its outline fills 24 by 22.
    const QRect box = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    if (m_paint.raisedButtons) {
        // The classic look: a raised box under the mouse, a sunken one when pressed.
        const QColor light = Colour(m_paint.hotBorder);
        const QColor dark = Colour(m_paint.barBorder);
        if (pressed)
            painter->fillRect(box, Colour(m_paint.pressedFill));
        painter->setPen(pressed ? dark : light);
        painter->drawLine(box.topLeft(), box.topRight());
        painter->drawLine(box.topLeft(), box.bottomLeft());
        painter->setPen(pressed ? light : dark);
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomRight());
    } else {
        painter->fillRect(box, Colour(pressed ? m_paint.pressedFill : m_paint.hotFill));
        painter->setPen(Colour(m_paint.hotBorder));
        painter->drawRect(box);
    }
    painter->restore();
}

void CLookStyle::drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) {
        QProxyStyle::drawControl(CE_MenuBarItem, option, painter, widget);
        return;
    }
    // The whole bar's gradient behind each item keeps the bar seamless.
    const QRect barRect = widget ? QRect(item->rect.left(), 0, item->rect.width(), widget->height()) : item->rect;
    // An item 18 high at y 2 in a bar 22 high gets the gradient over all 22 rows; over its own 18
    // the colours would be off against the bar beside it.
    drawBar(barRect, painter, false);
    const bool enabled = item->state & State_Enabled;
    const bool active = enabled && (item->state & (State_Selected | State_Sunken));
    if (active) {
        QStyleOption panel(*option);
        // drawToolButtonPanel does not look at State_Selected, so a selected item is handed over
        // as one under the mouse, on a copy because option is const.
        panel.state |= (item->state & State_Sunken) ? State_Sunken : State_MouseOver;
        drawToolButtonPanel(&panel, painter);
    }
    int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
    flags |= proxy()->styleHint(SH_UnderlineShortcut, item, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    QPalette palette = item->palette;
    palette.setColor(QPalette::ButtonText, Colour(m_paint.barText));
    // A flat look fills the active item with its hot or pressed colour and switches to the
    // ordinary text colour; a raised look leaves the gradient under a hovered item, so barText
    // stays.
    if (active && !m_paint.raisedButtons)
        palette.setColor(QPalette::ButtonText, Colour(m_paint.text));
    proxy()->drawItemText(painter, item->rect, flags, palette, enabled, item->text, QPalette::ButtonText);
}

void CLookStyle::drawCaption(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* dock = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
    if (!dock) {
        QProxyStyle::drawControl(CE_DockWidgetTitle, option, painter, widget);
        return;
    }
    painter->save();
    painter->fillRect(dock->rect, VerticalGradient(dock->rect, m_paint.captionTop, m_paint.captionBottom));
    painter->setPen(Colour(m_paint.captionText));
    const QRect textRect = dock->rect.adjusted(4, 0, -4, 0);
    // The text is cut with the option's metrics but drawn in the painter's font, so the two must
    // belong together. A rect 100 wide leaves 92 for the text. An empty title leaves the gradient
    // alone, which the first pass in CPaneCaption::paintEvent relies on.
    const QString text = dock->fontMetrics.elidedText(dock->title, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

}  // namespace morvane

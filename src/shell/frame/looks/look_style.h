// The QStyle of a look: a base style (Fusion or Windows) whose menu bar,
// toolbars, toolbar buttons and pane captions are painted in the look's
// colours, so each look is visibly its own.
#pragma once

#include <QProxyStyle>

#include "frame/looks/look_table.h"

namespace morvane {

class CLookStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CLookStyle(const LookPaint& paint);

    const LookPaint& paint() const { return m_paint; }

    // The look's palette: the application's colours for this look.
    QPalette standardPalette() const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    void drawBar(const QRect& rect, QPainter* painter, bool borderBelow) const;
    void drawToolButtonPanel(const QStyleOption* option, QPainter* painter) const;
    void drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawCaption(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    const LookPaint& m_paint;
};

// The palette of `paint`, as CLookStyle::standardPalette gives it.
QPalette LookPalette(const LookPaint& paint);

// The look's style behind `style`, which may wrap it for a style sheet;
// nullptr when no look is installed.
const CLookStyle* FindLookStyle(const QStyle* style);

}  // namespace morvane

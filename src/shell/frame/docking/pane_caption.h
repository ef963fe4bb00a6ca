// The caption of a docking pane: icon, title and the float, auto-hide (pin)
// and close buttons, painted in the current look. Dragging it moves the pane
// as the standard caption does; a right click shows the frame's toolbar and
// pane list.
#pragma once

#include <QWidget>

class QDockWidget;
class QToolButton;

namespace morvane {

class CAutoHidePanes;

class CPaneCaption : public QWidget {
    Q_OBJECT
public:
    // `inOverlay` is the caption of a pane slid out from the auto-hide bar:
    // its pin docks the pane again and it has no float button.
    CPaneCaption(QDockWidget* pane, CAutoHidePanes* autoHide, bool inOverlay, QWidget* parent = nullptr);

    QToolButton* floatButton() const { return m_float; }
    QToolButton* pinButton() const { return m_pin; }
    QToolButton* closeButton() const { return m_close; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateButtons();
    void updateIcons();

    QDockWidget* m_pane;
    CAutoHidePanes* m_autoHide;
    bool m_inOverlay;
    QToolButton* m_float;
    QToolButton* m_pin;
    QToolButton* m_close;
};

// The pictures of the caption buttons, drawn in the caption's text colour.
enum class CaptionGlyph { Float, Pin, PinOff, Close };
QIcon CaptionIcon(CaptionGlyph glyph, const QColor& colour);

}  // namespace morvane

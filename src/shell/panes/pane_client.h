// The client area of a dock pane: it lays out its children through the
// pane's layout function on every resize and draws a thin border around one
// framed child (the tree or list the pane shows).
#pragma once

#include <QWidget>
#include <functional>

namespace morvane {

class CPaneClient : public QWidget {
    Q_OBJECT
public:
    CPaneClient(std::function<void()> adjustLayout, QWidget* parent);

    // The child drawn with a one-pixel border just outside its rectangle.
    void SetFramedChild(QWidget* child) { m_framed = child; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_adjustLayout;
    QWidget* m_framed = nullptr;
};

// The layout of the tree panes: `toolBar` across the top of `client` at its
// preferred height, `tree` below it inside a one-pixel margin for the border.
void PlaceToolBarAndTree(const QRect& client, QWidget& toolBar, QWidget& tree);

}  // namespace morvane

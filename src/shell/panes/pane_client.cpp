/*
 * Hosts a pane's toolbar and tree, calls the pane back to lay them out after each resize, and
 * draws a thin frame around the framed child.
 */
#include "panes/pane_client.h"

#include <QPainter>

namespace morvane {

CPaneClient::CPaneClient(std::function<void()> adjustLayout, QWidget* parent)
    : QWidget(parent), m_adjustLayout(std::move(adjustLayout))
{
}

void CPaneClient::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_adjustLayout();
}

void CPaneClient::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_framed == nullptr)
        return;
    QPainter painter(this);
    // The 3-D shadow colour on all four sides.
    painter.setPen(palette().color(QPalette::Dark));
    // The frame lies one pixel outside the child. drawRect() with a thin pen covers one pixel more
    // than the given size, hence the second adjustment.
    const QRect around = m_framed->geometry().adjusted(-1, -1, 1, 1);
    painter.drawRect(around.adjusted(0, 0, -1, -1));
}

void PlaceToolBarAndTree(const QRect& client, QWidget& toolBar, QWidget& tree)
{
    const int toolBarHeight = toolBar.sizeHint().height();
    toolBar.setGeometry(client.left(), client.top(), client.width(), toolBarHeight);
    // The one-pixel margin leaves room for that frame: a 200 by 300 client with a 24-pixel toolbar
    // puts the tree at (1, 25), sized 198 by 274.
    tree.setGeometry(client.left() + 1, client.top() + toolBarHeight + 1, client.width() - 2,
                     client.height() - toolBarHeight - 2);
}

}  // namespace morvane

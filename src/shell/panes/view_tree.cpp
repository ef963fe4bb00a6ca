// Qt raises tooltips above other windows by itself, so the tree needs
// nothing for them; what it adds is the context menu's selection and focus.
#include "panes/view_tree.h"

#include "panes/context_menu_key.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace morvane {

CViewTree::CViewTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // The pane draws the border around the tree.
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(16, 16));
}

void CViewTree::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse selects the item it points at; the keyboard's menu key keeps
    // the current selection.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (QTreeWidgetItem* item = itemAt(event->pos()))
            setCurrentItem(item);
    }
    setFocus(Qt::OtherFocusReason);
    emit contextMenuRequested(event->globalPos());
    event->accept();
}

void CViewTree::keyPressEvent(QKeyEvent* event)
{
    if (IsContextMenuKey(*event)) {
        RequestKeyboardContextMenu(*this);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SetViewTreeItem(QTreeWidgetItem& item, const QString& text, int image, const QList<QIcon>& images, bool bold)
{
    item.setText(0, text);
    item.setData(0, CViewTree::kImageRole, image);
    if (image >= 0 && image < images.size())
        item.setIcon(0, images[image]);
    if (bold) {
        QFont font = item.font(0);
        font.setBold(true);
        item.setFont(0, font);
    }
}

void FillViewTree(QTreeWidget& tree, std::span<const TreeRow> rows, const QList<QIcon>& images)
{
    tree.clear();
    std::vector<QTreeWidgetItem*> path;  // the last item seen on each level
    for (const TreeRow& row : rows) {
        path.resize(std::min(path.size(), static_cast<std::size_t>(std::max(row.level, 0))));
        auto* item = path.empty() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(path.back());
        SetViewTreeItem(*item, QString::fromUtf8(row.text), row.image, images, row.bold);
        path.push_back(item);
    }
    // Expanding once every item is in place: an item without children yet
    // would not stay open.
    QTreeWidgetItemIterator it(&tree);
    for (const TreeRow& row : rows) {
        (*it)->setExpanded(row.expanded);
        ++it;
    }
}

}  // namespace morvane

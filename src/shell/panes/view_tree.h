// The tree control of the file view and the class view, and the one way both
// panes fill it: rows of a table, each with its level, text and image.
#pragma once

#include <QTreeWidget>
#include <span>

namespace morvane {

// One item of a sample tree; rows follow each other depth first.
struct TreeRow {
    int level;  // 0 for the root
    const char* text;
    int image;  // index into the pane's image list
    bool bold = false;
    bool expanded = false;
};

class CViewTree : public QTreeWidget {
    Q_OBJECT
public:
    // The role under which each item keeps its image number.
    static constexpr int kImageRole = Qt::UserRole + 1;

    explicit CViewTree(QWidget* parent = nullptr);

signals:
    // A context menu was asked for at `globalPos`. By then a mouse click has
    // selected the item under it and the tree has the focus.
    void contextMenuRequested(QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Gives `item` its text and picture `image` of `images` (the number kept
// under kImageRole), in bold type for a root.
void SetViewTreeItem(QTreeWidgetItem& item, const QString& text, int image, const QList<QIcon>& images,
                     bool bold = false);

// Replaces the content of `tree` with `rows`, taking each item's picture
// from `images`.
void FillViewTree(QTreeWidget& tree, std::span<const TreeRow> rows, const QList<QIcon>& images);

}  // namespace morvane

// Helpers for the panes' tests: answering the modal message boxes the panes
// show, and reading a tree's items as plain rows.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvane::test {

struct ShownMessage {
    std::string title;
    std::string text;
};

// Runs `action`; if it opens a modal message box, records it and presses OK.
// Nothing is returned when no box was shown.
inline std::optional<ShownMessage> AnswerMessageBox(const std::function<void()>& action)
{
    std::optional<ShownMessage> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || shown)
            return;
        shown = ShownMessage{box->windowTitle().toStdString(), box->text().toStdString()};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    return shown;
}

// Shows `widget` as the active window, so that focus changes take effect.
inline bool ShowActive(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget);
}

struct TreeItemRow {
    int level;
    std::string text;
    int image;
    bool bold;
    bool expanded;
    bool operator==(const TreeItemRow&) const = default;
};

inline void PrintTo(const TreeItemRow& row, std::ostream* out)
{
    *out << "{" << row.level << ", \"" << row.text << "\", " << row.image << (row.bold ? ", bold" : "")
         << (row.expanded ? ", expanded" : "") << "}";
}

// Every item of `tree`, depth first, with the image number it keeps under
// `imageRole`.
inline std::vector<TreeItemRow> ReadTree(const QTreeWidget& tree, int imageRole)
{
    std::vector<TreeItemRow> rows;
    std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* item, int level) {
        rows.push_back({level, item->text(0).toStdString(), item->data(0, imageRole).toInt(), item->font(0).bold(),
                        item->isExpanded()});
        for (int i = 0; i < item->childCount(); ++i)
            visit(item->child(i), level + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        visit(tree.topLevelItem(i), 0);
    return rows;
}

}  // namespace morvane::test

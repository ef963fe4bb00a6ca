// The Class View's marks on the dialogs with texts cut under this font.
// Measuring loads each form on the GUI thread, so it goes in short slices
// from a zero timer once the panes are filled, marking each dialog as it is
// measured; the window answers meanwhile. What was measured is kept, so a
// refilled tree (another sort) is marked again at once.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "workbench/project_trees.h"

class QStyle;
class QTimer;
class QTreeWidget;

namespace morvane {

class CCutTextMarks : public QObject {
    Q_OBJECT
public:
    CCutTextMarks(QTreeWidget& classes, QObject* parent = nullptr);

    // Another project, in `folder`, its forms drawn in `style`: nothing of
    // the last one is kept.
    void reset(const QString& folder, QStyle* style);
    // The tree was filled again: marks what is known and measures the rest.
    void markTree();
    // `form` was measured elsewhere (the preview shows it): `count` texts cut.
    void setMeasured(const QString& form, int count);
    // Stops measuring until markTree, while a run may rewrite the forms.
    void pause();

signals:
    // Every dialog of the tree is measured and marked.
    void allMarked();

private:
    void measureSlice();

    QTreeWidget& m_classes;
    const ClassPictures m_pictures;
    QTimer* m_timer = nullptr;
    QString m_folder;
    QPointer<QStyle> m_style;
    QHash<QString, int> m_counts;  // form file name -> texts cut (-1: not loaded)
    int m_next = 0;                // the next class item to measure
};

}  // namespace morvane

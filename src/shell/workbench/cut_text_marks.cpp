/*
 * Walks the children of the tree's first top-level item with a cursor, m_next, that survives
 * between timer shots, so a slice resumes where the last one stopped. Counts are kept in m_counts
 * by form file name, filled by the slices and by setMeasured alike. Call reset before markTree: it
 * gives the folder and style and leaves the timer stopped, and markTree starts the walk.
 */
#include "workbench/cut_text_marks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>

#include "workbench/cut_texts.h"
#include "workbench/project_trees.h"

namespace morvane {
namespace {

// Long enough to measure a few forms, short enough not to be felt.
constexpr int kSliceMs = 15;

}  // namespace

CCutTextMarks::CCutTextMarks(QTreeWidget& classes, QObject* parent)
    : QObject(parent), m_classes(classes), m_pictures(LoadClassPictures())
{
    m_timer = new QTimer(this);
    // One shot runs one slice, which restarts the timer only while items remain; a repeating timer
    // would emit allMarked again and again.
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &CCutTextMarks::measureSlice);
}

void CCutTextMarks::reset(const QString& folder, QStyle* style)
{
    m_timer->stop();
    m_folder = folder;
    m_style = style;
    m_counts.clear();
    m_next = 0;
}

void CCutTextMarks::markTree()
{
    m_next = 0;
    m_timer->start();
}

void CCutTextMarks::setMeasured(const QString& form, int count)
{
    m_counts.insert(form, count);
    const QTreeWidgetItem* root = m_classes.topLevelItem(0);
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        if (root->child(i)->data(0, kFormRole).toString() == form)
            MarkCutTexts(*root->child(i), count, m_pictures);
    }
}

void CCutTextMarks::pause()
{
    m_timer->stop();
}

void CCutTextMarks::measureSlice()
{
    const QTreeWidgetItem* root = m_classes.topLevelItem(0);
    const int classes = root != nullptr ? root->childCount() : 0;
    QElapsedTimer clock;
    // The time is checked between items, so a form that takes 40 ms is still finished, and then
    // ends the slice.
    clock.start();
    // Marks already known cost nothing; only loading a form counts.
    for (; m_next < classes && clock.elapsed() < kSliceMs; ++m_next) {
        QTreeWidgetItem& item = *root->child(m_next);
        const QVariant form = item.data(0, kFormRole);
        if (!form.isValid())
            continue;
        const QString name = form.toString();
        auto known = m_counts.constFind(name);
        // A failed load is kept as -1 and so is not tried again before reset.
        if (known == m_counts.cend())
            known = m_counts.insert(name, CountCutTexts(QDir(m_folder).filePath(name), m_style));
        MarkCutTexts(item, *known, m_pictures);
    }
    if (m_next < classes)
        m_timer->start();
    else
        emit allMarked();
}

}  // namespace morvane

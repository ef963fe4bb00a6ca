/*
 * Compares one converted dialog with the picture Windows makes of it. compare() looks for the
 * dialog in the script on a pool thread, onDialogFound() passes the script found to the snapshot
 * run, and onSnapshot() turns the result into outlines, list lines and a status. Results of an
 * abandoned comparison are kept out by the run number for the search and by the pending flag for
 * the snapshot. Outlines, list rows and m_differences share one order, so a row number serves as
 * an index into all three.
 */
#include "workbench/compare_view.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "workbench/dialog_lookup.h"
#include "workbench/dialog_preview.h"
#include "workbench/snapshot_run.h"

namespace morvane {

// Windows' picture of the dialog with the differing controls outlined, the
// chosen one thicker.
class CWindowsPicture : public QWidget {
public:
    explicit CWindowsPicture(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("windowsPicture")); }

    void setPicture(const QImage& picture, const QList<QRect>& outlines)
    {
        m_picture = picture;
        m_outlines = outlines;
        // The old choice was an index into the outlines just replaced.
        m_chosen = -1;
        // The scroll area goes by this size. The margin counts on both sides, so a 200 x 100
        // picture makes a 216 x 116 widget and outlines at the picture's edge still have room.
        setFixedSize(picture.isNull() ? QSize(0, 0) : picture.size() + QSize(2 * kMargin, 2 * kMargin));
        update();
    }
    void choose(int outline)
    {
        m_chosen = outline;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.translate(kMargin, kMargin);
        painter.drawImage(0, 0, m_picture);
        for (qsizetype i = 0; i < m_outlines.size(); ++i) {
            const int width = i == m_chosen ? 3 : 1;
            painter.setPen(QPen(kOutlineColour, width));
            // drawRect() with a thin pen reaches one pixel past the rectangle's width and height.
            // A control over x 10 to 29 is therefore framed at x 9 and 30, just outside its own
            // pixels.
            painter.drawRect(m_outlines[i].adjusted(-1, -1, 0, 0));
        }
    }

private:
    static constexpr int kMargin = 8;
    QImage m_picture;
    QList<QRect> m_outlines;
    int m_chosen = -1;
};

namespace {

constexpr int kControlRole = Qt::UserRole;

// The text a widget shows, by the property its class keeps it in.
bool WidgetText(const QWidget& widget, QString& text)
{
    // The first property that exists and converts to a string wins, even if it is empty. A widget
    // with none of them returns false and its text is left out of the comparison.
    for (const char* property : {"text", "title", "plainText"}) {
        const QVariant value = widget.property(property);
        if (value.isValid() && value.canConvert<QString>()) {
            text = value.toString();
            return true;
        }
    }
    return false;
}

}  // namespace

CCompareView::CCompareView(CDialogPreview& preview, QWidget* parent) : QWidget(parent), m_preview(preview)
{
    setObjectName(QStringLiteral("compareView"));
    m_run = new CSnapshotRun(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("compareTitle"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("compareStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_picture = new CWindowsPicture(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Mid);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("compareDifferences"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_status);
    layout->addWidget(scroll, 3);
    layout->addWidget(m_list, 1);

    connect(m_run, &CSnapshotRun::progress, this,
            [this](const QString& step) { showStatus(step + QStringLiteral("...")); });
    connect(m_run, &CSnapshotRun::finished, this, &CCompareView::onSnapshot);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, no current line, matches no outline and so takes the emphasis away. A control
        // without a widget is still emphasised, but there is no name to emit.
        m_picture->choose(row);
        if (row >= 0 && row < m_differences.size() && !m_differences[row].widget.isEmpty())
            emit widgetChosen(m_differences[row].widget);
    });
}

void CCompareView::clear()
{
    // A search still running cannot be stopped; with the number moved on, onDialogFound() drops
    // its result.
    ++m_runNumber;
    m_run->cancel();
    m_pending = false;
    m_form.clear();
    m_project = nullptr;
    m_snapshot = {};
    // Emptied before the list, so that a row change raised by clearing the list finds no
    // difference and names no widget.
    m_differences.clear();
    m_list->clear();
    m_picture->setPicture(QImage(), {});
    m_title->clear();
    showStatus(QString());
}

QString CCompareView::status() const
{
    return m_status->text();
}

void CCompareView::compare(const QString& scriptPath, const ConvertedProject& project, const QString& form)
{
    clear();
    m_form = form;
    m_pending = true;
    m_title->setText(tr("Windows (Wine): %1").arg(QFileInfo(form).completeBaseName()));
    showStatus(tr("Finding the dialog in %1...").arg(QFileInfo(scriptPath).fileName()));
    // Only the address is kept, and widgetNames() reads through it when the snapshot arrives. The
    // project must live until then, or until clear() resets the pointer.
    m_project = &project;
    // Taken after clear() has raised the number, and captured by value below, so the result can be
    // matched to this comparison.
    const int run = m_runNumber;
    const QString stem = QFileInfo(form).completeBaseName();
    auto* watcher = new QFutureWatcher<FoundDialog>(this);
    // Connected before the future is set, so a quick search cannot finish unnoticed. The handler
    // runs on this object's thread, and deleteLater() leaves the watcher alive until the handler
    // has read the result.
    connect(watcher, &QFutureWatcher<FoundDialog>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        const FoundDialog found = watcher->result();
        onDialogFound(run, found.script, found.idNames, found.error);
    });
    // The path and stem are captured by value, because the search outlives this call and runs on
    // another thread.
    watcher->setFuture(QtConcurrent::run([scriptPath, stem] { return FindDialogOfForm(scriptPath, stem); }));
}

void CCompareView::onDialogFound(int run, const QByteArray& script, const QStringList& idNames, const QString& error)
{
    if (run != m_runNumber)
        return;
    if (!error.isEmpty()) {
        // A failed search ends the comparison here: no snapshot run is started, yet compared()
        // still follows.
        m_pending = false;
        showStatus(error);
        emit compared();
        return;
    }
    // Kept before the run starts, as widgetNames() may need them once the snapshot is there.
    m_idNames = idNames;
    m_run->start(script);
}

void CCompareView::onSnapshot(const WindowsSnapshot& snapshot)
{
    if (!m_pending)
        return;
    m_pending = false;
    m_snapshot = snapshot;
    if (!snapshot.error.isEmpty()) {
        showStatus(snapshot.error);
        emit compared();
        return;
    }
    // Without a form the size is invalid, and DifferingControls() then leaves Windows' rectangles
    // unscaled.
    const QSize formSize = m_preview.form() != nullptr ? m_preview.form()->size() : QSize();
    m_differences = DifferingControls(snapshot, formControls(), formSize);
    QList<QRect> outlines;
    for (const ControlDifference& difference : m_differences) {
        // Outlines use Windows' own pixels, since they are drawn over the unscaled picture.
        outlines.append(difference.windowsRect);
        auto* item = new QListWidgetItem(DescribeDifference(difference, snapshot.controls[difference.control]));
        item->setData(kControlRole, difference.control);
        m_list->addItem(item);
    }
    m_picture->setPicture(snapshot.picture, outlines);
    m_title->setText(tr("Windows (Wine): %1, %2 x %3 px")
                         .arg(QFileInfo(m_form).completeBaseName())
                         .arg(snapshot.client.width())
                         .arg(snapshot.client.height()));
    // tr() fills %n with the number of controls, and arg() then fills %1 with the number that
    // differ, as in "2 of 14 control(s) differ".
    showStatus(m_differences.isEmpty() ? tr("All %n control(s) stand where Windows puts them, with its texts.", nullptr,
                                            static_cast<int>(snapshot.controls.size()))
                                       : tr("%1 of %n control(s) differ in place or text (outlined).", nullptr,
                                            static_cast<int>(snapshot.controls.size()))
                                             .arg(m_differences.size()));
    emit compared();
}

QStringList CCompareView::widgetNames() const
{
    // The report, read by now as a rule, names the widget of each control;
    // without one the default conversion's forms name them after the ids.
    const ReportDialog* dialog = m_project != nullptr ? m_project->FindReportDialog(m_form) : nullptr;
    if (dialog == nullptr)
        return m_idNames;
    QStringList names;
    // The order matters and empty names stay in, because the names are paired with Windows'
    // controls by position.
    for (const ReportControl& control : dialog->controls)
        names.append(control.name);
    return names;
}

QList<FormControl> CCompareView::formControls() const
{
    // Gets one entry for every name, found or not, so that positions still match the snapshot's
    // controls. With no widget found the entry keeps an empty name, which DifferingControls()
    // reports as a missing widget.
    QList<FormControl> controls;
    const QWidget* form = m_preview.form();
    QSet<QString> seen;
    for (const QString& name : widgetNames()) {
        FormControl control;
        const QList<QWidget*> widgets =
            form == nullptr || name.isEmpty() ? QList<QWidget*>() : form->findChildren<QWidget*>(name);
        // Several controls made into one widget (an up-down and its edit in
        // a spin box): the first is compared with it.
        const bool shared = !name.isEmpty() && seen.contains(name);
        seen.insert(name);
        // Two widgets called "x" make the entry unknown, as does a second control called "x";
        // unknown entries are not compared.
        if (widgets.size() > 1 || shared) {
            control.unknown = true;
        } else if (widgets.size() == 1) {
            control.name = name;
            control.rect = m_preview.widgetRect(name);
            control.hasText = WidgetText(*widgets.first(), control.text);
        }
        controls.append(control);
    }
    return controls;
}

void CCompareView::showStatus(const QString& text)
{
    m_status->setText(text);
    // An empty label is hidden so that it takes no room in the layout.
    m_status->setVisible(!text.isEmpty());
}

}  // namespace morvane

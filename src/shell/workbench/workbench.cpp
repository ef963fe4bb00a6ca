/*
 * Ties the main window's commands, panes and dialog preview to conversion runs. A run starts from
 * the open command, openScript() or a drop; when it has converted, its project replaces m_project,
 * the panes are refilled and the first form is selected. Clicks in the preview, the comparison and
 * the trees then meet in select(), which keeps them in step, with m_selecting stopping the signals
 * it causes from coming back in. The conversion report is read on another thread and added later,
 * so m_runNumber tells whether a late result still belongs to the latest run.
 */
#include "workbench/workbench.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "doc/morvane_doc.h"
#include "doc/morvane_view.h"
#include "frame/main_frame.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_list.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd.h"
#include "panes/view_tree.h"
#include "rc/visual_studio_project.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"
#include "res/string_table.h"
#include "workbench/compare_view.h"
#include "workbench/conversion_progress.h"
#include "workbench/conversion_run.h"
#include "workbench/cut_text_marks.h"
#include "workbench/dialog_preview.h"
#include "workbench/faithful_step.h"
#include "workbench/project_step.h"
#include "workbench/project_trees.h"
#include "workbench/run_messages.h"
#include "workbench/windows_snapshot.h"

namespace morvane {
namespace {

constexpr const char* kScriptSuffixes[] = {"rc", "rc2", "dlg"};
constexpr char kCaptionSeparator[] = " - ";

QString FaithfulKey()
{
    return settings::Key(settings::kSettings, settings::kFaithfulConversion);
}

// Has the same signature as DefaultStep, so that run() can hand either one to the conversion run
// as its step.
ScriptConversion FaithfulStep(const std::string& inputPath, std::string_view scriptBytes,
                              const std::string& projectName, OutputFolder& folder, ConversionSink& sink)
{
    // A project names itself, as it does on the command line.
    if (rc::IsVisualStudioProjectPath(inputPath))
        return ConvertFaithfulProject(inputPath, folder, sink);
    return ConvertFaithfulScript(FaithfulRequestFor(inputPath, projectName), {scriptBytes}, folder, sink);
}

ScriptConversion DefaultStep(const std::string& inputPath, std::string_view scriptBytes, const std::string& projectName,
                             OutputFolder& folder, ConversionSink& sink)
{
    // Only the faithful conversion reads project files: a project chosen goes to it, with a word.
    if (rc::IsVisualStudioProjectPath(inputPath)) {
        sink.SendDiagnostic(inputPath + ": note: a project file is converted by the faithful conversion\n");
        return FaithfulStep(inputPath, scriptBytes, projectName, folder, sink);
    }
    return ConvertScript(scriptBytes, projectName, folder, sink);
}

// Gives the path only when exactly one URL is carried and it names a script or a project file.
// Otherwise the result is empty, which eventFilter() takes as a drag that is not its own.
QString LocalScriptOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QString path = mime->urls().first().toLocalFile();
    return IsResourceScript(path) || rc::IsVisualStudioProjectPath(path.toStdString()) ? path : QString();
}

}  // namespace

// Looks at the last suffix only and ignores case: Main.RC is accepted, while main.rc.bak has the
// suffix bak and is not.
bool IsResourceScript(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* known : kScriptSuffixes) {
        if (suffix == QLatin1String(known))
            return true;
    }
    return false;
}

CWorkbench::CWorkbench(CMainFrame& frame, CMorvaneDoc& doc, QSettings& settings)
    : m_frame(frame), m_doc(doc), m_settings(settings)
{
    // The preview fills the view once there is something to show; Windows'
    // picture of the dialog, when asked for, stands beside it.
    auto* layout = new QVBoxLayout(m_frame.View());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, m_frame.View());
    layout->addWidget(split);
    m_preview = new CDialogPreview(split);
    split->addWidget(m_preview);
    m_preview->hide();
    // A click names only the widget; the form is the one already selected, so select() moves the
    // selection without loading the form again.
    connect(m_preview, &CDialogPreview::widgetClicked, this,
            [this](const QString& name) { select(m_selectedForm, name); });
    m_compare = new CCompareView(*m_preview, split);
    split->addWidget(m_compare);
    m_compare->hide();
    connect(m_compare, &CCompareView::widgetChosen, this,
            [this](const QString& name) { select(m_selectedForm, name); });

    m_progress = new CConversionProgress(*m_frame.statusBar());
    connect(&m_progress->cancelButton(), &QAbstractButton::clicked, this, &CWorkbench::cancel);
    m_run = new CConversionRun(m_settings, this);
    connect(m_run, &CConversionRun::writingStarted, this,
            [this](const QString& script) { m_progress->start(QFileInfo(script).fileName()); });
    connect(m_run, &CConversionRun::filesWritten, m_progress, &CConversionProgress::setFilesWritten);
    connect(m_run, &CConversionRun::finished, this, &CWorkbench::onRunFinished);

    m_frame.SetCommandHandler(ids::kFileOpen, [this] { onFileOpen(); });
    m_frame.SetCommandHandler(
        ids::kFileFaithfulConversion,
        [this] {
            // The check mark is set from the stored setting after the change, so the menu shows
            // what the next run will use.
            setFaithful(!isFaithful());
            m_frame.CommandAction(ids::kFileFaithfulConversion)->setChecked(isFaithful());
        },
        [this](QAction& action) {
            action.setCheckable(true);
            action.setChecked(isFaithful());
        });

    m_frame.SetCommandHandler(
        ids::kViewCompareWithWindows, [this] { setComparing(!m_comparing); },
        [this](QAction& action) {
            action.setCheckable(true);
            action.setChecked(m_comparing);
        });

    CViewTree& classes = m_frame.ClassView()->Tree();
    m_cutMarks = new CCutTextMarks(classes, this);
    connect(&classes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { onClassItem(item); });
    // A form's members are listed when its item is opened. While the project folder is empty the
    // tree still holds its start-up content, which is left alone.
    connect(&classes, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!m_project.folder.isEmpty() && item->data(0, kFormRole).isValid())
            ListClassMembers(*item, m_project);
    });
    connect(m_frame.ClassView(), &CClassView::sortChanged, this, &CWorkbench::fillClasses);
    connect(&m_frame.FileView()->Tree(), &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { onFileItem(item); });
    // Return and a double-click both activate a line.
    connect(&m_frame.OutputWnd()->BuildList(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onBuildItem(item); });

    m_frame.setAcceptDrops(true);
    // The frame's close, drag and drop events reach this object through eventFilter().
    m_frame.installEventFilter(this);
}

CWorkbench::~CWorkbench() = default;

// Reads the setting anew at each call, with false when it was never stored. run() asks once at the
// start, so a change made during a run applies to the next one.
bool CWorkbench::isFaithful() const
{
    return m_settings.value(FaithfulKey(), false).toBool();
}

void CWorkbench::setFaithful(bool faithful)
{
    m_settings.setValue(FaithfulKey(), faithful);
    m_settings.sync();
}

bool CWorkbench::isRunning() const
{
    return m_run->isRunning();
}

// Turning the comparison on first looks for the tools it needs. If one is missing, the user is
// told how to get it and the comparison ends up off.
void CWorkbench::setComparing(bool comparing)
{
    const QStringList missing = comparing ? MissingWineTools() : QStringList();
    if (!missing.isEmpty()) {
        m_doc.GetConversionDialogs().showMessage(m_doc.DialogParent(), HowToGetWine(missing), MessageKind::Problem);
        comparing = false;
    }
    m_comparing = comparing;
    // Clicking a checkable action has already flipped its mark, so it is set again here: after a
    // refusal it must go back to unchecked.
    m_frame.CommandAction(ids::kViewCompareWithWindows)->setChecked(m_comparing);
    m_compare->setVisible(m_comparing);
    if (m_comparing)
        compareSelected();
    else
        m_compare->clear();
}

// Brings the comparison in line with m_selectedForm. Callers check m_comparing first, as this
// function does not.
void CWorkbench::compareSelected()
{
    if (m_selectedForm.isEmpty())
        m_compare->clear();
    else
        m_compare->compare(m_scriptPath, m_project, m_selectedForm);
}

void CWorkbench::onFileOpen()
{
    run(QString());
}

void CWorkbench::openScript(const QString& scriptPath)
{
    run(scriptPath);
}

void CWorkbench::cancel()
{
    m_run->cancel();
}

// An empty path is what the open command passes; openScript() passes the path it was given. The
// cut text marks paused here are started again by onRunFinished(), through reset() and
// fillClasses() after a conversion or through resumeMarks() otherwise.
void CWorkbench::run(const QString& droppedScript)
{
    // One run at a time: the window stays live while a conversion runs.
    if (m_run->isRunning())
        return;
    // The run may write over the forms being measured.
    m_cutMarks->pause();
    m_run->start(isFaithful() ? ConversionStep(FaithfulStep) : ConversionStep(DefaultStep), droppedScript,
                 m_doc.DialogParent(), m_doc.GetConversionDialogs());
}

void CWorkbench::onRunFinished(const RunReport& report)
{
    m_progress->stop();
    if (report.outcome == ConversionOutcome::Cancelled) {
        resumeMarks();
        emit conversionFinished();  // a choice was cancelled: nothing changed
        return;
    }
    // The folder itself is taken as the problem only when nothing was written and something
    // failed: 0 files written with 3 failures counts, 5 written with 3 failures does not.
    const bool folderFailed = report.project.files.isEmpty() && report.failedFiles > 0;
    const RunMessages words = WordRunMessages(report, folderFailed ? FolderWriteProblem(report.folder) : QString());
    if (report.outcome == ConversionOutcome::Converted) {
        // Only a converted run replaces the project. After any other outcome the panes keep the
        // previous one, and its selection still works.
        m_project = report.project;
        m_scriptPath = report.script;
        m_projectName = QFileInfo(report.script).completeBaseName();
        // The marks must know the new folder before showProject(), because fillClasses() starts
        // marking the tree.
        m_cutMarks->reset(m_project.folder, m_preview->platformStyle());
        // The panes show the project before a box says how it went.
        m_diagnostics = report.diagnostics;
        m_closingLines = words.buildLines;
        showProject();
        m_frame.setWindowTitle(LoadString(ids::kStrApplicationName) + QLatin1String(kCaptionSeparator) +
                               QFileInfo(report.script).fileName());
    } else {
        resumeMarks();
    }
    // The report (tens of megabytes for a large script) is read while the
    // panes are already in use; what it adds appears when it is read.
    const int run = ++m_runNumber;
    // Counts what must end before conversionFinished() is emitted: the messages below, plus the
    // report if there is one to read. With a report the count is 2, and whichever ends second
    // brings it to 0 and emits the signal.
    m_endsPending = 1;
    const QString reportFile = ReportFileOf(m_project);
    if (report.outcome == ConversionOutcome::Converted && !reportFile.isEmpty()) {
        ++m_endsPending;
        // The watcher is connected before it gets its future, so that even a very quick read is
        // noticed. It belongs to the workbench and deletes itself once its result has arrived.
        auto* watcher = new QFutureWatcher<ConversionReportInfo>(this);
        connect(watcher, &QFutureWatcher<ConversionReportInfo>::finished, this, [this, watcher, run] {
            watcher->deleteLater();
            onReportRead(run, watcher->result());
        });
        // The path is worked out here and captured by value, so the reading thread never touches
        // m_project, which the GUI thread may change meanwhile.
        const QString path = QDir(m_project.folder).filePath(reportFile);
        watcher->setFuture(QtConcurrent::run([path] { return ReadConversionReport(path); }));
    }
    const ConversionDialogs dialogs = m_doc.GetConversionDialogs();
    if (!words.problem.isEmpty())
        dialogs.showMessage(m_doc.DialogParent(), words.problem, MessageKind::Problem);
    if (!words.summary.isEmpty())
        dialogs.showMessage(m_doc.DialogParent(), words.summary, MessageKind::Summary);
    // If a newer run has ended while a message was open, m_endsPending now counts for that run and
    // must not be lowered on behalf of this one.
    if (run == m_runNumber)
        endOfRunShown();
}

// A report from an earlier run is dropped, as m_project may already be another project. Otherwise
// the report goes into the project first, and the build list and class tree are then filled again
// from it.
void CWorkbench::onReportRead(int run, const ConversionReportInfo& report)
{
    if (run != m_runNumber)
        return;
    m_project.report = report;
    IndexProject(m_project);
    fillBuild();
    fillClasses();
    endOfRunShown();
}

// Needed after a run that converted nothing: run() paused the marking, and no reset() follows to
// start it for a new project. Before the first conversion there is nothing to mark.
void CWorkbench::resumeMarks()
{
    if (!m_project.folder.isEmpty())
        m_cutMarks->markTree();
}

void CWorkbench::endOfRunShown()
{
    if (--m_endsPending == 0)
        emit conversionFinished();
}

void CWorkbench::showProject()
{
    FillProjectFiles(m_frame.FileView()->Tree(), m_projectName, m_project.files);
    fillClasses();
    fillBuild();
    m_frame.OutputWnd()->Tabs().setCurrentIndex(0);
    // Forgetting the old selection makes select() load the form again even if the new project has
    // one of the same name, since the run may have rewritten that file.
    m_selectedForm.clear();
    m_preview->clear();
    m_preview->show();
    m_compare->clear();
    // The first class the Class View lists.
    const QTreeWidgetItem* classes = m_frame.ClassView()->Tree().topLevelItem(0);
    if (classes != nullptr && classes->childCount() > 0)
        select(classes->child(0)->data(0, kFormRole).toString(), QString());
}

void CWorkbench::fillBuild()
{
    QListWidget& build = m_frame.OutputWnd()->BuildList();
    FillBuildList(build, m_diagnostics, m_project, m_scriptPath);
    build.addItems(m_closingLines);
    // The summary, last, stays in sight.
    build.scrollToBottom();
    // Scrolls once more when control is back in the event loop, after the list has had a chance to
    // lay out its new lines. With the list as the context object, the call is dropped if the list
    // is gone by then.
    QTimer::singleShot(0, &build, &QListWidget::scrollToBottom);
}

void CWorkbench::fillClasses()
{
    if (m_project.folder.isEmpty())
        return;  // the start-up content stays until the first conversion
    // Refilling the tree can change its current item, which would reach select() through
    // onClassItem(). The flag holds that off until the tree is complete, and must be down again
    // before the old selection is restored below.
    m_selecting = true;
    FillProjectClasses(m_frame.ClassView()->Tree(), m_projectName, m_project, m_frame.ClassView()->SortCommand());
    m_cutMarks->markTree();
    m_selecting = false;
    if (!m_selectedForm.isEmpty())
        select(m_selectedForm, m_preview->selectedWidget());
}

// Shows one form, and one widget in it, in the preview, class tree and properties alike. An empty
// widget name stands for the form itself. A form for which CompleteForm() finds nothing is ignored
// and the present selection stays.
void CWorkbench::select(const QString& form, const QString& widget)
{
    if (m_selecting || m_project.CompleteForm(form) == nullptr)
        return;
    m_selecting = true;
    // Going from one widget to another in the same form skips the loading, the measuring and a new
    // comparison. They are done when the form changes or when the preview holds none.
    if (form != m_selectedForm || m_preview->form() == nullptr) {
        // The dialog shown is measured at once, as the preview outlines it.
        const bool loaded = m_preview->loadForm(QDir(m_project.folder).filePath(form));
        // A form that could not be loaded is recorded as -1, which keeps it apart from a loaded
        // form with 0 cut widgets.
        m_cutMarks->setMeasured(form, loaded ? static_cast<int>(m_preview->cutWidgets().size()) : -1);
        m_selectedForm = form;
        if (m_comparing)
            compareSelected();
    }
    m_preview->selectWidget(widget);
    CViewTree& tree = m_frame.ClassView()->Tree();
    if (QTreeWidgetItem* item = FindClassItem(tree, m_project, form, widget)) {
        // Making the item current emits currentItemChanged, which leads back to select();
        // m_selecting is still set, so that inner call returns at once.
        tree.setCurrentItem(item);
        tree.scrollToItem(item);
    }
    m_frame.PropertiesWnd()->ShowProperties(ControlProperties(m_project, form, widget));
    m_selecting = false;
}

// The item is null when the tree loses its current item, for example on being cleared. Rows
// without a form role, such as headings, select nothing.
void CWorkbench::onClassItem(QTreeWidgetItem* item)
{
    if (item == nullptr || !item->data(0, kFormRole).isValid())
        return;
    select(item->data(0, kFormRole).toString(), item->data(0, kWidgetRole).toString());
}

void CWorkbench::onFileItem(QTreeWidgetItem* item)
{
    if (item != nullptr && item->data(0, kFormRole).isValid())
        select(item->data(0, kFormRole).toString(), QString());
}

void CWorkbench::onBuildItem(QListWidgetItem* item)
{
    if (item == nullptr || !item->data(kFormRole).isValid())
        return;
    // The Class View may be hidden or behind another pane, so it is brought forward before the
    // item is selected in it.
    m_frame.ClassView()->show();
    m_frame.ClassView()->raise();
    select(item->data(kFormRole).toString(), item->data(kWidgetRole).toString());
}

// Handles only the frame's events. A close is passed on after the cancel, so the window still gets
// it, while an accepted drag or drop is consumed by returning true.
bool CWorkbench::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving stops a run at its next file rather than finishing it.
    if (watched == &m_frame && event->type() == QEvent::Close)
        cancel();
    if (watched == &m_frame && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // A drag is not accepted while a conversion runs. Should one have started by the time a
        // dropped script is opened, run() returns without doing anything.
        if (!LocalScriptOf(drag->mimeData()).isEmpty() && !isRunning()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &m_frame && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString script = LocalScriptOf(drop->mimeData());
        if (!script.isEmpty()) {
            drop->acceptProposedAction();
            // The flow's dialogs open once the drop has finished.
            QTimer::singleShot(0, this, [this, script] { openScript(script); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace morvane

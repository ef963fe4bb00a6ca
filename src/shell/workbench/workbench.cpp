#include "workbench/workbench.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "conversion_host/qt_conversion_host.h"
#include "doc/morvane_doc.h"
#include "doc/morvane_view.h"
#include "frame/main_frame.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_list.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"
#include "workbench/background_conversion.h"
#include "workbench/conversion_progress.h"
#include "workbench/dialog_preview.h"
#include "workbench/faithful_step.h"
#include "workbench/project_trees.h"

namespace morvane {
namespace {

constexpr const char* kScriptSuffixes[] = {"rc", "rc2", "dlg"};
constexpr char kCancelledNote[] = "Cancelled: %1 files were not written";

QString FaithfulKey()
{
    return settings::Key(settings::kSettings, settings::kFaithfulConversion);
}

// File > Open's host in the workbench: a dropped script stands in for the
// first dialog's choice; the chosen folder, the diagnostics and the summary
// are kept for the panes.
class CWorkbenchHost : public CQtConversionHost {
public:
    CWorkbenchHost(QWidget* parent, QSettings& settings, ConversionDialogs dialogs, QString droppedScript,
                   const RunControl& control, std::function<void(const QString&)> onSummary)
        : CQtConversionHost(parent, settings, std::move(dialogs)),
          m_dropped(std::move(droppedScript)),
          m_control(control),
          m_onSummary(std::move(onSummary))
    {
    }

    std::optional<std::string> ChooseInputScript(const std::string& initialFile) override
    {
        std::optional<std::string> chosen =
            m_dropped.isEmpty() ? CQtConversionHost::ChooseInputScript(initialFile) : m_dropped.toStdString();
        if (chosen)
            script = QString::fromStdString(*chosen);
        return chosen;
    }

    std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) override
    {
        std::optional<std::string> chosen = CQtConversionHost::ChooseOutputFolder(initialFolder);
        if (chosen)
            folder = QString::fromStdString(*chosen);
        return chosen;
    }

    void ShowMessage(const std::string& text, MessageKind kind) override
    {
        QString shown = QString::fromStdString(text);
        if (kind == MessageKind::Summary) {
            if (m_control.cancelled)
                shown += QLatin1Char('\n') + QString::fromLatin1(kCancelledNote).arg(m_control.skipped.size());
            m_onSummary(shown);
        }
        CQtConversionHost::ShowMessage(shown.toStdString(), kind);
    }

    void SendDiagnostic(const std::string& text) override
    {
        CQtConversionHost::SendDiagnostic(text);
        diagnostics += QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString script;
    QString folder;
    QStringList diagnostics;

private:
    QString m_dropped;
    const RunControl& m_control;
    std::function<void(const QString&)> m_onSummary;
};

ScriptConversion DefaultStep(const std::string& /*inputPath*/, std::string_view scriptBytes,
                             const std::string& projectName, OutputFolder& folder, ConversionSink& sink)
{
    return ConvertScript(scriptBytes, projectName, folder, sink);
}

ScriptConversion FaithfulStep(const std::string& inputPath, std::string_view scriptBytes,
                              const std::string& projectName, OutputFolder& folder, ConversionSink& sink)
{
    return ConvertFaithfulScript(FaithfulRequestFor(inputPath, projectName), scriptBytes, folder, sink);
}

QString LocalScriptOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QString path = mime->urls().first().toLocalFile();
    return IsResourceScript(path) ? path : QString();
}

}  // namespace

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
    : QObject(&frame), m_frame(frame), m_doc(doc), m_settings(settings)
{
    // The preview fills the view once there is something to show.
    auto* layout = new QVBoxLayout(m_frame.View());
    layout->setContentsMargins(0, 0, 0, 0);
    m_preview = new CDialogPreview(m_frame.View());
    layout->addWidget(m_preview);
    m_preview->hide();
    connect(m_preview, &CDialogPreview::widgetClicked, this,
            [this](const QString& name) { Select(m_selectedForm, name); });

    m_progress = new CConversionProgress(*m_frame.statusBar());
    connect(&m_progress->CancelButton(), &QAbstractButton::clicked, this, &CWorkbench::Cancel);

    m_frame.SetCommandHandler(
        ids::kFileFaithfulConversion,
        [this] {
            SetFaithful(!IsFaithful());
            m_frame.CommandAction(ids::kFileFaithfulConversion)->setChecked(IsFaithful());
        },
        [this](QAction& action) {
            action.setCheckable(true);
            action.setChecked(IsFaithful());
        });

    CViewTree& classes = m_frame.ClassView()->Tree();
    connect(&classes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { OnClassItem(item); });
    connect(m_frame.ClassView(), &CClassView::sortChanged, this, &CWorkbench::FillClasses);
    connect(&m_frame.FileView()->Tree(), &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OnFileItem(item); });
    connect(&m_frame.OutputWnd()->BuildList(), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnBuildItem(item); });

    m_frame.setAcceptDrops(true);
    m_frame.installEventFilter(this);
}

CWorkbench::~CWorkbench() = default;

bool CWorkbench::IsFaithful() const
{
    return m_settings.value(FaithfulKey(), false).toBool();
}

void CWorkbench::SetFaithful(bool faithful)
{
    m_settings.setValue(FaithfulKey(), faithful);
    m_settings.sync();
}

void CWorkbench::OnFileOpen()
{
    Run(QString());
}

void CWorkbench::OpenScript(const QString& scriptPath)
{
    Run(scriptPath);
}

void CWorkbench::Cancel()
{
    if (m_control != nullptr)
        m_control->cancelled = true;
}

void CWorkbench::Run(const QString& droppedScript)
{
    // One run at a time: the window stays live while a conversion runs.
    if (m_control != nullptr)
        return;
    RunControl control;
    m_control = &control;
    CWorkbenchHost host(m_doc.DialogParent(), m_settings, m_doc.GetConversionDialogs(), droppedScript, control,
                        [this](const QString& summary) {
                            for (const QString& line : summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                                m_frame.OutputWnd()->BuildList().addItem(line);
                        });
    const ConversionStep convert = InBackground(IsFaithful() ? ConversionStep(FaithfulStep) : DefaultStep, control);
    const ConversionStep step = [&](const std::string& inputPath, std::string_view scriptBytes,
                                    const std::string& projectName, OutputFolder& folder, ConversionSink& sink) {
        m_progress->Start(QFileInfo(host.script).fileName(), control);
        const ScriptConversion result = convert(inputPath, scriptBytes, projectName, folder, sink);
        m_progress->Stop();
        // The panes show the project before the summary box does.
        QStringList written;
        for (const std::string& name : control.written)
            written.append(QString::fromStdString(name));
        m_projectName = QFileInfo(host.script).completeBaseName();
        m_project = ReadConvertedProject(host.folder, written);
        ShowProject(host.diagnostics);
        return result;
    };
    RunConversion(host, step);
    m_control = nullptr;
    emit conversionFinished();
}

void CWorkbench::ShowProject(const QStringList& diagnostics)
{
    FillProjectFiles(m_frame.FileView()->Tree(), m_projectName, m_project.files);
    FillClasses();
    FillBuildList(m_frame.OutputWnd()->BuildList(), diagnostics, m_project);
    m_frame.OutputWnd()->Tabs().setCurrentIndex(0);
    m_selectedForm.clear();
    m_preview->Clear();
    m_preview->show();
    // The first class the Class View lists.
    const QTreeWidgetItem* classes = m_frame.ClassView()->Tree().topLevelItem(0);
    if (classes != nullptr && classes->childCount() > 0)
        Select(classes->child(0)->data(0, kFormRole).toString(), QString());
}

void CWorkbench::FillClasses()
{
    if (m_project.folder.isEmpty())
        return;  // the start-up content stays until the first conversion
    m_selecting = true;
    FillProjectClasses(m_frame.ClassView()->Tree(), m_projectName, m_project, m_frame.ClassView()->SortCommand());
    m_selecting = false;
    if (!m_selectedForm.isEmpty())
        Select(m_selectedForm, m_preview->SelectedWidget());
}

void CWorkbench::Select(const QString& form, const QString& widget)
{
    if (m_selecting || m_project.FindForm(form) == nullptr)
        return;
    m_selecting = true;
    if (form != m_selectedForm || m_preview->Form() == nullptr) {
        m_preview->LoadForm(QDir(m_project.folder).filePath(form));
        m_selectedForm = form;
    }
    m_preview->SelectWidget(widget);
    CViewTree& tree = m_frame.ClassView()->Tree();
    if (QTreeWidgetItem* item = FindClassItem(tree, form, widget)) {
        tree.setCurrentItem(item);
        tree.scrollToItem(item);
    }
    m_frame.PropertiesWnd()->ShowProperties(ControlProperties(m_project, form, widget));
    m_selecting = false;
}

void CWorkbench::OnClassItem(QTreeWidgetItem* item)
{
    if (item == nullptr || !item->data(0, kFormRole).isValid())
        return;
    Select(item->data(0, kFormRole).toString(), item->data(0, kWidgetRole).toString());
}

void CWorkbench::OnFileItem(QTreeWidgetItem* item)
{
    if (item != nullptr && item->data(0, kFormRole).isValid())
        Select(item->data(0, kFormRole).toString(), QString());
}

void CWorkbench::OnBuildItem(QListWidgetItem* item)
{
    if (item == nullptr || !item->data(kFormRole).isValid())
        return;
    m_frame.ClassView()->show();
    m_frame.ClassView()->raise();
    Select(item->data(kFormRole).toString(), item->data(kWidgetRole).toString());
}

bool CWorkbench::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving stops a run at its next file rather than finishing it.
    if (watched == &m_frame && event->type() == QEvent::Close)
        Cancel();
    if (watched == &m_frame && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!LocalScriptOf(drag->mimeData()).isEmpty() && m_control == nullptr) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &m_frame && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString script = LocalScriptOf(drop->mimeData());
        if (!script.isEmpty()) {
            drop->acceptProposedAction();
            // The flow's dialogs open once the drop has finished.
            QTimer::singleShot(0, this, [this, script] { OpenScript(script); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace morvane

#include "app/morvane_app.h"

#include <iostream>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>

#include "about/about_dlg.h"
#include "doc/morvane_doc.h"
#include "frame/main_frame.h"
#include "res/command_icons.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "workbench/workbench.h"

namespace morvane {
namespace {

// Stands in for the application user model id where there is none: the
// desktop file groups the windows and gives them their icon.
constexpr char kDesktopFileName[] = "morvane";

constexpr char kCannotOpenDocument[] = "Cannot open \"%1\": %2.";

// The first argument that is not an option: the document to open.
QString DocumentArgument(const QStringList& arguments)
{
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (!arguments[index].startsWith(QLatin1Char('-')))
            return arguments[index];
    }
    return QString();
}

// Platforms that show nothing, where a message box would wait for no one.
bool HasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

CMorvaneApp::CMorvaneApp() = default;

CMorvaneApp::~CMorvaneApp()
{
    m_workbench.reset();
    m_frame.reset();
    m_doc.reset();
}

QString CMorvaneApp::AppTitle()
{
    return LoadString(ids::kStrApplicationName);
}

bool CMorvaneApp::InitInstance(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(AppTitle());
    QGuiApplication::setWindowIcon(ApplicationIcon());
#ifndef Q_OS_WIN
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
#endif

    m_settings = settings::OpenSettings();
    m_recentFiles.ReadList(*m_settings);
    m_nPreviewPages = m_settings->value(settings::Key(settings::kSettings, settings::kPreviewPages), 0).toInt();

    PreLoadState();
    m_printer = std::make_unique<QPrinter>();

    m_doc = std::make_unique<CMorvaneDoc>();
    connect(m_doc.get(), &CMorvaneDoc::pathNameChanged, this, [this](const QString& path) {
        m_recentFiles.Add(path);
        m_recentFiles.WriteList(*m_settings);
    });

    m_frame = std::make_unique<CMainFrame>(*this, *m_doc);
    m_doc->SetDialogParent(m_frame.get());
    // The workbench gives the frame File > Open and what shows a conversion.
    m_workbench = std::make_unique<CWorkbench>(*m_frame, *m_doc, *m_settings);

    const QString document = DocumentArgument(arguments);
    if (document.isEmpty()) {
        m_doc->OnNewDocument();
    } else {
        QString error;
        if (!m_doc->OnOpenDocument(document, &error)) {
            ReportStartupError(QString::fromLatin1(kCannotOpenDocument).arg(QDir::toNativeSeparators(document), error));
            // The frame was never shown: its placement must not replace the stored one.
            m_workbench.reset();
            m_frame.reset();
            return false;
        }
    }

    SizeForFirstStart();
    m_frame->show();
    return true;
}

int CMorvaneApp::ExitInstance()
{
    if (m_settings == nullptr)
        return 0;
    if (m_frame != nullptr)
        m_frame->SaveWorkspace();
    m_recentFiles.WriteList(*m_settings);
    if (m_nPreviewPages != 0)
        m_settings->setValue(settings::Key(settings::kSettings, settings::kPreviewPages), m_nPreviewPages);
    m_settings->sync();
    return 0;
}

void CMorvaneApp::PreLoadState()
{
    m_contextMenus.AddMenu(LoadString(ids::kStrEdit), ids::kPopupEdit);
    m_contextMenus.AddMenu(LoadString(ids::kStrExplorer), ids::kPopupExplorer);
}

// The frame restores its own placement and layout; only a first start, with
// nothing stored, needs a size: three quarters of the screen.
void CMorvaneApp::SizeForFirstStart()
{
    if (m_settings->contains(settings::Key(settings::kWorkspace, settings::kWindowPlacement)))
        return;
    if (const QScreen* screen = m_frame->screen())
        m_frame->resize(screen->availableGeometry().size() * 3 / 4);
}

void CMorvaneApp::ReportStartupError(const QString& message)
{
    m_startupError = message;
    std::cerr << "morvane: " << message.toStdString() << '\n';
    if (HasDisplay()) {
        QMessageBox box(QMessageBox::Critical, AppTitle(), message, QMessageBox::Ok);
        box.exec();
    }
}

void CMorvaneApp::OnAppAbout()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CMorvaneApp::OnFileNew()
{
    // The document is never modified, so nothing asks to be saved first.
    m_doc->OnNewDocument();
}

void CMorvaneApp::OnFilePrintSetup()
{
    QPageSetupDialog setup(m_printer.get(), m_frame.get());
    setup.exec();
}

}  // namespace morvane

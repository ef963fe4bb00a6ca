// The application object: start-up (settings store, recent files, context
// menus, document, main frame and view, the command line) and shutdown (the
// workspace and the remembered settings), and the commands the application
// itself handles: About, New and Print Setup.
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "app/recent_file_list.h"
#include "frame/frame_host.h"
#include "res/context_menu_registry.h"
#include "res/settings_keys.h"

class QPrinter;
class QSettings;

namespace morvane {

class CMainFrame;
class CMorvaneDoc;
class CWorkbench;

class CMorvaneApp : public QObject, public CFrameHost {
    Q_OBJECT
public:
    CMorvaneApp();
    ~CMorvaneApp() override;
    CMorvaneApp(const CMorvaneApp&) = delete;
    CMorvaneApp& operator=(const CMorvaneApp&) = delete;

    // Start-up. `arguments` is the command line, the program name first; a
    // file named there becomes the document. False (with the reason in
    // StartupError) ends the program.
    bool InitInstance(const QStringList& arguments);

    // Shutdown: stores the workspace and the remembered settings. Runs also
    // after a failed start-up; returns the exit status.
    int ExitInstance();

    // Registers the context menus by name, before the frame loads its state.
    void PreLoadState();

    // The application title, "Morvane".
    static QString AppTitle();

    QSettings& Settings() override { return *m_settings; }
    unsigned& CurrentLook() override { return m_nLook; }
    QPrinter& Printer() override { return *m_printer; }
    int& PreviewPages() override { return m_nPreviewPages; }
    bool HighColorImages() const override { return m_bHighColorImages; }
    CContextMenuRegistry& ContextMenus() override { return m_contextMenus; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CMorvaneDoc* Document() const { return m_doc.get(); }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    CWorkbench* Workbench() const { return m_workbench.get(); }
    QString StartupError() const { return m_startupError; }

    // The current look, a look command number; the main frame sets it.
    unsigned int m_nLook = settings::kDefaultLook;
    // Toolbars, image lists and pane icons use their high-colour pictures.
    bool m_bHighColorImages = true;
    // Pages the print preview shows side by side; 0 until a preview ran.
    int m_nPreviewPages = 0;

public slots:
    void OnAppAbout() override;
    void OnFileNew() override;
    void OnFilePrintSetup() override;

private:
    void SizeForFirstStart();
    void ReportStartupError(const QString& message);

    std::unique_ptr<QSettings> m_settings;
    CRecentFileList m_recentFiles{settings::kRecentFileMax};
    CContextMenuRegistry m_contextMenus;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<CMorvaneDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;      // after the document: it goes first
    std::unique_ptr<CWorkbench> m_workbench;  // after the frame: it goes first
    QString m_startupError;
};

}  // namespace morvane

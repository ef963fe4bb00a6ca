// The desktop application as a workbench: File > Open in the chosen mode
// (default or faithful) run off the GUI thread, the converted project shown
// in the panes, the live preview of the selected dialog in the view, and
// scripts dropped on the window. Until the first conversion the panes keep
// their start-up content.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "workbench/converted_project.h"

class QSettings;
class QTreeWidgetItem;
class QListWidgetItem;

namespace morvane {

class CConversionProgress;
class CDialogPreview;
class CMainFrame;
class CMorvaneDoc;
struct RunControl;

class CWorkbench : public QObject {
    Q_OBJECT
public:
    CWorkbench(CMainFrame& frame, CMorvaneDoc& doc, QSettings& settings);
    ~CWorkbench() override;

    // File > Open: the conversion flow in the current mode.
    void OnFileOpen();
    // File > Open's flow with `scriptPath` already chosen.
    void OpenScript(const QString& scriptPath);

    bool IsFaithful() const;
    void SetFaithful(bool faithful);

    bool IsRunning() const { return m_control != nullptr; }
    // Stops the running conversion at its next file.
    void Cancel();

    const ConvertedProject& Project() const { return m_project; }
    CDialogPreview& Preview() const { return *m_preview; }
    CConversionProgress& Progress() const { return *m_progress; }
    QString SelectedForm() const { return m_selectedForm; }

    // Shows `form` (a form file name) in the preview and `widget` (empty for
    // the dialog itself) outlined, in the Class View and in the Properties.
    void Select(const QString& form, const QString& widget);

signals:
    // A run ended (converted, cancelled or failed) and the panes show it.
    void conversionFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const QString& droppedScript);
    void ShowProject(const QStringList& diagnostics);
    void FillClasses();
    void OnClassItem(QTreeWidgetItem* item);
    void OnFileItem(QTreeWidgetItem* item);
    void OnBuildItem(QListWidgetItem* item);

    CMainFrame& m_frame;
    CMorvaneDoc& m_doc;
    QSettings& m_settings;
    CDialogPreview* m_preview = nullptr;
    CConversionProgress* m_progress = nullptr;
    RunControl* m_control = nullptr;
    ConvertedProject m_project;
    QString m_projectName;
    QString m_selectedForm;
    bool m_selecting = false;
};

// True for a file a drop may start a conversion with: a resource script.
bool IsResourceScript(const QString& path);

}  // namespace morvane

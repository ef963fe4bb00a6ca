// The desktop application as a workbench: File > Open in the chosen mode
// (default or faithful) run off the GUI thread, the converted project shown
// in the panes, the live preview of the selected dialog in the view, and
// scripts dropped on the window. The application makes it and hands it the
// frame, whose commands and panes it fills. Until the first conversion the
// panes keep their start-up content.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "workbench/converted_project.h"

class QSettings;
class QTreeWidgetItem;
class QListWidgetItem;

namespace morvane {

class CCompareView;
class CConversionProgress;
class CConversionRun;
class CCutTextMarks;
class CDialogPreview;
class CMainFrame;
class CMorvaneDoc;
struct RunReport;

class CWorkbench : public QObject {
    Q_OBJECT
public:
    CWorkbench(CMainFrame& frame, CMorvaneDoc& doc, QSettings& settings);
    ~CWorkbench() override;

    // File > Open: the conversion flow in the current mode.
    void onFileOpen();
    // File > Open's flow with `scriptPath` already chosen.
    void openScript(const QString& scriptPath);

    bool isFaithful() const;
    void setFaithful(bool faithful);

    bool isRunning() const;
    // Stops the running conversion's writing and ends the run at once.
    void cancel();

    const ConvertedProject& project() const { return m_project; }
    CDialogPreview& preview() const { return *m_preview; }
    CCompareView& comparison() const { return *m_compare; }
    CConversionProgress& progress() const { return *m_progress; }
    CCutTextMarks& cutTextMarks() const { return *m_cutMarks; }
    QString selectedForm() const { return m_selectedForm; }

    // Shows `form` (a form file name) in the preview and `widget` (empty for
    // the dialog itself) outlined, in the Class View and in the Properties.
    void select(const QString& form, const QString& widget);

    // View > Compare with Windows: the selected dialog as Windows draws it,
    // beside the preview, following the selection; without Wine a box says
    // how to get it.
    bool isComparing() const { return m_comparing; }
    void setComparing(bool comparing);

signals:
    // A run ended (converted, cancelled or failed) and the panes show it.
    void conversionFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const QString& droppedScript);
    void onRunFinished(const RunReport& report);
    void onReportRead(int run, const ConversionReportInfo& report);
    void endOfRunShown();
    void resumeMarks();
    void showProject();
    void fillBuild();
    void compareSelected();
    void fillClasses();
    void onClassItem(QTreeWidgetItem* item);
    void onFileItem(QTreeWidgetItem* item);
    void onBuildItem(QListWidgetItem* item);

    CMainFrame& m_frame;
    CMorvaneDoc& m_doc;
    QSettings& m_settings;
    CDialogPreview* m_preview = nullptr;
    CConversionProgress* m_progress = nullptr;
    CCompareView* m_compare = nullptr;
    bool m_comparing = false;
    CConversionRun* m_run = nullptr;
    CCutTextMarks* m_cutMarks = nullptr;
    ConvertedProject m_project;
    QString m_projectName;
    QString m_scriptPath;
    QStringList m_diagnostics;   // the last run's, for the Build list
    QStringList m_closingLines;  // what the Build list says after them
    int m_runNumber = 0;         // a report read for an older run is dropped
    int m_endsPending = 0;       // the boxes and the report, before conversionFinished
    QString m_selectedForm;
    bool m_selecting = false;
};

// True for a file a drop may start a conversion with: a resource script.
bool IsResourceScript(const QString& path);

}  // namespace morvane

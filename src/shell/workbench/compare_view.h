// The selected dialog as Windows draws it, beside the preview: Wine's
// picture of the dialog with the controls outlined whose place or text
// differ from the preview's widgets, and a list of what differs. The dialog
// is found again in the script the project was converted from.
#pragma once

#include <QList>
#include <QWidget>

#include "workbench/control_differences.h"
#include "workbench/converted_project.h"
#include "workbench/windows_snapshot.h"

class QLabel;
class QListWidget;

namespace morvane {

class CDialogPreview;
class CSnapshotRun;
class CWindowsPicture;

class CCompareView : public QWidget {
    Q_OBJECT
public:
    CCompareView(CDialogPreview& preview, QWidget* parent = nullptr);

    // Shows `form` of `project` (kept until the comparison ends), converted
    // from `scriptPath`, as Windows makes it, once Wine has; compared() follows.
    void compare(const QString& scriptPath, const ConvertedProject& project, const QString& form);
    void clear();
    bool isRunning() const { return m_pending; }

    const WindowsSnapshot& snapshot() const { return m_snapshot; }
    const QList<ControlDifference>& differences() const { return m_differences; }
    // What the view says of the comparison: its steps, or what went wrong.
    QString status() const;

signals:
    // A line of the list was chosen: the widget it names.
    void widgetChosen(const QString& name);
    // A comparison ended, shown or failed.
    void compared();

private:
    void onDialogFound(int run, const QByteArray& script, const QStringList& idNames, const QString& error);
    void onSnapshot(const WindowsSnapshot& snapshot);
    QStringList widgetNames() const;
    QList<FormControl> formControls() const;
    void showStatus(const QString& text);

    CDialogPreview& m_preview;
    CSnapshotRun* m_run = nullptr;
    CWindowsPicture* m_picture = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_status = nullptr;
    QListWidget* m_list = nullptr;
    const ConvertedProject* m_project = nullptr;
    QString m_form;
    QStringList m_idNames;  // the dialog's controls' ids as written
    WindowsSnapshot m_snapshot;
    QList<ControlDifference> m_differences;
    int m_runNumber = 0;
    bool m_pending = false;
};

}  // namespace morvane

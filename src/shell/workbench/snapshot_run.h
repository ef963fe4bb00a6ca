// One dialog shown by Windows, off the GUI thread: its resource script
// compiled by Wine's resource compiler and the dialog made by Wine's dialog
// manager through the snapshot program (built once with winegcc into the
// cache), on a virtual X display of its own when Xvfb is there. Every step
// runs as a process with a time limit; the Wine prefix, made on first use
// under the cache, takes half a minute or so.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include "workbench/windows_snapshot.h"

namespace morvane {

class CSnapshotRun : public QObject {
    Q_OBJECT
public:
    explicit CSnapshotRun(QObject* parent = nullptr);
    // Stops what runs, and the display it started.
    ~CSnapshotRun() override;

    // Starts showing the one dialog of `script` (UTF-8); finished() follows,
    // never before this returns. A run still going is abandoned.
    void start(const QByteArray& script);
    bool isRunning() const { return m_running; }
    // Abandons the run going, unheard.
    void cancel();

signals:
    // What the step now running does, in a few words.
    void progress(const QString& step);
    void finished(const WindowsSnapshot& snapshot);

private:
    using Next = std::function<void(const QByteArray& output)>;

    void startDisplay();
    void makePrefix();
    void waitForPrefix();
    void buildProgram();
    void compileScript();
    void showDialog();
    void runTool(const QString& step, const QString& program, const QStringList& arguments, int seconds, Next next);
    // Lets go of a process that ended or never started.
    void forget(QProcess* process);
    static QString preparingStep();
    void fail(const QString& message);
    void finish(const WindowsSnapshot& snapshot);
    QProcessEnvironment wineEnvironment() const;

    QProcess* m_process = nullptr;
    QProcess* m_display = nullptr;  // our own Xvfb, kept for later runs
    QString m_displayName;
    std::unique_ptr<QTemporaryDir> m_work;
    QByteArray m_script;
    QString m_program;  // the snapshot program in the cache
    int m_run = 0;      // a step of an abandoned run ends unheard
    bool m_running = false;
};

}  // namespace morvane

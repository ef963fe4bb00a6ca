// One File > Open run off the GUI thread. A worker (QtConcurrent::run) goes
// through the whole flow of the run: it asks the GUI thread for the choices
// and waits for the user there, then converts through a folder that stops
// writing once cancelled, and reads back the project it wrote. It tells the
// GUI thread by signals when writing starts, how many files are written and
// what the run left; the GUI thread never waits for it. A cancel ends the
// run at once with what was written; the worker then runs to its end writing
// nothing, and the next run's conversion waits for it on its own worker.
#pragma once

#include <memory>

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "command/conversion_command.h"
#include "conversion_host/qt_conversion_host.h"
#include "workbench/converted_project.h"

class QSettings;
class QWidget;

namespace morvane {

struct RunState;

// What a run left, for the panes and the messages.
struct RunReport {
    ConversionOutcome outcome = ConversionOutcome::Cancelled;
    bool cancelled = false;  // Cancel pressed while it wrote
    int dialogsConverted = 0;
    int failedFiles = 0;
    int skippedFiles = 0;  // left unwritten after the cancel
    FaithfulOutcome faithfulOutcome = FaithfulOutcome::Converted;
    QString firstError;        // for NotAScript: the first error line, if there was one
    QString script;            // as chosen
    QString folder;            // as chosen
    QStringList problems;      // the run's problem messages, as it said them
    QString summary;           // its closing message; empty when it had none
    QStringList diagnostics;   // one line each
    ConvertedProject project;  // the files written and what they hold
};

class CConversionRun : public QObject {
    Q_OBJECT
public:
    // The choices are kept in `settings`.
    explicit CConversionRun(QSettings& settings, QObject* parent = nullptr);
    // Waits for a worker still finishing a cancelled run: it writes nothing
    // and no longer needs the GUI thread.
    ~CConversionRun() override;

    // Starts a run that converts with `step`, its choices made with
    // `dialogs` over `dialogParent`; a non-empty `droppedScript` stands for
    // the script choice. False while a run is going on.
    bool start(ConversionStep step, const QString& droppedScript, QWidget* dialogParent, ConversionDialogs dialogs);
    bool isRunning() const { return m_current != nullptr; }
    // Stops the writing and ends the run with what was written so far.
    void cancel();

signals:
    // The choices are made and the files of `script` are being written.
    void writingStarted(const QString& script);
    void filesWritten(int count);
    // The run is over (choices cancelled too); the report says how it went.
    void finished(const morvane::RunReport& report);

private:
    void onWorkerDone(const std::shared_ptr<RunState>& state);
    void finish(const std::shared_ptr<RunState>& state, ConvertedProject project);

    QSettings& m_settings;
    QThreadPool m_pool;
    std::shared_ptr<RunState> m_current;
    QFuture<void> m_worker;  // the last run's worker, maybe still finishing after a cancel
};

}  // namespace morvane

/*
 * Runs one conversion on a pool thread and reports it to the GUI thread, with a RunState that both
 * sides share by shared pointer. start queues the worker, which makes its choices through
 * CWorkerHost, marks the state as writing, converts and reads the project back. A run ends in
 * finish, reached either through onWorkerDone or, after a cancel, through a separate read of the
 * files written so far. m_current names the run still going on, which tells a late worker from the
 * current one.
 */
#include "workbench/conversion_run.h"

#include <atomic>
#include <mutex>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "workbench/background_conversion.h"

namespace morvane {

// Written by the worker, read by the GUI thread: the control, and under the
// mutex everything else.
struct RunState {
    CRunControl control;
    std::atomic<bool> closing{false};  // the GUI side is going away: ask it nothing more
    std::mutex mutex;
    // Set when the conversion step begins and not reset afterwards; until then cancel has no
    // effect.
    bool writing = false;
    QString script;
    QString folder;
    QStringList problems;
    QString summary;
    QStringList diagnostics;
    ConvertedProject project;
    ConversionResult result;
};

namespace {

constexpr int kProgressIntervalMs = 100;

QStringList ToQStrings(const std::vector<std::string>& names)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

// The run's host on the worker. The choices and the profile are the GUI
// thread's: the worker waits there for the user. Messages and diagnostics
// are kept for the end of the run, so that a run says each thing once.
class CWorkerHost : public ConversionHost {
public:
    CWorkerHost(QObject& gui, CQtConversionHost& choices, RunState& state, QString droppedScript)
        : m_gui(gui), m_choices(choices), m_state(state), m_dropped(std::move(droppedScript))
    {
    }

    std::optional<std::string> ChooseInputScript(const std::string& initialFile) override
    {
        std::optional<std::string> chosen;
        // A dropped script answers the choice without a dialog, so the GUI thread is not asked.
        if (m_dropped.isEmpty())
            OnGui([&] { chosen = m_choices.ChooseInputScript(initialFile); });
        else
            chosen = m_dropped.toStdString();
        if (chosen) {
            const std::lock_guard lock(m_state.mutex);
            m_state.script = QString::fromStdString(*chosen);
        }
        return chosen;
    }

    std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) override
    {
        std::optional<std::string> chosen;
        OnGui([&] { chosen = m_choices.ChooseOutputFolder(initialFolder); });
        if (chosen) {
            const std::lock_guard lock(m_state.mutex);
            m_state.folder = QString::fromStdString(*chosen);
        }
        return chosen;
    }

    std::string ReadProfileString(const std::string& section, const std::string& entry) override
    {
        std::string value;
        OnGui([&] { value = m_choices.ReadProfileString(section, entry); });
        return value;
    }

    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) override
    {
        OnGui([&] { m_choices.WriteProfileString(section, entry, value); });
    }

    void ShowMessage(const std::string& text, MessageKind kind) override
    {
        const std::lock_guard lock(m_state.mutex);
        if (kind == MessageKind::Summary)
            m_state.summary = QString::fromStdString(text);
        else
            m_state.problems.append(QString::fromStdString(text));
    }

    void SendDiagnostic(const std::string& text) override
    {
        // Split before the lock is taken; a text of two lines with a blank one between them gives
        // two entries.
        const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const std::lock_guard lock(m_state.mutex);
        m_state.diagnostics += lines;
    }

private:
    // Runs `call` on the GUI thread and returns when it is done, which is why callers can capture
    // their locals by reference. On the GUI thread itself it calls directly, since a blocking
    // queued call to one's own thread would deadlock. While closing, the call is left out and the
    // caller keeps its default, such as an empty optional, which stands for no choice.
    template <class F>
    void OnGui(F call)
    {
        if (QThread::currentThread() == m_gui.thread())
            call();
        else if (!m_state.closing)
            QMetaObject::invokeMethod(&m_gui, call, Qt::BlockingQueuedConnection);
    }

    QObject& m_gui;
    CQtConversionHost& m_choices;
    RunState& m_state;
    QString m_dropped;
};

}  // namespace

CConversionRun::CConversionRun(QSettings& settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    // Lets a RunReport be copied into an event when a receiver is connected through the queue.
    qRegisterMetaType<morvane::RunReport>();
}

CConversionRun::~CConversionRun()
{
    // A worker can pass the closing check just before the flag is set and then block on the GUI
    // thread, which is waiting here. Hence the short waits of 10 ms with a removal after each,
    // instead of one long wait that might not end.
    if (m_current != nullptr) {
        m_current->closing = true;
        m_current->control.cancel();
    }
    // A worker waiting for a choice is let go with none: dropping the call
    // releases it.
    while (!m_pool.waitForDone(10))
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

bool CConversionRun::start(ConversionStep step, const QString& droppedScript, QWidget* dialogParent,
                           ConversionDialogs dialogs)
{
    if (m_current != nullptr)
        return false;
    auto state = std::make_shared<RunState>();
    m_current = state;
    auto choices = std::make_shared<CQtConversionHost>(dialogParent, m_settings, std::move(dialogs));
    // The clock is invalid at first, so the first file is reported at once and later ones at least
    // 100 ms apart. With files at 0, 40, 90 and 130 ms, only the first and the fourth emit a
    // count.
    state->control.onFileWritten = [this, clock = QElapsedTimer()](int count) mutable {
        if (!clock.isValid() || clock.elapsed() >= kProgressIntervalMs) {
            clock.start();
            emit filesWritten(count);
        }
    };
    // Taken before m_worker is replaced. A default QFuture counts as finished, so the first run
    // waits for nothing.
    const QFuture<void> previous = m_worker;
    // The worker holds the state and the choices by shared pointer, because after a cancel
    // m_current is reset while the worker may still be running.
    m_worker = QtConcurrent::run(&m_pool, [this, state, choices, step = std::move(step), droppedScript, previous] {
        CWorkerHost host(*this, *choices, *state, droppedScript);
        const ConversionStep cancellable = Cancellable(step, state->control);
        const ConversionStep converting = [&](const std::string& inputPath, std::string_view scriptBytes,
                                              const std::string& projectName, OutputFolder& folder,
                                              ConversionSink& sink) {
            // A cancelled run may still be finishing into the same folder.
            QFuture<void>(previous).waitForFinished();
            QString script;
            {
                const std::lock_guard lock(state->mutex);
                state->writing = true;
                script = state->script;
            }
            // Emitted outside the lock: a directly connected slot that called cancel would lock
            // the same mutex again.
            emit writingStarted(script);
            const ScriptConversion result = cancellable(inputPath, scriptBytes, projectName, folder, sink);
            // After a cancel, the project is read by the task that cancel starts, so the worker
            // leaves it out.
            if (!state->control.cancelled()) {
                QString written;
                {
                    const std::lock_guard lock(state->mutex);
                    written = state->folder;
                }
                ConvertedProject project = ReadConvertedProject(written, ToQStrings(state->control.written()));
                if (!project.report.present)
                    project.dialogStarts = ReadDialogStarts(scriptBytes);
                // Locked only after the files are read, so that cancel and finish do not hold up
                // the GUI thread behind disk access.
                const std::lock_guard lock(state->mutex);
                state->project = std::move(project);
            }
            return result;
        };
        const ConversionResult result = RunConversion(host, converting);
        const std::lock_guard lock(state->mutex);
        state->result = result;
    });
    auto* watcher = new QFutureWatcher<void>(this);
    // Connected before setFuture, so that the signal of a worker that ends quickly is not missed.
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, state] {
        watcher->deleteLater();
        onWorkerDone(state);
    });
    watcher->setFuture(m_worker);
    return true;
}

void CConversionRun::cancel()
{
    const std::shared_ptr<RunState> state = m_current;
    if (state == nullptr || state->control.cancelled())
        return;
    QString folder;
    {
        const std::lock_guard lock(state->mutex);
        if (!state->writing)
            return;  // the choices are still being made
        folder = state->folder;
    }
    // The cancel comes before the list is taken, so that the list is not read while writing is
    // still allowed.
    state->control.cancel();
    // What was written is read off the GUI thread too; the worker, which
    // writes nothing more, is not waited for.
    const QStringList written = ToQStrings(state->control.written());
    auto* watcher = new QFutureWatcher<ConvertedProject>(this);
    connect(watcher, &QFutureWatcher<ConvertedProject>::finished, this, [this, watcher, state] {
        watcher->deleteLater();
        finish(state, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, [folder, written] { return ReadConvertedProject(folder, written); }));
}

// Comparing with m_current drops a cancelled worker that ends after finish, or even after the next
// run has started. The check of the control covers the time in between, while the read started by
// cancel is still going on.
void CConversionRun::onWorkerDone(const std::shared_ptr<RunState>& state)
{
    // A cancelled run ended when what it wrote was read.
    if (state != m_current || state->control.cancelled())
        return;
    ConvertedProject project;
    {
        const std::lock_guard lock(state->mutex);
        project = state->project;
    }
    finish(state, std::move(project));
}

void CConversionRun::finish(const std::shared_ptr<RunState>& state, ConvertedProject project)
{
    RunReport report;
    {
        const std::lock_guard lock(state->mutex);
        report.cancelled = state->control.cancelled();
        // A cancelled worker may not have stored its result yet, so the outcome is set here, and
        // the fields taken from the result may still hold their defaults.
        report.outcome = report.cancelled ? ConversionOutcome::Converted : state->result.outcome;
        report.dialogsConverted = state->result.dialogsConverted;
        report.failedFiles = state->result.failedFiles;
        report.faithfulOutcome = state->result.faithfulOutcome;
        report.firstError = QString::fromStdString(state->result.firstError);
        report.script = state->script;
        report.folder = state->folder;
        report.problems = state->problems;
        report.summary = report.cancelled ? QString() : state->summary;
        report.diagnostics = state->diagnostics;
    }
    report.skippedFiles = static_cast<int>(state->control.skipped().size());
    report.project = std::move(project);
    // Reset before the signal, so that a slot connected to finished sees isRunning as false and
    // can start the next run.
    m_current.reset();
    emit finished(report);
}

}  // namespace morvane

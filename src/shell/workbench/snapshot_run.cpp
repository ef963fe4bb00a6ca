/*
 * Makes a dialog script into a real dialog under Wine and reports its measurements and picture in
 * one finished signal. A run goes step by step through the event loop: display, Wine prefix,
 * snapshot program, script compiled to a resource, dialog shown. Each step starts the next when it
 * succeeds, and a failed one ends the run through fail(). The prefix and the built program stay in
 * the cache folder and the display stays up for later runs, while the script and its results live
 * in a temporary folder per run. m_run numbers the runs, so that callbacks of an ended one do
 * nothing.
 */
#include "workbench/snapshot_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

// The program's source lives in the shell library's resources; the library is
// static, so they are registered before the first use.
static void RegisterSnapshotSource()
{
    // The static makes this happen once. The function stands outside the namespace because
    // Q_INIT_RESOURCE declares a function that must be found at global scope.
    static const bool registered = [] {
        Q_INIT_RESOURCE(dialog_snapshot);
        return true;
    }();
    (void)registered;
}

namespace morvane {
namespace {

constexpr char kProgramSource[] = ":/wine/dialog_snapshot.c";
constexpr char kScriptFile[] = "dialog.rc";
constexpr char kResourceFile[] = "dialog.res";
constexpr char kPictureFile[] = "dialog.bmp";
// Wine's first start in a new prefix offers to install Mono and Gecko;
// nothing here needs them.
constexpr char kDllOverrides[] = "mscoree,mshtml=";
constexpr int kDisplaySeconds = 15;
// Used twice, for making the prefix and for waiting until it is on disk.
constexpr int kPrefixSeconds = 240;
constexpr int kBuildSeconds = 180;
constexpr int kCompileSeconds = 60;
constexpr int kShowSeconds = 120;
constexpr int kErrorLines = 6;

QString WineCache()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("wine"));
}

QString PrefixFolder()
{
    return QDir(WineCache()).filePath(QStringLiteral("prefix"));
}

// Read once: it is part of the application.
const QByteArray& ProgramSource()
{
    // Empty when the resource cannot be opened; buildProgram checks for that.
    static const QByteArray text = [] {
        RegisterSnapshotSource();
        QFile source(QString::fromLatin1(kProgramSource));
        return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    }();
    return text;
}

// The built program is named after its source, so that a changed source is
// built again.
QString ProgramPath()
{
    // Twelve hex digits of the hash are enough to tell one source from another in a file name. The
    // ending is the one winegcc gives its output.
    const QByteArray hash = QCryptographicHash::hash(ProgramSource(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(WineCache()).filePath(QStringLiteral("dialog_snapshot-%1.exe.so").arg(QLatin1String(hash)));
}

// Wine writes its registry last when it makes a prefix.
bool PrefixReady()
{
    return QFile::exists(QDir(PrefixFolder()).filePath(QStringLiteral("system.reg")));
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The flush is part of the result: a write may only reach the buffer, and a full disk would
    // show itself later.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.flush();
}

// Stops `process` without telling `listener` it ended.
void Stop(QProcess& process, QObject* listener)
{
    // Disconnected before the kill, since the wait below would deliver the finished signal to the
    // listener. The wait is bounded to a second.
    process.disconnect(listener);
    process.kill();
    process.waitForFinished(1000);
}

// The last lines a tool wrote on its error output.
QString LastLines(const QByteArray& errors)
{
    QStringList lines = QString::fromLocal8Bit(errors).trimmed().split(QLatin1Char('\n'));
    if (lines.size() > kErrorLines)
        lines = lines.mid(lines.size() - kErrorLines);
    return lines.join(QLatin1Char('\n')).trimmed();
}

}  // namespace

CSnapshotRun::CSnapshotRun(QObject* parent) : QObject(parent) {}

CSnapshotRun::~CSnapshotRun()
{
    // Both are children and would be deleted by the base class, when the members their handlers
    // use are already gone; so they are stopped and disconnected here.
    for (QProcess* process : {m_process, m_display}) {
        if (process != nullptr)
            Stop(*process, this);
    }
}

void CSnapshotRun::cancel()
{
    // Callbacks compare the number they captured with m_run, so raising it silences those still
    // pending. No finished signal follows a cancel, and the display is left running for the next
    // run.
    ++m_run;
    m_running = false;
    if (m_process != nullptr) {
        Stop(*m_process, this);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

void CSnapshotRun::start(const QByteArray& script)
{
    // Ends a run still under way, so that no tool is working in the old temporary folder when it
    // is replaced below.
    cancel();
    m_running = true;
    m_script = script;
    m_work = std::make_unique<QTemporaryDir>();
    m_program = ProgramPath();
    const int run = m_run;
    // The first step waits for the event loop, so a failure is not signalled from within start(),
    // before the caller has it back. A cancel in between changes m_run and the step is dropped.
    QTimer::singleShot(0, this, [this, run] {
        if (run != m_run)
            return;
        if (m_work->isValid())
            startDisplay();
        else
            fail(tr("No temporary folder can be made."));
    });
}

void CSnapshotRun::startDisplay()
{
    // A display from an earlier run is used again if it still runs and has given its number.
    const bool ours = m_display != nullptr && m_display->state() == QProcess::Running && !m_displayName.isEmpty();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (ours || xvfb.isEmpty()) {
        // Without Xvfb the dialog shows for a moment on the user's own display.
        if (!ours)
            m_displayName = qEnvironmentVariable("DISPLAY");
        makePrefix();
        return;
    }
    // One that has ended or never gave its number is of no use; its timer is its child and goes
    // with it.
    delete m_display;
    m_display = new QProcess(this);
    m_displayName.clear();
    const int run = m_run;
    auto* timer = new QTimer(m_display);
    timer->setSingleShot(true);
    // Xvfb picks a free display and writes its number.
    connect(m_display, &QProcess::readyReadStandardOutput, this, [this, run, timer] {
        // The option "-displayfd 1" sends the number to standard output: "99" and a line end
        // become ":99".
        const QByteArray number = m_display->readAllStandardOutput().trimmed();
        if (number.isEmpty() || !m_displayName.isEmpty())
            return;
        timer->stop();
        // Kept even if the run was cancelled meanwhile, so the next one finds the display ready.
        m_displayName = QLatin1Char(':') + QString::fromLatin1(number);
        if (run == m_run)
            makePrefix();
    });
    connect(timer, &QTimer::timeout, this, [this, run] {
        if (run == m_run)
            fail(tr("The virtual display (Xvfb) did not start."));
    });
    connect(m_display, &QProcess::errorOccurred, this, [this, run, timer] {
        timer->stop();
        if (run == m_run && m_displayName.isEmpty())
            fail(tr("The virtual display (Xvfb) did not start: %1").arg(m_display->errorString()));
    });
    connect(m_display, &QProcess::finished, this, [this, run, timer] {
        timer->stop();
        // Once the name is known the display has started, and its end is not reported here; the
        // tool that needs it would fail by itself.
        if (run == m_run && m_displayName.isEmpty())
            fail(
                tr("The virtual display (Xvfb) stopped at once: %1").arg(LastLines(m_display->readAllStandardError())));
    });
    m_display->setProcessChannelMode(QProcess::SeparateChannels);
    m_display->start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    timer->start(kDisplaySeconds * 1000);
}

void CSnapshotRun::makePrefix()
{
    // A finished prefix is kept between runs, so the slow first start is paid once.
    if (PrefixReady()) {
        buildProgram();
        return;
    }
    QDir().mkpath(PrefixFolder());
    runTool(preparingStep(), QStringLiteral("wine"), {QStringLiteral("wineboot"), QStringLiteral("-i")}, kPrefixSeconds,
            [this](const QByteArray&) { waitForPrefix(); });
}

void CSnapshotRun::waitForPrefix()
{
    // The registry reaches the disk when Wine's server ends, a few seconds
    // after its last program.
    runTool(preparingStep(), QStringLiteral("wineserver"), {QStringLiteral("-w")}, kPrefixSeconds,
            [this](const QByteArray&) {
                if (PrefixReady())
                    buildProgram();
                else
                    fail(tr("Wine made no prefix in %1.").arg(QDir::toNativeSeparators(PrefixFolder())));
            });
}

void CSnapshotRun::buildProgram()
{
    // The name holds the source's hash, so a file found here was built from this very source.
    if (QFile::exists(m_program)) {
        compileScript();
        return;
    }
    const QString source = m_work->filePath(QStringLiteral("dialog_snapshot.c"));
    if (ProgramSource().isEmpty() || !WriteBytes(source, ProgramSource())) {
        fail(tr("The snapshot program's source cannot be written to %1.").arg(QDir::toNativeSeparators(source)));
        return;
    }
    // Given without an ending, since winegcc adds ".exe.so". It is built in the work folder, so a
    // build that fails or is cancelled leaves nothing under the cached name.
    const QString built = m_work->filePath(QStringLiteral("dialog_snapshot"));
    runTool(tr("Building the snapshot program with winegcc"), QStringLiteral("winegcc"),
            {QStringLiteral("-m64"), source, QStringLiteral("-o"), built, QStringLiteral("-lcomctl32"),
             QStringLiteral("-luser32"), QStringLiteral("-lgdi32")},
            kBuildSeconds, [this, built](const QByteArray&) {
                QDir().mkpath(WineCache());
                // QFile::copy does not overwrite, so a file that has appeared there since the
                // check must go first.
                QFile::remove(m_program);
                if (!QFile::copy(built + QStringLiteral(".exe.so"), m_program)) {
                    fail(tr("The snapshot program cannot be kept in %1.").arg(QDir::toNativeSeparators(WineCache())));
                    return;
                }
                compileScript();
            });
}

void CSnapshotRun::compileScript()
{
    if (!WriteBytes(m_work->filePath(QLatin1String(kScriptFile)), m_script)) {
        fail(tr("The dialog's script cannot be written to %1.").arg(QDir::toNativeSeparators(m_work->path())));
        return;
    }
    // The plain file names work because runTool starts its tools in the work folder.
    runTool(tr("Compiling the dialog with wrc"), QStringLiteral("wrc"),
            {QStringLiteral("--nostdinc"), QStringLiteral("-J"), QStringLiteral("rc"), QStringLiteral("-O"),
             QStringLiteral("res"), QStringLiteral("-o"), QLatin1String(kResourceFile), QLatin1String(kScriptFile)},
            kCompileSeconds, [this](const QByteArray&) { showDialog(); });
}

void CSnapshotRun::showDialog()
{
    // Paths relative to the work folder: Wine's programs read Windows paths.
    runTool(tr("Making the dialog under Wine"), QStringLiteral("wine"),
            {m_program, QLatin1String(kResourceFile), QLatin1String(kPictureFile)}, kShowSeconds,
            [this](const QByteArray& output) {
                // The picture is loaded only for a dialog that was made and has a client area; an
                // error the program reported itself is kept and not replaced by one about the
                // picture.
                WindowsSnapshot snapshot = ReadSnapshotLines(output);
                if (snapshot.error.isEmpty() && !snapshot.client.isEmpty() &&
                    !snapshot.picture.load(m_work->filePath(QLatin1String(kPictureFile))))
                    snapshot.error = tr("Wine made the dialog but gave no picture of it.");
                finish(snapshot);
            });
}

void CSnapshotRun::runTool(const QString& step, const QString& program, const QStringList& arguments, int seconds,
                           Next next)
{
    auto* process = new QProcess(this);
    // Remembered so that cancel() can stop it; one tool runs at a time.
    m_process = process;
    process->setProcessEnvironment(wineEnvironment());
    process->setWorkingDirectory(m_work->path());
    // A tool that asks for input reads end of file and does not hang until its time is up.
    process->setStandardInputFile(QProcess::nullDevice());
    // A child of the process, so it cannot fire after the process is deleted.
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, [process] {
        // A killed process also ends as a crash. The mark is looked at first below, so the user
        // reads that it took too long and not that it failed.
        process->setProperty("timedOut", true);
        process->kill();
    });
    const int run = m_run;
    const QString name = QFileInfo(program).fileName();
    connect(process, &QProcess::finished, this,
            [this, process, run, step, name, seconds, next](int code, QProcess::ExitStatus status) {
                // Before `next`, which may start another tool and set m_process anew.
                forget(process);
                if (run != m_run)
                    return;
                if (process->property("timedOut").toBool()) {
                    fail(tr("%1: %2 took more than %3 seconds and was stopped.").arg(step, name).arg(seconds));
                } else if (status != QProcess::NormalExit || code != 0) {
                    const QString errors = LastLines(process->readAllStandardError());
                    fail(tr("%1: %2 failed (exit code %3).").arg(step, name).arg(code) +
                         (errors.isEmpty() ? QString() : QLatin1Char('\n') + errors));
                } else {
                    next(process->readAllStandardOutput());
                }
            });
    connect(process, &QProcess::errorOccurred, this, [this, process, run, step, name](QProcess::ProcessError error) {
        // A process that does not start sends no finished signal, so this is the place to end the
        // run. A crash does send one and is handled above.
        if (error != QProcess::FailedToStart || run != m_run)
            return;
        forget(process);
        fail(tr("%1: %2 could not be started (%3).").arg(step, name, process->errorString()));
    });
    emit progress(step);
    process->start(program, arguments);
    timer->start(seconds * 1000);
}

void CSnapshotRun::forget(QProcess* process)
{
    // Cleared only if it is still this process, so that a newer one stays known.
    if (m_process == process)
        m_process = nullptr;
    // Deleted later, because this runs inside one of the process's own signals.
    process->deleteLater();
}

QString CSnapshotRun::preparingStep()
{
    return tr("Preparing Wine for its first use (a minute at most)");
}

void CSnapshotRun::fail(const QString& message)
{
    WindowsSnapshot snapshot;
    snapshot.error = message;
    finish(snapshot);
}

void CSnapshotRun::finish(const WindowsSnapshot& snapshot)
{
    // Cleared before the signal, since a listener may call start() from its slot, and clearing it
    // afterwards would mark that new run as ended.
    m_running = false;
    emit finished(snapshot);
}

QProcessEnvironment CSnapshotRun::wineEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A prefix of the program's own, so the user's usual one is neither needed nor changed.
    environment.insert(QStringLiteral("WINEPREFIX"), PrefixFolder());
    // Wine's debug messages are turned off, which leaves the error output to what LastLines should
    // show.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QLatin1String(kDllOverrides));
    if (!m_displayName.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    return environment;
}

}  // namespace morvane

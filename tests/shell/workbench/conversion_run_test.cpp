// A run off the GUI thread: the step runs on a worker while the GUI thread
// keeps handling events, the choices are made on the GUI thread, what the
// step says reaches the report once, progress comes by signal, and a cancel
// ends the run at once with what was written.
#include "workbench/conversion_run.h"

#include <atomic>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "output/memory_folder.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/background_conversion.h"

namespace morvane::test {
namespace {

// Gives each run a script and an output folder of its own, with choosers that answer at once and
// note the thread they were called on.
class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The word "script" is what a step gets as its bytes, and is looked for again in the
        // output file.
        WriteWholeFile(input.Path() / "demo.rc", "script");
        dialogs.chooseInputScript = [this](QWidget*, const QString&) {
            choiceThreads.push_back(QThread::currentThread());
            return std::optional<QString>(QtPath(input.Path() / "demo.rc"));
        };
        dialogs.chooseOutputFolder = [this](QWidget*, const QString&) {
            choiceThreads.push_back(QThread::currentThread());
            return std::optional<QString>(QtPath(output.Path()));
        };
        // Messages belong in the report, so a run that shows one itself fails the test.
        dialogs.showMessage = [](QWidget*, const QString&, MessageKind) { ADD_FAILURE() << "the run shows nothing"; };
    }

    // Runs `step` to its end and returns the report.
    RunReport Run(CConversionRun& run, const ConversionStep& step)
    {
        // Connected before start, so the end of even a very short step is not missed.
        QSignalSpy finished(&run, &CConversionRun::finished);
        EXPECT_TRUE(run.start(step, QString(), nullptr, dialogs));
        EXPECT_TRUE(run.isRunning());
        EXPECT_TRUE(finished.wait(20000));
        // After a timeout there is no signal to read; the default report lets the caller's checks
        // fail instead of reading from an empty list.
        return finished.isEmpty() ? RunReport() : finished.first().first().value<RunReport>();
    }

    ScratchFolder input;
    ScratchFolder output;
    QSettings settings{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("morvane-tests"),
                       QStringLiteral("conversion-run")};
    ConversionDialogs dialogs;
    std::vector<QThread*> choiceThreads;
};

TEST_F(ConversionRunTest, TheStepRunsOnAWorkerWhileTheGuiThreadHandlesEvents)
{
    CConversionRun run(settings);
    QSignalSpy started(&run, &CConversionRun::writingStarted);
    QThread* stepThread = nullptr;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(1);
    const RunReport report = Run(run, [&](const std::string&, std::string_view bytes, const std::string& name,
                                          OutputFolder& out, ConversionSink& sink) {
        // Written on the worker and read on the GUI thread only after the run has finished.
        stepThread = QThread::currentThread();
        // One text with two line feeds: the report splits it into two entries, and the last line
        // feed adds no empty third.
        sink.SendDiagnostic("first\nsecond\n");
        WriteWholeFile(out, name + ".txt", bytes);
        // Long enough for the GUI thread's timer to fire meanwhile.
        QThread::msleep(100);
        sink.ShowMessage("Unable to open output file x", MessageKind::Problem);
        // One dialog converted and one file failed; both numbers and the faithful outcome must
        // reach the report unchanged, while the run itself still counts as converted.
        return ScriptConversion{1, 1, FaithfulOutcome::NoDialogs};
    });

    EXPECT_NE(stepThread, QCoreApplication::instance()->thread());
    // A 1 ms timer could fire about 100 times during the sleep; asking for more than 10 leaves
    // room for a busy machine.
    EXPECT_GT(ticks, 10);
    // One call for the script and one for the folder, so neither choice was asked for twice.
    ASSERT_EQ(choiceThreads.size(), 2u);
    for (QThread* thread : choiceThreads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0][0].toString().endsWith("demo.rc"));
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(report.outcome, ConversionOutcome::Converted);
    EXPECT_FALSE(report.cancelled);
    EXPECT_EQ(report.dialogsConverted, 1);
    EXPECT_EQ(report.failedFiles, 1);
    EXPECT_EQ(report.faithfulOutcome, FaithfulOutcome::NoDialogs);
    EXPECT_EQ(report.diagnostics, (QStringList{"first", "second"}));
    EXPECT_EQ(report.problems, QStringList{"Unable to open output file x"});
    EXPECT_EQ(report.summary, "Done\n1 dialogs converted");
    // The step's name is the script's without its extension: demo.rc gives "demo", and the step
    // adds ".txt".
    EXPECT_EQ(report.project.files, QStringList{"demo.txt"});
    EXPECT_EQ(ReadWholeFile(output.Path() / "demo.txt"), "script");
}

TEST_F(ConversionRunTest, ACancelEndsTheRunAtOnceWithWhatWasWritten)
{
    CConversionRun run(settings);
    QSignalSpy progress(&run, &CConversionRun::filesWritten);
    // Atomic, since the worker and the GUI thread both use these two while the step runs.
    std::atomic<bool> release{false};
    std::atomic<int> created{0};
    QSignalSpy finished(&run, &CConversionRun::finished);
    ASSERT_TRUE(run.start(
        [&](const std::string&, std::string_view, const std::string&, OutputFolder& out, ConversionSink&) {
            for (int i = 0; i < 3; ++i) {
                WriteWholeFile(out, "F" + std::to_string(i) + ".ui", "<ui/>");
                ++created;
            }
            // The step goes on long after the cancel, writing nothing more.
            while (!release)
                QThread::msleep(5);
            // Tried after the cancel, once release is set; the file must not appear in the folder.
            WriteWholeFile(out, "late.ui", "<ui/>");
            return ScriptConversion{3, 0};
        },
        QString(), nullptr, dialogs));
    // Waits for all three files before cancelling, so the list in the report is certain; it
    // handles events meanwhile, which lets the progress signals in.
    QTRY_COMPARE(created.load(), 3);
    QTRY_VERIFY(!progress.isEmpty());
    // Progress counts from the first file written, so the first signal carries 1 and not 0.
    EXPECT_EQ(progress.first().first().toInt(), 1);

    QElapsedTimer clock;
    clock.start();
    run.cancel();
    // The step is still waiting for release at this point, so the end can only come from the
    // cancel and not from the step returning.
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_LT(clock.elapsed(), 1000);
    const RunReport report = finished.first().first().value<RunReport>();
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.project.files, (QStringList{"F0.ui", "F1.ui", "F2.ui"}));
    // A cancelled run carries no summary, unlike the finished one above.
    EXPECT_TRUE(report.summary.isEmpty());
    EXPECT_FALSE(run.isRunning());

    // The abandoned worker writes nothing, and the next run waits for it
    // before writing into the folder.
    release = true;
    // Release had to come first: the next run waits for the old worker, which would otherwise loop
    // on. That wait also ends the worker's use of the locals it captured by reference before the
    // test returns.
    const RunReport next =
        Run(run, [&](const std::string&, std::string_view, const std::string&, OutputFolder& out, ConversionSink&) {
            WriteWholeFile(out, "next.ui", "<ui/>");
            return ScriptConversion{1, 0};
        });
    // The report names the files of its own run, though the three from the cancelled run were
    // written to the same folder.
    EXPECT_EQ(next.project.files, QStringList{"next.ui"});
    EXPECT_FALSE(std::filesystem::exists(output.Path() / "late.ui"));
}

TEST(CancellableFolder, ACancelWritesNoFurtherFileAndNotesEachSkippedOne)
{
    // Used directly on one thread, with no run around it.
    CRunControl control;
    MemoryFolder inner("out/");
    CCancellableFolder folder(inner, control);
    EXPECT_TRUE(WriteWholeFile(folder, "a.ui", "A"));
    control.cancel();
    EXPECT_TRUE(WriteWholeFile(folder, "b.ui", "B"));
    // A binary file is held back and noted just like a text file, and its write also reports
    // success.
    EXPECT_TRUE(WriteWholeFile(folder, "c.png", "C", FileMode::Binary));
    EXPECT_EQ(control.written(), std::vector<std::string>{"a.ui"});
    EXPECT_EQ(control.skipped(), (std::vector<std::string>{"b.ui", "c.png"}));
    EXPECT_EQ(inner.files.size(), 1u);
}

}  // namespace
}  // namespace morvane::test

// A conversion step off the GUI thread: the GUI thread keeps handling events,
// reports arrive on it in order, and a cancel stops writing at the next file.
#include "workbench/background_conversion.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "output/memory_folder.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

TEST(BackgroundConversion, TheStepRunsOffTheGuiThreadWhileEventsAreHandled)
{
    RunControl control;
    MemoryFolder folder("out/");
    RecordingSink sink;
    QThread* stepThread = nullptr;
    std::vector<QThread*> reportThreads;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // The timer fires only if the GUI thread handles events during the call to the step below; a
    // call that simply blocked would leave ticks at 0.
    tick.start(1);
    // Notes the thread each report arrives on and passes the report to the recording sink, so
    // threads and texts can be checked apart.
    struct ThreadCheckingSink : ConversionSink {
        RecordingSink& inner;
        std::vector<QThread*>& threads;
        ThreadCheckingSink(RecordingSink& i, std::vector<QThread*>& t) : inner(i), threads(t) {}
        void ShowMessage(const std::string& text, MessageKind kind) override
        {
            threads.push_back(QThread::currentThread());
            inner.ShowMessage(text, kind);
        }
        void SendDiagnostic(const std::string& text) override
        {
            threads.push_back(QThread::currentThread());
            inner.SendDiagnostic(text);
        }
    } checking(sink, reportThreads);

    // The wrapped step is called like a plain one and returns its result, so the locals captured
    // by reference are still alive while the worker uses them.
    const ConversionStep step = InBackground(
        [&](const std::string&, std::string_view bytes, const std::string& name, OutputFolder& out,
            ConversionSink& reports) {
            stepThread = QThread::currentThread();
            reports.SendDiagnostic("first\n");
            WriteWholeFile(out, name + ".txt", bytes);
            // Long enough for the GUI thread's timer to fire meanwhile.
            QThread::msleep(50);
            reports.ShowMessage("second", MessageKind::Problem);
            // The 1 comes back as dialogsConverted, which shows that the worker's result is handed
            // to the caller.
            return ScriptConversion{1, 0};
        },
        control);
    const ScriptConversion result = step("in.rc", "text", "demo", folder, checking);

    EXPECT_EQ(result.dialogsConverted, 1);
    EXPECT_NE(stepThread, QCoreApplication::instance()->thread());
    EXPECT_GT(ticks, 0);
    // The sizes are asserted before messages[0] is read, and show that each report arrived once.
    ASSERT_EQ(sink.diagnostics.size(), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "second");
    for (QThread* thread : reportThreads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    // The name "demo" plus ".txt" gives the one file that the control must have noted.
    EXPECT_EQ(control.written, std::vector<std::string>{"demo.txt"});
    EXPECT_EQ(control.filesWritten, 1);
}

TEST(BackgroundConversion, ACancelWritesNoFurtherFileAndNotesEachSkippedOne)
{
    RunControl control;
    MemoryFolder inner("out/");
    CancellableFolder folder(inner, control);
    EXPECT_TRUE(WriteWholeFile(folder, "a.ui", "A"));
    // Set by hand between two writes: the folder looks at the flag at each file, so no thread is
    // needed here.
    control.cancelled = true;
    // A skipped file still counts as written successfully for the caller, so a cancelled step does
    // not see a failure.
    EXPECT_TRUE(WriteWholeFile(folder, "b.ui", "B"));
    EXPECT_TRUE(WriteWholeFile(folder, "c.ui", "C"));
    EXPECT_EQ(control.written, std::vector<std::string>{"a.ui"});
    EXPECT_EQ(control.skipped, (std::vector<std::string>{"b.ui", "c.ui"}));
    EXPECT_EQ(inner.files.size(), 1u);
}

}  // namespace
}  // namespace morvane::test

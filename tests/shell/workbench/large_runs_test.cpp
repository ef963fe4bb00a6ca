// The workbench on generated scripts of thousands of dialogs, offscreen, in
// the faithful conversion: the window answers throughout and the panes are
// ready soon after the last file is written; Cancel ends the run within a
// second and says what was written. MORVANE_LARGE_RUN_DIALOGS sets the size
// of the first (2,000 dialogs unless set; try 20000), and both print their
// timings.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "doc/morvane_doc.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_list.h"
#include "panes/output_wnd.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "script_generator.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/conversion_progress.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

constexpr int kDefaultDialogs = 2000;
constexpr int kCancelDialogs = 5000;

// atoi gives 0 for text that does not start with a number, so an unset variable, a word, zero and
// a negative number all lead to the default of 2000, while "20000" gives 20000.
int DialogsToRun()
{
    const char* set = std::getenv("MORVANE_LARGE_RUN_DIALOGS");
    return set != nullptr && std::atoi(set) > 0 ? std::atoi(set) : kDefaultDialogs;
}

// Wall-clock time, because it is compared with the times the file system gives the written files.
qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The time the newest file of `folder` was last written.
qint64 LastWrittenMs(const std::filesystem::path& folder)
{
    // Stays 0 when the folder holds no files. Subfolders are not entered.
    qint64 newest = 0;
    for (const QFileInfo& file : QDir(QtPath(folder)).entryInfoList(QDir::Files))
        newest = std::max(newest, file.lastModified().toMSecsSinceEpoch());
    return newest;
}

// Runs the real window with its questions answered by callbacks, and keeps two measurements: when
// the closing message was shown, and the longest time between two ticks of the timer.
class LargeRunTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        Issue(ids::kFileFaithfulConversion);
        ConversionDialogs dialogs;
        // The callback reads the script member when it is called, not when it is set. That is why
        // a test can call Generate after SetUp, as long as it does so before issuing kFileOpen.
        dialogs.chooseInputScript = [this](QWidget*, const QString&) { return std::optional<QString>(script); };
        dialogs.chooseOutputFolder = [this](QWidget*, const QString&) {
            return std::optional<QString>(QtPath(output.Path()));
        };
        dialogs.showMessage = [this](QWidget*, const QString& text, MessageKind) {
            messages.append(text);
            // The moment the message is asked for counts as the end of the run; both tests measure
            // from or to it.
            shownAtMs = NowMs();
        };
        app->Document()->SetConversionDialogs(dialogs);
        // The longest the GUI thread went without handling its timer.
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = NowMs();
            // The first tick has no predecessor and only sets the starting point. After that,
            // ticks at 1,000 and 1,250 ms would record a gap of 250.
            if (lastTickMs != 0)
                longestGapMs = std::max(longestGapMs, now - lastTickMs);
            lastTickMs = now;
        });
        tick.start(10);
    }

    // Writes the script and its resource.h side by side in the input folder and sets the path that
    // the chooser callback hands out.
    void Generate(int dialogs)
    {
        const std::filesystem::path path = input.Path() / "generated.rc";
        WriteWholeFile(path, bench::GenerateScript(dialogs));
        WriteWholeFile(input.Path() / "resource.h", bench::GeneratedResourceHeader());
        script = QtPath(path);
    }

    CWorkbench& workbench() { return *app->Workbench(); }

    ScratchFolder input;
    ScratchFolder output;
    QString script;
    QStringList messages;
    qint64 shownAtMs = 0;
    QTimer tick;
    qint64 lastTickMs = 0;
    qint64 longestGapMs = 0;
};

// The run is started through the menu command. File times and the tick timer then show how long
// the panes took after the last file and how long the window was held up.
TEST_F(LargeRunTest, ThePanesAreReadySoonAfterTheLastFileAndTheWindowAnswersThroughout)
{
    const int dialogs = DialogsToRun();
    Generate(dialogs);
    QSignalSpy finished(&workbench(), &CWorkbench::conversionFinished);
    Issue(ids::kFileOpen);
    ASSERT_TRUE(finished.wait(600000));
    tick.stop();

    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Done\n%1 dialogs converted").arg(dialogs));
    // If the newest file was written at 10,000 ms and the message came at 11,200, the panes were
    // ready after 1,200 ms.
    const qint64 readyMs = shownAtMs - LastWrittenMs(output.Path());
    std::printf(
        "%d dialogs: panes ready %lld ms after the last file written; longest the window went "
        "unanswered: %lld ms\n",
        dialogs, static_cast<long long>(readyMs), static_cast<long long>(longestGapMs));
    EXPECT_LT(readyMs, 5000);
    EXPECT_LT(longestGapMs, 5000);

    QTreeWidget& classes = app->MainFrame()->ClassView()->Tree();
    EXPECT_EQ(classes.topLevelItem(0)->childCount(), dialogs);
    EXPECT_EQ(workbench().project().forms.size(), dialogs);
}

// A timer presses Cancel while files are being written. The message, the project, the Class View
// and the folder must then tell the same story about the part that was done.
TEST_F(LargeRunTest, CancelEndsTheRunWithinASecondAndSaysWhatWasWritten)
{
    Generate(kCancelDialogs);
    QElapsedTimer sinceCancel;
    QTimer cancelOnceWriting;
    QObject::connect(&cancelOnceWriting, &QTimer::timeout, [&] {
        // An ElapsedTimer is not valid until started, so the button is pressed once at most.
        // Waiting for 300 entries in the folder makes sure the run is cut off in the middle of
        // writing.
        if (!sinceCancel.isValid() && workbench().progress().cancelButton().isVisible() &&
            FolderEntries(output.Path()).size() >= 300) {
            // Started before the click, so that time spent inside the click itself counts as well.
            sinceCancel.start();
            workbench().progress().cancelButton().click();
        }
    });
    cancelOnceWriting.start(5);
    QSignalSpy finished(&workbench(), &CWorkbench::conversionFinished);
    Issue(ids::kFileOpen);
    ASSERT_TRUE(finished.wait(600000));
    ASSERT_TRUE(sinceCancel.isValid()) << "the run ended before it could be cancelled";
    // Now minus the elapsed time is the wall-clock moment of Cancel. With now at 9,000 and 800
    // elapsed, Cancel was at 8,200; a message shown at 8,900 gives 700 ms.
    const qint64 endedMs = shownAtMs - (NowMs() - sinceCancel.elapsed());
    std::printf("%d dialogs, cancelled after %zu files: the run ended %lld ms after Cancel\n", kCancelDialogs,
                FolderEntries(output.Path()).size(), static_cast<long long>(endedMs));
    EXPECT_LT(endedMs, 1000);

    // The message, the panes and the folder agree.
    const auto written = static_cast<qsizetype>(FolderEntries(output.Path()).size());
    const ConvertedProject& project = workbench().project();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("Cancelled\n%1 dialogs converted\n%2 files written to ").arg(project.forms.size()).arg(written)))
        << messages[0].toStdString();
    // Files written before Cancel stay in the folder, and the project lists as many as are there.
    EXPECT_EQ(project.files.size(), written);
    EXPECT_EQ(app->MainFrame()->ClassView()->Tree().topLevelItem(0)->childCount(), project.forms.size());
    EXPECT_FALSE(workbench().isRunning());
}

}  // namespace
}  // namespace morvane::test
